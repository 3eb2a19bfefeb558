/*
 * Stores each parent's design size as a dynamic property and installs one event filter per parent.
 * On every resize, the filter calls Relay on each direct child that is a Control. Relay reads the
 * size back through AnchorDesignSize and gets its rectangle from AnchoredRect, which handles each
 * axis separately.
 */
#include "platform/Anchoring.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include "platform/Controls.h"

namespace orsolan {

namespace {

constexpr char kDesignSizeProperty[] = "orsolanDesignSize";
constexpr char kFilterName[] = "orsolanAnchorFilter";

// Solves one axis, where growth is the parent's change in size. For example, design x 10 and width
// 50 with only the high side locked, in a parent grown by 100, gives x 110 and width 50.
void Axis(int designPos, int designLen, bool lockLow, bool lockHigh, int growth, int& pos, int& len) {
  pos = designPos;
  len = designLen;
  if (lockLow && lockHigh) {
    len = designLen + growth;
    if (len < 0) len = 0;
  } else if (lockHigh) {
    pos = designPos + growth;
  }
}

class AnchorFilter : public QObject {
 public:
  explicit AnchorFilter(QWidget& parent) : QObject(&parent) { setObjectName(QLatin1String(kFilterName)); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) RelayChildren(*static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

QRect AnchoredRect(const QRect& design, Locks locks, const QSize& parentDesign, const QSize& parentNow) {
  int x = 0, w = 0, y = 0, h = 0;
  Axis(design.x(), design.width(), locks.Left, locks.Right, parentNow.width() - parentDesign.width(), x, w);
  Axis(design.y(), design.height(), locks.Top, locks.Bottom, parentNow.height() - parentDesign.height(), y, h);
  return {x, y, w, h};
}

void AnchorChildren(QWidget& parent, const QSize& designSize) {
  parent.setProperty(kDesignSizeProperty, designSize);
  // The filter is found by its object name, so repeated calls install only one.
  if (!parent.findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly)) {
    parent.installEventFilter(new AnchorFilter(parent));
  }
  RelayChildren(parent);
}

QSize AnchorDesignSize(const QWidget& parent) {
  const QVariant v = parent.property(kDesignSizeProperty);
  return v.isValid() ? v.toSize() : QSize();
}

void RelayChildren(QWidget& parent) {
  for (QObject* child : parent.children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->Relay();
  }
}

}  // namespace orsolan
