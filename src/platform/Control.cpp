/*
 * Control gives a QWidget, passed to its constructor, the program's control interface. Bounds are
 * kept as a design rectangle, and Relay turns it into real geometry, anchored when the parent has
 * a design size from AnchorChildren, so every bounds or lock setter ends in Relay. Visibility is
 * kept apart from the widget and applied only once it has a parent. Each font setter stores one
 * attribute and rebuilds the whole font, so their order does not matter.
 */
#include <QPalette>
#include <algorithm>
#include <climits>

#include "platform/Controls.h"
#include "platform/Fonts.h"

namespace orsolan {

// Clamps before narrowing, so 2^40 becomes INT_MAX rather than a wrapped value.
int Control::ToInt(Integer v) { return static_cast<int>(std::clamp<Integer>(v, INT_MIN, INT_MAX)); }

Control::Control(QWidget& self, ControlKind kind) : self_(self), kind_(kind) {}

QString Control::Name() const { return self_.objectName(); }

void Control::SetName(const QString& name) { self_.setObjectName(name); }

Integer Control::Left() const { return self_.x(); }
Integer Control::Top() const { return self_.y(); }
Integer Control::Width() const { return self_.width(); }
Integer Control::Height() const { return self_.height(); }

void Control::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  // A width or height below zero becomes 0, so the design rectangle is never inverted.
  design_ = QRect(ToInt(left), ToInt(top), std::max(0, ToInt(width)), std::max(0, ToInt(height)));
  // Relay runs before DesignRectChanged, so the widget already has its new geometry when that is
  // called.
  Relay();
  DesignRectChanged();
}

// Each single-edge setter takes the other three values from the design rectangle, not the current
// geometry, so an anchored control keeps its design values.
void Control::SetLeft(Integer v) { SetBounds(v, design_.y(), design_.width(), design_.height()); }
void Control::SetTop(Integer v) { SetBounds(design_.x(), v, design_.width(), design_.height()); }
void Control::SetWidth(Integer v) { SetBounds(design_.x(), design_.y(), v, design_.height()); }
void Control::SetHeight(Integer v) { SetBounds(design_.x(), design_.y(), design_.width(), v); }

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
  locks_ = Locks{left, top, right, bottom};
  Relay();
}
void Control::SetLockLeft(bool v) { SetLocks(v, locks_.Top, locks_.Right, locks_.Bottom); }
void Control::SetLockTop(bool v) { SetLocks(locks_.Left, v, locks_.Right, locks_.Bottom); }
void Control::SetLockRight(bool v) { SetLocks(locks_.Left, locks_.Top, v, locks_.Bottom); }
void Control::SetLockBottom(bool v) { SetLocks(locks_.Left, locks_.Top, locks_.Right, v); }

void Control::Relay() {
  const QWidget* parent = self_.parentWidget();
  const QSize designSize = parent ? AnchorDesignSize(*parent) : QSize();
  // With no parent, or a parent never passed to AnchorChildren, the design rectangle itself
  // becomes the geometry.
  if (!designSize.isValid()) {
    self_.setGeometry(design_);
    return;
  }
  self_.setGeometry(AnchoredRect(design_, locks_, designSize, parent->size()));
}

bool Control::Visible() const { return visible_; }

void Control::SetVisible(bool visible) {
  visible_ = visible;
  ShowInParent();
}

void Control::ShowInParent() {
  // A widget without a parent would become a window of its own.
  if (self_.parentWidget()) self_.setVisible(visible_);
}

bool Control::Enabled() const { return self_.isEnabled(); }
void Control::SetEnabled(bool enabled) { self_.setEnabled(enabled); }

QString Control::HelpTag() const { return self_.toolTip(); }
void Control::SetHelpTag(const QString& text) { self_.setToolTip(text); }

bool Control::Transparent() const { return !self_.autoFillBackground(); }
void Control::SetTransparent(bool transparent) {
  self_.setAutoFillBackground(!transparent);
  // An opaque control paints the colour of the page it stands on; the desktop theme's
  // palettes for buttons and the like would paint it grey instead.
  if (!transparent && self_.parentWidget()) {
    QPalette p = self_.palette();
    p.setColor(QPalette::Window, self_.parentWidget()->palette().color(QPalette::Window));
    self_.setPalette(p);
    // A text area keeps its own background role; only its Window colour is replaced.
    if (kind_ != ControlKind::TextArea) self_.setBackgroundRole(QPalette::Window);
  }
}

void Control::SetTextFont(const QString& family) {
  font_ = family;
  ApplyFont();
}
void Control::SetTextSize(double px) {
  size_ = px;
  ApplyFont();
}
void Control::SetBold(bool on) {
  bold_ = on;
  ApplyFont();
}
void Control::SetItalic(bool on) {
  italic_ = on;
  ApplyFont();
}
void Control::SetUnderline(bool on) {
  underline_ = on;
  ApplyFont();
}

void Control::ApplyFont() {
  QFont font = MakeFont(font_, size_, bold_, italic_);
  font.setUnderline(underline_);
  TextWidget().setFont(font);
}

}  // namespace orsolan
