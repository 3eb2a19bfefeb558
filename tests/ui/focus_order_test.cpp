// Tab and Shift+Tab go through the controls of each page in their TabIndex order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/Orsolan.h"
#include "content/BigIdeasWindow.h"
#include "controls/ControlTable.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// The names of the controls that Tab must reach, in order: those of `controls` (given in
// creation order) that show and take focus by Tab, by TabIndex, creation order on ties.
QStringList TabOrderOf(std::vector<Control*> controls) {
  std::erase_if(controls, [](Control* c) {
    const QWidget& w = c->Widget();
    return !w.isVisible() || !w.isEnabled() || !(w.focusPolicy() & Qt::TabFocus);
  });
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  QStringList names;
  for (const Control* c : controls) names << c->Name();
  return names;
}

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The names of the controls of `controls` that focus lands on while `key` is pressed
// again and again, from `start` until focus is back on `start` (counted first when it
// is one of them). Other widgets on the way, such as the tab bar, are passed over.
QStringList Walk(QWidget& start, Qt::Key key, const std::vector<Control*>& controls) {
  auto isControl = [&](const QWidget* w) {
    return std::any_of(controls.begin(), controls.end(), [w](Control* c) { return &c->Widget() == w; });
  };
  QStringList reached;
  start.setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() != &start) {
    ADD_FAILURE() << "no focus on " << start.objectName().toStdString();
    return reached;
  }
  if (isControl(&start)) reached << start.objectName();
  for (int presses = 0; presses < 100; ++presses) {
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(before, key);
    QWidget* now = QApplication::focusWidget();
    if (now == &start) return reached;
    if (!now) {
      ADD_FAILURE() << "focus lost after " << before->objectName().toStdString();
      return reached;
    }
    if (now == before) {
      ADD_FAILURE() << "focus stays on " << now->objectName().toStdString();
      return reached;
    }
    if (isControl(now)) reached << now->objectName();
  }
  ADD_FAILURE() << "focus never came back to " << start.objectName().toStdString();
  return reached;
}

// Forwards from the first control: the order itself; backwards: the first, then the
// others from the last. Without such controls focus starts on `otherStart`, which is
// none of them, and must reach none.
void ExpectTabOrder(QWidget& window, const std::vector<Control*>& controls, QWidget* otherStart = nullptr) {
  const QStringList order = TabOrderOf(controls);
  QStringList backwards{order.mid(0, 1)};
  for (qsizetype i = order.size() - 1; i > 0; --i) backwards << order[i];
  QWidget* start = order.isEmpty() ? otherStart : window.findChild<QWidget*>(order.first());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(Walk(*start, Qt::Key_Tab, controls), order);
  EXPECT_EQ(Walk(*start, Qt::Key_Backtab, controls), backwards);
}

TEST(FocusOrder, TabFollowsTabIndexOnEveryPageAndInBigIdeas) {
  Orsolan& w = FreshOrsolan();
  ::BigIdeasWindow().hide();
  Activate(w);
  constexpr int kOverview = 1, kMountains = 6, kConvergence = 7;
  for (int page = kOverview; page <= kConvergence; ++page) {
    SCOPED_TRACE(page);
    w.NavigationTabPanel()->SetValue(page - 1);
    std::vector<Control*> controls;
    for (const ControlDesign& d : ControlDesigns())
      if (d.page == page) controls.push_back(w.Controls().Find(QString::fromUtf8(d.name)));
    if (page == kMountains) {
      // The controls that once fell out of the chain: slider 2, text area 22, popup 28.
      const QStringList order = TabOrderOf(controls);
      const qsizetype slider = order.indexOf(QStringLiteral("SfcTempScrollBarE"));
      EXPECT_EQ(order.mid(slider, 3), (QStringList{"SfcTempScrollBarE", "ChallengeTextAreaE",
                                                   "VariableDisplayPopupMenuE"}));
    }
    ExpectTabOrder(w, controls, &w.NavigationTabPanel()->TabBar());
  }

  BigIdeasWindow& ideas = ::BigIdeasWindow();
  Activate(ideas);
  ExpectTabOrder(ideas, {&ideas.BigIdeasClosePushButton(), &ideas.BigIdeasTextArea()});
  ideas.hide();
}

}  // namespace
}  // namespace orsolan
