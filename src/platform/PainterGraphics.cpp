#include "platform/PainterGraphics.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "model/Numeric.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Shapes.h"

namespace orsolan {

namespace {

bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void SetUp(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Pen widths below this still draw a hairline rather than nothing.
constexpr double kThinnest = 0.01;

double PenOf(double width) { return std::isfinite(width) && width > kThinnest ? width : kThinnest; }

void DrawStringShape(QPainter& painter, const StringShape& s, double x, double y) {
  if (!std::isfinite(s.Rotation)) return;
  const QFont font = MakeFont(s.TextFont, s.TextSize, s.Bold);
  const double half = QFontMetricsF(font).horizontalAdvance(s.Text) / 2;
  painter.save();
  painter.setFont(font);
  painter.setPen(QPen(ToQColor(s.FillColor)));
  painter.translate(x, y);
  painter.rotate(s.Rotation * 180 / std::numbers::pi);
  painter.drawText(QPointF(-half, 0), s.Text);
  painter.restore();
}

void DrawArcShape(QPainter& painter, const ArcShape& a, double x, double y) {
  if (!Finite({a.StartAngle, a.ArcAngle, a.Width, a.Height, a.Border, a.BorderWidth})) return;
  // Angles grow clockwise on the screen; Qt's grow counter-clockwise.
  const double start = -a.StartAngle * 180 / std::numbers::pi;
  const double sweep = -a.ArcAngle * 180 / std::numbers::pi;
  const QRectF box(x - a.Width / 2, y - a.Height / 2, a.Width, a.Height);
  QPainterPath path(QPointF(x, y));
  path.arcTo(box, start, sweep);
  path.closeSubpath();

  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(a.FillColor));
  painter.drawPath(path);
  if (a.Border > 0) {
    QColor border = ToQColor(a.BorderColor);
    const double opacity = a.Border > 100 ? 100 : a.Border;
    border.setAlpha(static_cast<int>(Trunc(opacity * 255 / 100 + 0.5)));
    painter.setPen(QPen(border, PenOf(a.BorderWidth), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.restore();
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(&painter), width_(width), height_(height) {
  SetUp(painter);
}

PainterGraphics::PainterGraphics(QPaintDevice& device) : device_(&device) {}

double PainterGraphics::Width() const { return device_ ? device_->width() : width_; }

double PainterGraphics::Height() const { return device_ ? device_->height() : height_; }

PainterGraphics::~PainterGraphics() { End(); }

void PainterGraphics::End() {
  if (own_ && own_->isActive()) own_->end();
  own_.reset();
}

QPainter* PainterGraphics::Active() {
  if (painter_) return painter_->isActive() ? painter_ : nullptr;
  if (!device_) return nullptr;
  if (!own_) {
    if (device_->width() <= 0 || device_->height() <= 0) return nullptr;
    own_ = std::make_unique<QPainter>();
    if (!own_->begin(device_)) {
      own_.reset();
      return nullptr;
    }
    SetUp(*own_);
  }
  return own_.get();
}

QPainter* PainterGraphics::Stroking() {
  QPainter* p = Active();
  if (!p) return nullptr;
  p->setPen(QPen(ToQColor(ForeColor), PenOf(PenWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p->setBrush(Qt::NoBrush);
  return p;
}

QPainter* PainterGraphics::Filling() {
  QPainter* p = Active();
  if (!p) return nullptr;
  p->setPen(Qt::NoPen);
  p->setBrush(ToQColor(ForeColor));
  return p;
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  if (!Finite({x1, y1, x2, y2})) return;
  QPainter* p = Stroking();
  if (!p) return;
  const double hang = PenOf(PenWidth) / 2;
  p->drawLine(QPointF(x1 + hang, y1 + hang), QPointF(x2 + hang, y2 + hang));
}

void PainterGraphics::DrawRect(double x, double y, double w, double h) {
  if (!Finite({x, y, w, h})) return;
  QPainter* p = Filling();
  if (!p) return;
  // The frame is the band of pen width just inside the rectangle.
  const double pen = PenOf(PenWidth);
  QPainterPath frame;
  frame.setFillRule(Qt::OddEvenFill);
  frame.addRect(QRectF(x, y, w, h));
  if (w > 2 * pen && h > 2 * pen) frame.addRect(QRectF(x + pen, y + pen, w - 2 * pen, h - 2 * pen));
  p->drawPath(frame);
}

void PainterGraphics::DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) {
  if (!Finite({x, y, w, h, ovalW, ovalH})) return;
  QPainter* p = Stroking();
  if (!p) return;
  const double pen = PenOf(PenWidth);
  const double rx = std::fmax(0, ovalW / 2 - pen / 2);
  const double ry = std::fmax(0, ovalH / 2 - pen / 2);
  p->drawRoundedRect(QRectF(x + pen / 2, y + pen / 2, w - pen, h - pen), rx, ry);
}

void PainterGraphics::FillRect(double x, double y, double w, double h) {
  if (!Finite({x, y, w, h})) return;
  if (QPainter* p = Filling()) p->drawRect(QRectF(x, y, w, h));
}

void PainterGraphics::FillOval(double x, double y, double w, double h) {
  if (!Finite({x, y, w, h})) return;
  if (QPainter* p = Filling()) p->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::FillPolygon(const std::vector<double>& xy) {
  QPolygonF polygon;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (!Finite({xy[i], xy[i + 1]})) return;
    polygon << QPointF(xy[i], xy[i + 1]);
  }
  if (polygon.size() < 3) return;
  if (QPainter* p = Filling()) p->drawPolygon(polygon, Qt::WindingFill);
}

void PainterGraphics::DrawString(const QString& text, double x, double y) {
  if (!Finite({x, y})) return;
  QPainter* p = Active();
  if (!p) return;
  p->setFont(MakeFont(TextFont, TextSize, Bold, Italic));
  p->setPen(QPen(ToQColor(ForeColor)));
  p->drawText(QPointF(x, y), text);
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y, double w, double h) {
  if (!Finite({x, y, w, h}) || picture.IsNull() || w <= 0 || h <= 0) return;
  const QImage image = picture.Image();
  if (QPainter* p = Active()) p->drawImage(QRectF(x, y, w, h), image);
}

void PainterGraphics::DrawObject(const Shape& shape, double x, double y) {
  if (!Finite({x, y})) return;
  QPainter* p = Active();
  if (!p) return;
  if (const auto* s = dynamic_cast<const StringShape*>(&shape)) {
    DrawStringShape(*p, *s, x, y);
  } else if (const auto* a = dynamic_cast<const ArcShape*>(&shape)) {
    DrawArcShape(*p, *a, x, y);
  }
}

}  // namespace orsolan
