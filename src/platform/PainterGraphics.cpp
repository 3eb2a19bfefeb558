#include "platform/PainterGraphics.h"

#include <QCache>
#include <QCoreApplication>
#include <QThread>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>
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

// ---------------------------------------------------------------- kept ovals

// Ovals up to this many device pixels across are stamped from kept images.
constexpr double kLargestStamp = 256;
// The oval's offset from the pixel grid is kept to this fraction of a device pixel.
constexpr int kGridSteps = 16;
// Bytes of oval images kept (per thread).
constexpr qsizetype kOvalCacheBytes = 48 * 1024 * 1024;

struct OvalKey {
  double w = 0, h = 0;  // device pixels
  QRgb color = 0;
  double scale = 1;     // device pixels per drawing pixel
  int fx = 0, fy = 0;   // offset from the pixel grid, in kGridSteps
  friend bool operator==(const OvalKey&, const OvalKey&) = default;
};

size_t qHash(const OvalKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.w, k.h, k.color, k.scale, k.fx, k.fy);
}

// The oval of `k` filled antialiased on a transparent image, its box at the key's offset.
QImage RenderOval(const OvalKey& k) {

  const double ox = static_cast<double>(k.fx) / kGridSteps;
  const double oy = static_cast<double>(k.fy) / kGridSteps;
  QImage image(static_cast<int>(Trunc(std::ceil(ox + k.w))) + 1, static_cast<int>(Trunc(std::ceil(oy + k.h))) + 1,
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(k.color));
  p.drawEllipse(QRectF(ox, oy, k.w, k.h));
  return image;
}

// The kept images and layouts belong to the application's thread and go with the
// application.
bool OnApplicationThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread();
}

QCache<OvalKey, QImage>& OvalCache() {
  static QCache<OvalKey, QImage> cache(kOvalCacheBytes);
  static const bool cleared = [] {
    qAddPostRoutine([] { OvalCache().clear(); });
    return true;
  }();
  Q_UNUSED(cleared);
  return cache;
}

const QImage* KeptOval(const OvalKey& k) {
  QCache<OvalKey, QImage>& cache = OvalCache();
  if (const QImage* image = cache.object(k)) return image;
  auto image = std::make_unique<QImage>(RenderOval(k));
  if (image->isNull()) return nullptr;
  const qsizetype bytes = image->sizeInBytes();
  const QImage* kept = image.get();
  return cache.insert(k, image.release(), bytes) ? kept : nullptr;
}

// ---------------------------------------------------------------- kept texts

constexpr qsizetype kKeptTexts = 2000;

struct TextKey {
  QString text;
  QFont font;
  double scale = 1;
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

size_t qHash(const TextKey& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font, k.scale); }

// The laid-out text, kept per text, font and scale.
QCache<TextKey, QStaticText>& TextCache() {
  static QCache<TextKey, QStaticText> cache(kKeptTexts);
  static const bool cleared = [] {
    qAddPostRoutine([] { TextCache().clear(); });
    return true;
  }();
  Q_UNUSED(cleared);
  return cache;
}

const QStaticText& KeptText(const QString& text, const QFont& font, double scale) {
  QCache<TextKey, QStaticText>& cache = TextCache();
  TextKey key{text, font, scale};
  if (const QStaticText* kept = cache.object(key)) return *kept;
  auto laidOut = std::make_unique<QStaticText>(text);
  laidOut->setTextFormat(Qt::PlainText);
  laidOut->setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut->prepare(QTransform::fromScale(scale, scale), font);
  QStaticText* kept = laidOut.get();
  cache.insert(key, laidOut.release());
  return *kept;
}

// Texts that QStaticText lays out as the painter's one-line drawText does: no line or
// paragraph breaks and no tabs.
bool OneLine(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x2028 || u == 0x2029 || u == 0x0B || u == 0x0C) return false;
  }
  return true;
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(&painter), width_(width), height_(height) {
  SetUp(painter);
}

PainterGraphics::PainterGraphics(QPaintDevice& device) : device_(&device) {}

double PainterGraphics::Width() const { return device_ ? device_->width() : width_; }

double PainterGraphics::Height() const { return device_ ? device_->height() : height_; }

PainterGraphics::~PainterGraphics() {
  if (painter_) Ready();
  End();
}

void PainterGraphics::End() {
  if (own_ && own_->isActive()) {
    Ready();
    own_->end();
  }
  own_.reset();
  Forget();
}

void PainterGraphics::SetPlain(bool on) {
  Ready();
  plain_ = on;
  Forget();
}

void PainterGraphics::Forget() {
  pen_ = PenKind::Unknown;
  brushKnown_ = false;
  fontKnown_ = false;
  fontMade_ = false;
  lines_.clear();
  deviceSpace_ = false;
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
    Forget();
  }
  return own_.get();
}

QPainter* PainterGraphics::Ready() {
  QPainter* p = Active();
  if (!p) {
    lines_.clear();
    deviceSpace_ = false;
    return nullptr;
  }
  if (!lines_.empty()) FlushLines();
  if (deviceSpace_) LeaveDeviceSpace();
  if (plain_) Forget();
  return p;
}

void PainterGraphics::FlushLines() {
  QPainter* p = Active();
  if (p && !lines_.empty()) {
    if (deviceSpace_) LeaveDeviceSpace();
    UseStrokePen(*p, linesColor_, linesWidth_);
    p->drawLines(lines_.data(), static_cast<int>(lines_.size()));
  }
  lines_.clear();
}

