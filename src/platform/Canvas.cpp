/*
 * A transparent surface that takes no focus. Each repaint draws the backdrop at the top-left, then
 * hands a PainterGraphics of the widget's size to the Paint callback if one is set. A left press
 * goes to MouseDown with truncated coordinates, and its result decides whether later moves with
 * the left button held go to MouseDrag, until the left button is released.
 */
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Controls.h"
#include "platform/PainterGraphics.h"

namespace orsolan {

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(*this, ControlKind::Canvas) {
  SetTransparent(true);
  setFocusPolicy(Qt::NoFocus);
  ShowInParent();
}

void Canvas::SetBackdrop(const Picture& picture) {
  backdrop_ = picture;
  update();
}

void Canvas::Refresh(bool /*eraseBackground*/) { update(); }

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!backdrop_.IsNull()) painter.drawImage(QPointF(0, 0), backdrop_.Image());
  if (!Paint) return;
  PainterGraphics g(painter, width(), height());
  Paint(*this, g);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPointF p = event->position();
  // Without a MouseDown callback the press claims nothing, so no drag follows.
  claimed_ = MouseDown ? MouseDown(*this, static_cast<int>(Trunc(p.x())), static_cast<int>(Trunc(p.y()))) : false;
  event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  if (!claimed_ || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const QPointF p = event->position();
  if (MouseDrag) MouseDrag(*this, static_cast<int>(Trunc(p.x())), static_cast<int>(Trunc(p.y())));
  event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) claimed_ = false;
  QWidget::mouseReleaseEvent(event);
}

}  // namespace orsolan
