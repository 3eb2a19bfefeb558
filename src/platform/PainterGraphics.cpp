/*
 * Implements Graphics over a QPainter: either one the caller gives, sized by the given width and
 * height, or one this class begins itself on a paint device at the first drawing call. Lines and
 * filled ovals wait in batches, and every other call first draws what waits through Ready, so the
 * order of calls is kept on screen. The pen, brush and font last set on the painter are remembered
 * so that unchanged ones are not set again; Forget drops that memory whenever it may be stale.
 * Unless Plainly() holds, calls try the raster helpers first and fall back to plain QPainter calls
 * when those return false.
 */
#include "platform/PainterGraphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "model/Numeric.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Shapes.h"
#include "platform/raster/KeptLines.h"
#include "platform/raster/KeptTexts.h"
#include "platform/raster/LineCoverage.h"
#include "platform/raster/PolygonBands.h"
#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan {
namespace {

using raster::SetUp;

// True only when every value is finite; each drawing call returns early otherwise, so NaN or
// infinity draws nothing.
bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Pen widths below this still draw a hairline rather than nothing.
constexpr double kThinnest = 0.01;

// NaN, infinity and widths of kThinnest or less all become 0.01; a width of 0.5 stays 0.5.
double PenOf(double width) { return std::isfinite(width) && width > kThinnest ? width : kThinnest; }

void DrawStringShape(QPainter& painter, const StringShape& s, double x, double y) {
  if (!std::isfinite(s.Rotation)) return;
  const QFont font = MakeFont(s.TextFont, s.TextSize, s.Bold);
  const double half = QFontMetricsF(font).horizontalAdvance(s.Text) / 2;
  // Save and restore put the painter's pen and font back, so the state the surface remembers for
  // the painter stays true.
  painter.save();
  painter.setFont(font);
  painter.setPen(QPen(ToQColor(s.FillColor)));
  raster::PutTurnedText(painter, s.Text, s.Rotation, half, x, y);
  painter.restore();
}

void DrawArcShape(QPainter& painter, const ArcShape& a, double x, double y) {
  if (!Finite({a.StartAngle, a.ArcAngle, a.Width, a.Height, a.Border, a.BorderWidth})) return;
  // Angles grow clockwise on the screen; Qt's grow counter-clockwise.
  const double start = -a.StartAngle * 180 / std::numbers::pi;
  const double sweep = -a.ArcAngle * 180 / std::numbers::pi;
  const QRectF box(x - a.Width / 2, y - a.Height / 2, a.Width, a.Height);
  // The path starts at the centre, so closeSubpath makes a pie slice rather than a chord.
  QPainterPath path(QPointF(x, y));
  path.arcTo(box, start, sweep);
  path.closeSubpath();

  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(a.FillColor));
  painter.drawPath(path);
  if (a.Border > 0) {
    QColor border = ToQColor(a.BorderColor);
    // Border is an opacity in percent: 50 gives alpha Trunc(127.5 + 0.5) = 128; values above 100
    // are capped, and 0 or less draws no border.
    const double opacity = a.Border > 100 ? 100 : a.Border;
    border.setAlpha(static_cast<int>(Trunc(opacity * 255 / 100 + 0.5)));
    painter.setPen(QPen(border, PenOf(a.BorderWidth), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.restore();
}

// Whether a painter can begin on the device: every device but a null image or pixmap,
// which is passed over quietly. A picture being recorded has no size yet, and still
// gets the drawing.
bool CanBegin(QPaintDevice& device) {
  switch (device.devType()) {
    case QInternal::Image:
      return !static_cast<QImage&>(device).isNull();
    case QInternal::Pixmap:
      return !static_cast<QPixmap&>(device).isNull();
    default:
      return true;
  }
}

}  // namespace

// A given painter is set up at once; beginning and ending it stay with the caller.
PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(&painter), width_(width), height_(height) {
  SetUp(painter);
}

// With a device, no painter is begun until Active first needs one.
PainterGraphics::PainterGraphics(QPaintDevice& device) : device_(&device) {}

double PainterGraphics::Width() const { return device_ ? device_->width() : width_; }

double PainterGraphics::Height() const { return device_ ? device_->height() : height_; }

PainterGraphics::~PainterGraphics() { End(); }

void PainterGraphics::End() {
  // What waits is drawn, on either kind of painter.
  if (!lines_.empty() || !stamps_.Empty()) Ready();
  // Only a painter this object began is ended; a painter that was given is left to its caller.
  if (own_ && own_->isActive()) own_->end();
  own_.reset();
  Forget();
}

void PainterGraphics::SetPlain(bool on) {
  // Only what waits is drawn first: set before any drawing, this is no paint of the way it
  // leaves.
  if (!lines_.empty() || !stamps_.Empty()) Ready();
  plain_ = on;
  // Clearing fontMade_ makes UseFont build the font again under the new setting (FontFor or
  // MakeFont).
  Forget();
}

// Drops all remembered painter state and any waiting batches without drawing them; callers that
// need the batches drawn call Ready first.
void PainterGraphics::Forget() {
  pen_ = PenKind::Unknown;
  brushKnown_ = false;
  fontKnown_ = false;
  fontMade_ = false;
  lines_.clear();
  stamps_.Clear();
}

// Returns nullptr for an inactive given painter, for no device, for a null image or pixmap, or
// when begin fails. A painter this object begins is kept until End, and each such begin clears
// counted_, so raster::NewPaint runs at most once per painter begun.
QPainter* PainterGraphics::Active() {
  QPainter* p = painter_;
  if (painter_) {
    if (!painter_->isActive()) return nullptr;
    raster_ = raster::IsRaster(*painter_);
  } else {
    if (!device_) return nullptr;
    if (!own_) {
      if (!CanBegin(*device_)) return nullptr;
      own_ = std::make_unique<QPainter>();
      if (!own_->begin(device_)) {
        own_.reset();
        return nullptr;
      }
      SetUp(*own_);
      raster_ = raster::IsRaster(*own_);
      Forget();
      counted_ = false;
    }
    p = own_.get();
  }
  // What the stores keep is judged by the paints of the fast way.
  if (!counted_ && !Plainly()) {
    raster::NewPaint();
    counted_ = true;
  }
  return p;
}

// DrawLine draws waiting ovals before it batches a line, and FillOval draws waiting lines before
// it batches an oval, so at most one batch is ever non-empty here. Without a painter, both batches
// are dropped.
QPainter* PainterGraphics::Ready() {
  QPainter* p = Active();
  if (!p) {
    lines_.clear();
    stamps_.Clear();
    return nullptr;
  }
  if (!lines_.empty()) FlushLines();
  if (!stamps_.Empty()) stamps_.Flush(*p);
  // When plain, or when the KeptState way is off, the memory is dropped after each Ready, so every
  // state is set again on the painter.
  if (Plainly() || !raster::On(raster::Way::KeptState)) Forget();
  return p;
}

void PainterGraphics::FlushLines() {
  QPainter* p = Active();
  // Three ways are tried in order: DrawKeptLines, then LayLines, then a stroke with StrokeLines;
  // each false return passes to the next. lines_ is cleared even when there is no painter.
  if (p && !lines_.empty() && !raster::DrawKeptLines(*p, lines_, linesColor_, linesWidth_) &&
      !raster::LayLines(*p, lines_, linesColor_, linesWidth_)) {
    UseStrokePen(*p, linesColor_, linesWidth_);
    raster::StrokeLines(*p, lines_, linesWidth_);
  }
  lines_.clear();
}

void PainterGraphics::UseStrokePen(QPainter& p, QRgb color, double width) {
  // setPen is skipped only when the painter already holds a stroke pen of this exact colour and
  // width.
  if (pen_ == PenKind::Stroke && penColor_ == color && penWidth_ == width) return;
  p.setPen(raster::StrokePen(color, width));
  pen_ = PenKind::Stroke;
  penColor_ = color;
  penWidth_ = width;
}

void PainterGraphics::UseTextPen(QPainter& p) {
  // Text takes only the pen's colour, so any pen of that colour will do.
  const QRgb color = ToQColor(ForeColor).rgb();
  if ((pen_ == PenKind::Stroke || pen_ == PenKind::Text) && penColor_ == color) return;
  p.setPen(QPen(QColor::fromRgb(color)));
  pen_ = PenKind::Text;
  penColor_ = color;
}

void PainterGraphics::UseFont(QPainter& p) {
  FontKey key{TextFont, TextSize, Bold, Italic};
  // The font is built again only when the family, size, bold or italic changed; a new font also
  // clears fontKnown_, so it is set on the painter again.
  if (!fontMade_ || !(key == fontKey_)) {
    font_ = !Plainly() && raster::OnApplicationThread() ? raster::FontFor(TextFont, TextSize, Bold, Italic)
                                                        : MakeFont(TextFont, TextSize, Bold, Italic);
    fontKey_ = std::move(key);
    fontMade_ = true;
    fontKnown_ = false;
  }
  if (fontKnown_) return;
  p.setFont(font_);
  fontKnown_ = true;
}

// Draws what waits, then sets the stroke pen from ForeColor and PenWidth, and clears the brush
// unless it is already known to be none.
QPainter* PainterGraphics::Stroking() {
  QPainter* p = Ready();
  if (!p) return nullptr;
  UseStrokePen(*p, ToQColor(ForeColor).rgb(), PenOf(PenWidth));
  if (!brushKnown_ || !brushNone_) {
    p->setBrush(Qt::NoBrush);
    brushKnown_ = true;
    brushNone_ = true;
  }
  return p;
}

// Draws what waits, then removes the pen and sets a solid brush of ForeColor, setting each only
// when the remembered state differs.
QPainter* PainterGraphics::Filling() {
  QPainter* p = Ready();
  if (!p) return nullptr;
  if (pen_ != PenKind::None) {
    p->setPen(Qt::NoPen);
    pen_ = PenKind::None;
  }
  const QRgb color = ToQColor(ForeColor).rgb();
  if (!brushKnown_ || brushNone_ || brushColor_ != color) {
    p->setBrush(QColor::fromRgb(color));
    brushKnown_ = true;
    brushNone_ = false;
    brushColor_ = color;
  }
  return p;
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  if (!Finite({x1, y1, x2, y2})) return;
  const double pen = PenOf(PenWidth);
  const double hang = pen / 2;
  // Both ends shift by half the pen: with PenWidth 2, a line from (0,0) to (10,0) is stroked along
  // y = 1 and covers y 0 to 2.
  const QLineF line(QPointF(x1 + hang, y1 + hang), QPointF(x2 + hang, y2 + hang));
  QPainter* p = Active();
  if (!p) return;
  if (Plainly()) {
    if ((p = Stroking())) p->drawLine(line);
    return;
  }
  const QRgb color = ToQColor(ForeColor).rgb();
  // Waiting ovals are drawn first so that the line stays above them.
  if (!stamps_.Empty()) stamps_.Flush(*p);
  // A change of colour or width ends the batch, and the line that follows starts a new batch with
  // its own colour and width.
  if (!lines_.empty() && (linesColor_ != color || linesWidth_ != pen)) FlushLines();
  if (lines_.empty()) {
    linesColor_ = color;
    linesWidth_ = pen;
  }
  lines_.push_back(line);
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
  // OddEvenFill leaves the inner rectangle unfilled: with x = 0, w = 10 and pen 2, the inner
  // rectangle spans 2 to 8. When w or h is at most twice the pen, there is no inner rectangle and
  // the whole area is filled.
  if (w > 2 * pen && h > 2 * pen) frame.addRect(QRectF(x + pen, y + pen, w - 2 * pen, h - 2 * pen));
  p->drawPath(frame);
}

void PainterGraphics::DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) {
  if (!Finite({x, y, w, h, ovalW, ovalH})) return;
  QPainter* p = Stroking();
  if (!p) return;
  const double pen = PenOf(PenWidth);
  // The rectangle is inset by half the pen so the stroke's outer edge meets the given bounds, and
  // the radii shrink by the same half pen, never below 0.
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
  QPainter* p = Active();
  if (!p) return;
  if (!Plainly()) {
    if (!lines_.empty()) FlushLines();
    // When stamps_.Add returns true, the oval is taken care of; otherwise it is filled at once
    // below.
    if (stamps_.Add(*p, x, y, w, h, qRgb(ForeColor.r, ForeColor.g, ForeColor.b))) return;
  }
  if ((p = Filling())) p->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::FillPolygon(const std::vector<double>& xy) {
  QPolygonF polygon;
  // Pairs are read while two values remain, so an odd trailing value is skipped; any non-finite
  // pair drops the whole polygon.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (!Finite({xy[i], xy[i + 1]})) return;
    polygon << QPointF(xy[i], xy[i + 1]);
  }
  // Fewer than three points draw nothing.
  if (polygon.size() < 3) return;
  QPainter* p = Filling();
  if (!p) return;
  // When FillPolygonInBands returns false, Qt fills the polygon with the winding rule.
  if (!Plainly() && raster::FillPolygonInBands(*p, polygon)) return;
  p->drawPolygon(polygon, Qt::WindingFill);
}

void PainterGraphics::DrawString(const QString& text, double x, double y) {
  if (!Finite({x, y})) return;
  // Ready draws the waiting batches first, so the text lands above them.
  QPainter* p = Ready();
  if (!p) return;
  UseFont(*p);
  UseTextPen(*p);
  if (!Plainly() && raster::DrawKeptText(*p, text, font_, ToQColor(ForeColor).rgb(), QPointF(x, y))) return;
  p->drawText(QPointF(x, y), text);
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y, double w, double h) {
  // Zero or negative sizes draw nothing.
  if (!Finite({x, y, w, h}) || picture.IsNull() || w <= 0 || h <= 0) return;
  const QImage image = picture.Image();
  if (QPainter* p = Ready()) p->drawImage(QRectF(x, y, w, h), image);
}

void PainterGraphics::DrawObject(const Shape& shape, double x, double y) {
  if (!Finite({x, y})) return;
  QPainter* p = Ready();
  if (!p) return;
  // Only StringShape and ArcShape are drawn; any other kind of shape draws nothing, though Ready
  // has already drawn what waited.
  if (const auto* s = dynamic_cast<const StringShape*>(&shape)) {
    if (Plainly() || !raster::DrawKeptTurnedText(*p, *s, x, y)) DrawStringShape(*p, *s, x, y);
  } else if (const auto* a = dynamic_cast<const ArcShape*>(&shape)) {
    DrawArcShape(*p, *a, x, y);
  }
}

}  // namespace orsolan