void PainterGraphics::LeaveDeviceSpace() {
  if (QPainter* p = Active()) p->setWorldTransform(QTransform());
  deviceSpace_ = false;
}

void PainterGraphics::UseStrokePen(QPainter& p, QRgb color, double width) {
  if (pen_ == PenKind::Stroke && penColor_ == color && penWidth_ == width) return;
  p.setPen(QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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
  if (!fontMade_ || !(key == fontKey_)) {
    font_ = MakeFont(TextFont, TextSize, Bold, Italic);
    fontAscent_ = -1;
    fontKey_ = std::move(key);
    fontMade_ = true;
    fontKnown_ = false;
  }
  if (fontKnown_) return;
  p.setFont(font_);
  fontKnown_ = true;
}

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
  const QLineF line(QPointF(x1 + hang, y1 + hang), QPointF(x2 + hang, y2 + hang));
  if (plain_) {
    if (QPainter* p = Stroking()) p->drawLine(line);
    return;
  }
  const QRgb color = ToQColor(ForeColor).rgb();
  if (!lines_.empty() && (linesColor_ != color || linesWidth_ != pen)) FlushLines();
  QPainter* p = Active();
  if (!p) return;
  if (p->deviceTransform().type() > QTransform::TxTranslate) {
    // Scaled, Qt strokes lines drawn together as one outline, which blends their overlaps
    // once where lines drawn one by one blend twice: draw each now, in the kept pen.
    if ((p = Stroking())) p->drawLine(line);
    return;
  }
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
  if (!plain_) {
    QPainter* p = Active();
    if (!p) return;
    if (!lines_.empty()) FlushLines();
    if (StampOval(*p, x, y, w, h)) return;
  }
  if (QPainter* p = Filling()) p->drawEllipse(QRectF(x, y, w, h));
}

// Stamps the oval from a kept image when the painter maps the drawing onto device pixels
// by a plain scale and shift, and the oval is small enough to keep.
bool PainterGraphics::StampOval(QPainter& p, double x, double y, double w, double h) {
  if (!(w > 0 && h > 0) || !OnApplicationThread() || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1) {
    return false;
  }
  if (!deviceSpace_ && !p.worldTransform().isIdentity()) return false;
  // With the world transform set aside, deviceTransform() is the device's own mapping.
  const QTransform& device = p.deviceTransform();
  const QTransform toDevice = deviceSpace_ ? QTransform::fromScale(stampScale_, stampScale_) *
                                                 QTransform::fromTranslate(device.dx(), device.dy())
                                           : device;
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || !(toDevice.m11() > 0)) return false;
  const double scale = toDevice.m11();
  OvalKey key{w * scale, h * scale, ToQColor(ForeColor).rgb(), scale, 0, 0};
  if (!(key.w <= kLargestStamp && key.h <= kLargestStamp)) return false;
  const double dx = x * scale + toDevice.dx();
  const double dy = y * scale + toDevice.dy();
  double ix = std::floor(dx);
  double iy = std::floor(dy);
  auto fx = Trunc(std::round((dx - ix) * kGridSteps));
  auto fy = Trunc(std::round((dy - iy) * kGridSteps));
  if (fx >= kGridSteps) {
    fx -= kGridSteps;
    ix += 1;
  }
  if (fy >= kGridSteps) {
    fy -= kGridSteps;
    iy += 1;
  }
  key.fx = static_cast<int>(fx);
  key.fy = static_cast<int>(fy);
  const QImage* image = KeptOval(key);
  if (!image) return false;
  if (!deviceSpace_) {
    // Drawing coordinates become device pixels (less the device's own shift), so the
    // image lands on whole pixels without resampling.
    stampScale_ = scale;
    p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    deviceSpace_ = true;
  }
  p.drawImage(QPointF(ix - toDevice.dx(), iy - toDevice.dy()), *image);
  return true;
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
  QPainter* p = Ready();
  if (!p) return;
  UseFont(*p);
  UseTextPen(*p);
  const QTransform& device = p->deviceTransform();
  if (plain_ || !OneLine(text) || !OnApplicationThread() || device.type() > QTransform::TxScale || device.m11() != device.m22()) {
    p->drawText(QPointF(x, y), text);
    return;
  }
  if (fontAscent_ < 0) fontAscent_ = QFontMetricsF(font_).ascent();
  // A kept text is placed by its top-left corner, the baseline one ascent below.
  p->drawStaticText(QPointF(x, y - fontAscent_), KeptText(text, font_, device.m11()));
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y, double w, double h) {
  if (!Finite({x, y, w, h}) || picture.IsNull() || w <= 0 || h <= 0) return;
  const QImage image = picture.Image();
  if (QPainter* p = Ready()) p->drawImage(QRectF(x, y, w, h), image);
}

void PainterGraphics::DrawObject(const Shape& shape, double x, double y) {
  if (!Finite({x, y})) return;
  QPainter* p = Ready();
  if (!p) return;
  if (const auto* s = dynamic_cast<const StringShape*>(&shape)) {
    DrawStringShape(*p, *s, x, y);
  } else if (const auto* a = dynamic_cast<const ArcShape*>(&shape)) {
    DrawArcShape(*p, *a, x, y);
  }
}

}  // namespace orsolan
