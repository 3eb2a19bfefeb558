/*
 * Presents a horizontal QSlider as the program's ScrollBar control, forwarding its value, range,
 * steps and tracking, and calls ValueChanged when the value moves.
 */
#include <algorithm>

#include "platform/Controls.h"

namespace orsolan {

ScrollBar::ScrollBar(QWidget* parent) : QSlider(Qt::Horizontal, parent), Control(*this, ControlKind::ScrollBar) {
  // QAbstractSlider::valueChanged comes only when the value really changes.
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (ValueChanged) ValueChanged(*this);
  });
  ShowInParent();
}

Integer ScrollBar::Value() const { return value(); }
// Clamping to the current range turns an out-of-range value into the nearest end.
void ScrollBar::SetValue(Integer v) { setValue(std::clamp(ToInt(v), minimum(), maximum())); }
Integer ScrollBar::Minimum() const { return minimum(); }
void ScrollBar::SetMinimum(Integer v) { setMinimum(ToInt(v)); }
Integer ScrollBar::Maximum() const { return maximum(); }
void ScrollBar::SetMaximum(Integer v) { setMaximum(ToInt(v)); }
void ScrollBar::SetRange(Integer minimum, Integer maximum) { setRange(ToInt(minimum), ToInt(maximum)); }
Integer ScrollBar::LineStep() const { return singleStep(); }
void ScrollBar::SetLineStep(Integer v) { setSingleStep(ToInt(v)); }
Integer ScrollBar::PageStep() const { return pageStep(); }
void ScrollBar::SetPageStep(Integer v) { setPageStep(ToInt(v)); }
bool ScrollBar::LiveScroll() const { return hasTracking(); }
// With tracking off, QSlider emits valueChanged only when the user releases the handle, so
// ValueChanged then fires once per drag.
void ScrollBar::SetLiveScroll(bool on) { setTracking(on); }

}  // namespace orsolan
