/*
 * Pairs a QTabBar with one child page widget per tab, and the bar's current index picks the one
 * visible page. SetTabDefinition rebuilds tabs and pages from a CR-separated caption list. Resizes
 * and design-rect changes lay every page over the whole panel and centre the bar at the top.
 * Change runs whenever the selected tab changes.
 */
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>

#include "platform/Controls.h"
#include "platform/Text.h"

namespace orsolan {

TabPanel::TabPanel(QWidget* parent)
    : QWidget(parent), Control(*this, ControlKind::TabPanel), bar_(new QTabBar(this)) {
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  SetTextSize(18);
  connect(bar_, &QTabBar::currentChanged, this, [this](int) {
    ShowSelectedPage();
    if (Change) Change(*this);
  });
  ShowInParent();
}

void TabPanel::SetTabDefinition(const QString& captions) {
  QStringList tabs = captions.split(kCR);
  // A trailing CR adds no empty tab: "A\rB\r" gives two tabs.
  if (!tabs.isEmpty() && tabs.last().isEmpty()) tabs.removeLast();
  const int before = bar_->currentIndex();
  {
    // Blocked so that removing and adding tabs does not run Change once per step; Change runs at
    // most once, after comparing against `before`.
    const QSignalBlocker quiet(bar_);
    while (bar_->count() > tabs.size()) bar_->removeTab(bar_->count() - 1);
    for (int i = 0; i < tabs.size(); ++i) {
      if (i < bar_->count()) {
        bar_->setTabText(i, tabs[i]);
      } else {
        bar_->addTab(tabs[i]);
      }
    }
  }
  // Surplus pages go from the end, taking their child controls with them.
  while (pages_.size() > static_cast<std::size_t>(tabs.size())) {
    delete pages_.back();
    pages_.pop_back();
  }
  while (pages_.size() < static_cast<std::size_t>(tabs.size())) {
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    AnchorChildren(*page, DesignRect().size());
    pages_.push_back(page);
  }
  // Pages created later stack above the bar; raising it keeps it drawn on top.
  bar_->raise();
  PlaceBar();
  ShowSelectedPage();
  if (bar_->currentIndex() != before && Change) Change(*this);
}

Integer TabPanel::PageCount() const { return static_cast<Integer>(pages_.size()); }

QWidget* TabPanel::Page(Integer n) {
  // Pages are numbered from 1, unlike Value's tab index from 0; out of range gives nullptr.
  return n >= 1 && n <= PageCount() ? pages_[static_cast<std::size_t>(n - 1)] : nullptr;
}

Integer TabPanel::Value() const { return bar_->currentIndex(); }

void TabPanel::SetValue(Integer index) {
  // An index out of range, -1 included, leaves the selection as it is.
  if (index >= 0 && index < bar_->count()) bar_->setCurrentIndex(static_cast<int>(index));
}

QWidget& TabPanel::TextWidget() { return *bar_; }

QString TabPanel::HelpTag() const { return bar_->toolTip(); }
void TabPanel::SetHelpTag(const QString& text) { bar_->setToolTip(text); }

void TabPanel::ShowSelectedPage() {
  const int selected = bar_->currentIndex();
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == selected);
}

void TabPanel::PlaceBar() {
  const QSize hint = bar_->sizeHint();
  const int w = std::min(hint.width(), width());
  // Centred: a 400-pixel panel with a 250-pixel hint puts the bar at x = 75.
  bar_->setGeometry((width() - w) / 2, 0, w, hint.height());
}

void TabPanel::PlacePages() {
  // A page's design size is the panel's: its controls lie in the panel's pixels.
  for (QWidget* page : pages_) {
    page->setGeometry(rect());
    AnchorChildren(*page, DesignRect().size());
  }
  PlaceBar();
}

void TabPanel::DesignRectChanged() { PlacePages(); }

void TabPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlacePages();
}

}  // namespace orsolan
