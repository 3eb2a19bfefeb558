#include "platform/PainterGraphics.h"

#include <QCache>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QStaticText>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Numeric.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "platform/Shapes.h"

namespace orsolan {

// An oval's antialiased coverage, 0 .. 255 per pixel, with each row's inked run
// [from, to) and its fully covered run [solidFrom, solidTo) (one run: an oval is convex),
// the rows [firstInked, lastInked) that hold ink and [firstSolid, lastSolid) that hold a
// covered run.
struct detail::OvalMask {
  struct Row {
    int from = 0, to = 0, solidFrom = 0, solidTo = 0;
  };
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<Row> rows;
  std::size_t firstInked = 0, lastInked = 0;
  std::size_t firstSolid = 0, lastSolid = 0;
};

// The layer FlushStamps lays the pending ovals into: their combined coverage in rows as
// wide as their box, and for each row the pixels [inkFrom, inkTo) outside which nothing
// is inked and its fully covered runs, up to kRuns of them, in order and apart. One is
// kept for the application (ovals are only stamped on its thread) at the largest size
// yet, so that a paint neither allocates nor clears it anew.
struct detail::StampLayer {
  static constexpr int kRuns = 4;
  struct Run {
    int from = 0, to = 0;
  };
  std::vector<std::uint8_t> coverage;
  std::vector<int> inkFrom, inkTo;
  std::vector<Run> runs;             // kRuns a row
  std::vector<std::uint8_t> runCount;

  void clear() { *this = StampLayer(); }
  void AddRun(std::size_t y, int from, int to);
};

// Keys hold positive finite sizes and scales, so equal keys have equal bits.
size_t detail::qHash(const OvalKey& k, size_t seed) {
  const auto bits = [](double v) { return std::bit_cast<quint64>(v); };
  return qHashMulti(seed, bits(k.w), bits(k.h), bits(k.scale), k.fx, k.fy);
}

namespace {

using detail::OvalKey;
using detail::OvalMask;

bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Whole device pixels from coordinates the callers keep far inside the int range.
int TruncInt(double v) { return static_cast<int>(Trunc(v)); }
int FloorInt(double v) {
  const int t = TruncInt(v);
  return t - (v < t ? 1 : 0);
}
int CeilInt(double v) {
  const int t = TruncInt(v);
  return t + (v > t ? 1 : 0);
}

// Device pixels per drawing pixel when the painter blends over at full opacity and maps
// the drawing onto device pixels by one plain scale and a shift, so that what is worked
// out in device pixels lands on them as it is; 0 otherwise.
double PlainScale(const QPainter& p) {
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1 ||
      !p.worldTransform().isIdentity()) {
    return 0;
  }
  const QTransform& toDevice = p.deviceTransform();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || !(toDevice.m11() > 0)) return 0;
  return toDevice.m11();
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

// Each channel of `pixel` scaled by a / 255, rounded as the raster engine rounds.
inline QRgb ScaledPixel(QRgb pixel, unsigned a) {
  std::uint32_t rb = (pixel & 0xff00ffu) * a;
  rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  std::uint32_t ag = ((pixel >> 8) & 0xff00ffu) * a;
  ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return ag | rb;
}

// Sets n pixels to one colour, four at a time.
void FillPixels(QRgb* out, int n, QRgb color) {
  const std::array<QRgb, 4> four{color, color, color, color};
  int i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(out + i, four.data(), sizeof four);
  for (; i < n; ++i) out[i] = color;
}

// The colour premultiplied by each coverage.
std::array<QRgb, 256> PaintedByCoverage(QRgb color) {
  std::array<QRgb, 256> painted{};
  const int cr = qRed(color), cg = qGreen(color), cb = qBlue(color);
  for (int a = 0; a < 256; ++a) {
    painted[static_cast<std::size_t>(a)] = qRgba((cr * a + 127) / 255, (cg * a + 127) / 255, (cb * a + 127) / 255, a);
  }
  return painted;
}

// The 32-bit image a raster painter without a clip of its own writes into in place (on
// a widget, its window's backing store), or nullptr; `clip` gets the part of it the
// painter may write, the system's clip where there is one.
QImage* ImageDrawnInto(QPainter& p, QRegion& clip) {
  QPaintEngine* const engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping()) return nullptr;
  QPaintDevice* const device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* const image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
  const QRegion systemClip = engine->systemClip();
  clip = systemClip.isEmpty() ? QRegion(image->rect()) : systemClip.intersected(image->rect());
  return image;
}

// ---------------------------------------------------------------- kept ovals

// Ovals up to this many device pixels across are stamped from kept masks.
constexpr double kLargestStamp = 512;
// The oval's offset from the pixel grid is kept to this fraction of a device pixel.
constexpr int kGridSteps = 16;
// Bytes of oval masks kept.
constexpr qsizetype kOvalCacheBytes = 32 * 1024 * 1024;

std::shared_ptr<const OvalMask> RenderOval(const OvalKey& k) {
  const double ox = static_cast<double>(k.fx) / kGridSteps;
  const double oy = static_cast<double>(k.fy) / kGridSteps;
  QImage image(static_cast<int>(Trunc(std::ceil(ox + k.w))) + 1, static_cast<int>(Trunc(std::ceil(oy + k.h))) + 1,
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(ox, oy, k.w, k.h));
  }
  auto mask = std::make_shared<OvalMask>();
  mask->width = image.width();
  mask->height = image.height();
  const auto w = static_cast<std::size_t>(mask->width);
  mask->coverage.resize(w * static_cast<std::size_t>(mask->height));
  for (int y = 0; y < mask->height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* out = mask->coverage.data() + w * static_cast<std::size_t>(y);
    int from = mask->width, to = 0, solidFrom = mask->width, solidTo = 0;
    for (int x = 0; x < mask->width; ++x) {
      const int a = qAlpha(row[x]);
      out[x] = static_cast<std::uint8_t>(a);
      if (a > 0) {
        from = std::min(from, x);
        to = x + 1;
      }
      if (a == 255) {
        solidFrom = std::min(solidFrom, x);
        solidTo = x + 1;
      }
    }
    if (to <= from) from = to = 0;
    if (solidTo <= solidFrom) solidFrom = solidTo = 0;
    mask->rows.push_back({from, to, solidFrom, solidTo});
    if (to > from) {
      if (mask->lastInked == 0) mask->firstInked = static_cast<std::size_t>(y);
      mask->lastInked = static_cast<std::size_t>(y) + 1;
    }
    if (solidTo > solidFrom) {
      if (mask->lastSolid == 0) mask->firstSolid = static_cast<std::size_t>(y);
      mask->lastSolid = static_cast<std::size_t>(y) + 1;
    }
  }
  return mask;
}

// Coverage b combined with a further coverage a: b + a (255 - b) / 255, rounded. The
// division by 255 is a multiplication and a shift, exact for every such product.
inline std::uint8_t CoverageOver(unsigned b, unsigned a) {
  return static_cast<std::uint8_t>(b + (((a * (255 - b) + 127) * 0x8081u) >> 23));
}

// The kept masks and layouts belong to the application's thread and go with the
// application.
bool OnApplicationThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread();
}

using MaskPointer = std::shared_ptr<const OvalMask>;

// A store kept for the application: made on first use and emptied by the application's
// own clean-up, so nothing kept outlives Qt's font and image systems. The store itself
// is never destroyed, so that clean-up finds it whether the application goes before or
// after the program's other statics.
template <class Store, auto... Args>
Store& ApplicationStore() {
  static Store* const store = [] {
    qAddPostRoutine([] { store->clear(); });
    return new Store(Args...);
  }();
  return *store;
}


QCache<OvalKey, MaskPointer>& OvalCache() { return ApplicationStore<QCache<OvalKey, MaskPointer>, kOvalCacheBytes>(); }

MaskPointer KeptOval(const OvalKey& k) {
  QCache<OvalKey, MaskPointer>& cache = OvalCache();
  if (const MaskPointer* kept = cache.object(k)) return *kept;
  MaskPointer mask = RenderOval(k);
  if (!mask) return nullptr;
  const auto bytes = static_cast<qsizetype>(mask->coverage.size()) + 16 * mask->height;
  cache.insert(k, new MaskPointer(mask), bytes);
  return mask;
}

// The oval of `k` in an opaque colour, as a premultiplied image to blend.
struct PaintedOvalKey {
  OvalKey oval;
  QRgb color = 0;
  friend bool operator==(const PaintedOvalKey&, const PaintedOvalKey&) = default;
};

size_t qHash(const PaintedOvalKey& k, size_t seed = 0) { return qHashMulti(seed, qHash(k.oval), k.color); }

QImage Painted(const OvalMask& m, QRgb color) {
  QImage image(m.width, m.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  const std::array<QRgb, 256> painted = PaintedByCoverage(color);
  for (int y = 0; y < m.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* in = m.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width);
    for (int x = 0; x < m.width; ++x) row[x] = painted[in[x]];
  }
  return image;
}

QCache<PaintedOvalKey, QImage>& PaintedCache() {
  return ApplicationStore<QCache<PaintedOvalKey, QImage>, kOvalCacheBytes>();
}

const QImage* PaintedOval(const OvalKey& k, const OvalMask& m, QRgb color) {
  QCache<PaintedOvalKey, QImage>& cache = PaintedCache();
  const PaintedOvalKey key{k, color};
  if (const QImage* kept = cache.object(key)) return kept;
  auto image = std::make_unique<QImage>(Painted(m, color));
  if (image->isNull()) return nullptr;
  const qsizetype bytes = image->sizeInBytes();
  const QImage* kept = image.get();
  return cache.insert(key, image.release(), bytes) ? kept : nullptr;
}

// ---------------------------------------------------------------- kept grids

// A run of at least this many level and upright lines in one pen (a grid's dashes, an
// axis's ticks) is kept as a picture, since it comes back unchanged paint after paint.
constexpr std::size_t kFewestKeptLines = 32;
// Bytes of kept line pictures.
constexpr qsizetype kKeptLinesBytes = 32 * 1024 * 1024;
// The pictures are kept in bands of this many device rows, each as wide as its ink.
constexpr int kKeptLinesBandRows = 16;
// Runs spread over more device pixels than this (far off the canvas, say) are left to
// the painter.
constexpr double kLargestKeptLines = 4096.0 * 1024;

// Lines as the painter strokes them: each on its own unscaled; scaled, Qt strokes lines
// drawn together as one outline, which blends their overlaps once where lines drawn one
// by one blend twice, so lines go together only while none comes near those before it.
void StrokeLines(QPainter& p, const std::vector<QLineF>& lines, double width) {
  if (p.deviceTransform().type() <= QTransform::TxTranslate) {
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
    return;
  }
  const double reach = width + 1;
  std::size_t first = 0;
  QRectF box;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRectF near = QRectF(lines[i].p1(), lines[i].p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (i > first && near.intersects(box)) {
      p.drawLines(lines.data() + first, static_cast<int>(i - first));
      first = i;
    }
    box = i == first ? near : box.united(near);
  }
  p.drawLines(lines.data() + first, static_cast<int>(lines.size() - first));
}

QPen StrokePen(QRgb color, double width) {
  return QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// A run of lines drawn once onto a clear picture, in bands of device pixels.
struct KeptLines {
  QRgb color = 0;
  double width = 0;
  QTransform toDevice;
  std::vector<QLineF> lines;
  std::vector<std::pair<QPoint, QImage>> bands;  // each at its top left device pixel

  bool Draws(QRgb c, double w, const QTransform& t, const std::vector<QLineF>& l) const {
    return color == c && width == w && toDevice == t && lines == l;
  }
};

size_t HashOfLines(QRgb color, double width, const QTransform& t, const std::vector<QLineF>& lines) {
  const size_t seed = qHashMulti(0, color, width, t.m11(), t.m22(), t.dx(), t.dy());
  return qHashBits(lines.data(), lines.size() * sizeof(QLineF), seed);
}

std::unique_ptr<KeptLines> PictureOfLines(QRgb color, double width, const QTransform& toDevice,
                                         const std::vector<QLineF>& lines) {
  QRectF box;
  for (const QLineF& l : lines) box |= QRectF(l.p1(), l.p2()).normalized();
  const double reach = width + 2;
  const QRectF device = toDevice.mapRect(box.adjusted(-reach, -reach, reach, reach));
  if (!(std::fabs(device.left()) < 1e5 && std::fabs(device.right()) < 1e5 && std::fabs(device.top()) < 1e5 &&
        std::fabs(device.bottom()) < 1e5 && device.width() * device.height() <= kLargestKeptLines)) {
    return nullptr;
  }
  const int left = FloorInt(device.left());
  const int top = FloorInt(device.top());
  QImage image(CeilInt(device.right()) - left, CeilInt(device.bottom()) - top,
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.fill(Qt::transparent);
  {
    // The same device pixels, moved by whole pixels: the lines keep their place within
    // each pixel, so their antialiasing is the same.
    QPainter q(&image);
    SetUp(q);
    q.setTransform(toDevice * QTransform::fromTranslate(-left, -top));
    q.setPen(StrokePen(color, width));
    q.setBrush(Qt::NoBrush);
    StrokeLines(q, lines, width);
  }
  auto kept = std::make_unique<KeptLines>(KeptLines{color, width, toDevice, lines, {}});
  for (int y0 = 0; y0 < image.height(); y0 += kKeptLinesBandRows) {
    const int y1 = std::min(image.height(), y0 + kKeptLinesBandRows);
    int x0 = image.width(), x1 = 0;
    for (int y = y0; y < y1; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(row[x]) == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
      }
    }
    if (x1 > x0) kept->bands.emplace_back(QPoint(left + x0, top + y0), image.copy(x0, y0, x1 - x0, y1 - y0));
  }
  return kept;
}

QCache<size_t, KeptLines>& KeptLinesCache() { return ApplicationStore<QCache<size_t, KeptLines>, kKeptLinesBytes>(); }

// The picture of the lines, drawn now if not kept yet; nullptr when it can't be made.
const KeptLines* KeptLinesFor(QRgb color, double width, const QTransform& toDevice, const std::vector<QLineF>& lines) {
  QCache<size_t, KeptLines>& cache = KeptLinesCache();
  const size_t key = HashOfLines(color, width, toDevice, lines);
  if (const KeptLines* kept = cache.object(key); kept && kept->Draws(color, width, toDevice, lines)) return kept;
  std::unique_ptr<KeptLines> made = PictureOfLines(color, width, toDevice, lines);
  if (!made) return nullptr;
  qsizetype bytes = static_cast<qsizetype>(lines.size() * sizeof(QLineF));
  for (const auto& band : made->bands) bytes += band.second.sizeInBytes();
  const KeptLines* kept = made.get();
  return cache.insert(key, made.release(), bytes) ? kept : nullptr;
}

// ---------------------------------------------------------------- laid lines

// A run of at least this many short wide lines in one pen (a curve drawn in small steps)
// is laid into a layer of coverage here and blended once, when the pen is this wide in
// device pixels,
constexpr std::size_t kFewestLaidLines = 8;
constexpr float kNarrowestLaidPen = 2;
constexpr float kWidestLaidPen = 16;
// when each line's rectangle spans fewer device pixels than this each way,
constexpr int kLaidLineSpan = 40;
// and when the layer's box is at most this many times the lines' own boxes together.
constexpr double kLaidBoxPerLineBoxes = 16;
// Runs spread over more device pixels than this are left to the painter.
constexpr double kLargestLaidLayer = 4096.0 * 2048;

// Adds to a line's grid of coverage differences, `stride` cells a row, the edge from
// (x0, y0) to (x1, y1), in the grid's pixels, x within [0, stride - 2]: in each row it
// passes, the part of each pixel right of the edge, times the row's height it spans
// (negative going up), as the difference from the pixel before. Summed along a row, a
// closed outline's differences give each pixel's covered part.
void AddEdge(float* grid, int stride, int rows, float x0, float y0, float x1, float y1) {
  if (y0 == y1) return;
  float dir = 1;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -1;
  }
  const float dxdy = (x1 - x0) / (y1 - y0);
  const auto right = static_cast<float>(stride - 2);
  // x where the edge meets height y, kept within the grid.
  const auto at = [x0, y0, dxdy, right](float y) { return std::clamp(x0 + (y - y0) * dxdy, 0.0f, right); };
  const int rowEnd = std::min(CeilInt(y1), rows);
  int r = std::max(TruncInt(y0), 0);
  float y = std::max(static_cast<float>(r), y0);
  float x = at(y);
  for (; r < rowEnd; ++r) {
    const float yNext = std::min(static_cast<float>(r + 1), y1);
    const float xNext = at(yNext);
    const float h = dir * (yNext - y);
    const float lo = std::min(x, xNext);
    const float hi = std::max(x, xNext);
    y = yNext;
    x = xNext;
    float* const row = grid + static_cast<std::ptrdiff_t>(r) * stride;
    const int first = TruncInt(lo);
    if (hi <= static_cast<float>(first + 1)) {
      // Within one pixel: the part right of the edge's middle.
      const float middle = (lo + hi) * 0.5f - static_cast<float>(first);
      row[first] += h * (1 - middle);
      row[first + 1] += h * middle;
      continue;
    }
    const int last = CeilInt(hi);
    // Across several: as x runs evenly over [lo, hi], the part of pixel c right of the
    // edge is the mean of clamp(c + 1 - x, 0, 1). It grows by a corner triangle in the
    // first pixel, by `perPixel` in each whole pixel the edge crosses, and the last
    // pixel's triangle completes it to the whole row.
    const float perPixel = 1 / (hi - lo);
    const float firstPart = lo - static_cast<float>(first);
    const float lastPart = hi - static_cast<float>(last) + 1;
    const float inFirst = 0.5f * perPixel * (1 - firstPart) * (1 - firstPart);
    const float inLast = 0.5f * perPixel * lastPart * lastPart;
    row[first] += h * inFirst;
    if (last == first + 2) {
      row[first + 1] += h * (1 - inFirst - inLast);
    } else {
      const float second = perPixel * (1.5f - firstPart);
      row[first + 1] += h * (second - inFirst);
      const float step = h * perPixel;
      for (int c = first + 2; c < last - 1; ++c) row[c] += step;
      const float beforeLast = second + static_cast<float>(last - first - 3) * perPixel;
      row[last - 1] += h * (1 - beforeLast - inLast);
    }
    row[last] += h * inLast;
  }
}

// Widens a layer row's pixels cleared so far, [clearFrom, clearTo), to take in
// [from, to), setting those it adds to `clear`: a layer is cleared only where it is laid.
template <class T>
void WidenCleared(T* row, int& clearFrom, int& clearTo, int from, int to, T clear) {
  if (clearTo <= clearFrom) {
    std::fill(row + from, row + to, clear);
    clearFrom = from;
    clearTo = to;
    return;
  }
  if (from < clearFrom) std::fill(row + from, row + std::exchange(clearFrom, from), clear);
  if (to > clearTo) std::fill(row + std::exchange(clearTo, to), row + to, clear);
}

// The layer that laid lines go into, apart from the ovals'. While lines are laid, each
// pixel keeps the part of it that they leave uncovered, the product of 1 - a over their
// coverages a, which becomes the layer's coverage once all are laid.
struct LineLayer : detail::StampLayer {
  std::vector<float> uncovered;
  void clear() { *this = LineLayer(); }
};
// The layer a worker lays half of a long run into.
struct SharedLineLayer : LineLayer {};
// Runs of at least this many lines are shared with a worker.
constexpr std::size_t kFewestSharedLaidLines = 256;

// Lays the line from (x1, y1) to (x2, y2) in device pixels, `width` wide with square
// caps, into the layer over `box`: its exact coverage of each pixel combined with what
// the layer holds. False, laying nothing, when its rectangle spans too many pixels.
bool LayLine(LineLayer& layer, const QRect& box, float x1, float y1, float x2, float y2, float width) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  const float half = width / 2;
  const float ax = x1 - ux * half, ay = y1 - uy * half, bx = x2 + ux * half, by = y2 + uy * half;
  const float nx = -uy * half, ny = ux * half;
  const std::array<float, 4> cx{ax + nx, bx + nx, bx - nx, ax - nx};
  const std::array<float, 4> cy{ay + ny, by + ny, by - ny, ay - ny};
  const auto [minX, maxX] = std::minmax({cx[0], cx[1], cx[2], cx[3]});
  const auto [minY, maxY] = std::minmax({cy[0], cy[1], cy[2], cy[3]});
  if (!(maxX - minX < kLaidLineSpan - 2 && maxY - minY < kLaidLineSpan - 2)) return false;
  const int x0 = FloorInt(minX), y0 = FloorInt(minY);
  const int W = CeilInt(maxX) - x0, H = CeilInt(maxY) - y0;
  const int stride = W + 2;
  std::array<float, kLaidLineSpan * (kLaidLineSpan + 2)> grid;
  std::fill(grid.begin(), grid.begin() + stride * H, 0.0f);
  const auto fx = static_cast<float>(x0), fy = static_cast<float>(y0);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    AddEdge(grid.data(), stride, H, cx[i] - fx, cy[i] - fy, cx[j] - fx, cy[j] - fy);
  }
  const auto boxW = static_cast<std::size_t>(box.width());
  const int rowFrom = std::max(0, box.top() - y0), rowTo = std::min(H, box.bottom() + 1 - y0);
  const int columnFrom = std::max(0, box.left() - x0), columnTo = std::min(W, box.right() + 1 - x0);
  if (columnTo <= columnFrom) return true;
  const int shift = x0 - box.left();
  for (int r = rowFrom; r < rowTo; ++r) {
    const float* const in = grid.data() + static_cast<std::ptrdiff_t>(r) * stride;
    float sum = 0;
    for (int c = 0; c < columnFrom; ++c) sum += in[c];
    const auto y = static_cast<std::size_t>(y0 + r - box.top());
    float* const out = layer.uncovered.data() + y * boxW;
    WidenCleared(out, layer.inkFrom[y], layer.inkTo[y], columnFrom + shift, columnTo + shift, 1.0f);
    // No coverage leaves a pixel as it was, so every pixel of the row is taken, without
    // a branch.
    for (int c = columnFrom; c < columnTo; ++c) {
      sum += in[c];
      out[c + shift] *= 1 - std::min(std::fabs(sum), 1.0f);
    }
  }
  return true;
}

// ---------------------------------------------------------------- large polygons

// Polygons with more device pixels in their bounding box than this, and no more corners
// than kMostBandedCorners, are filled in bands.
constexpr double kSmallestBanded = 128 * 128;
constexpr int kMostBandedCorners = 64;
// Device rows per band.
constexpr int kBandRows = 32;

// The part of `polygon` on the inner side of one straight border (Sutherland-Hodgman).
template <class Inside, class Cross>
QPolygonF ClipBy(const QPolygonF& polygon, Inside inside, Cross cross) {
  QPolygonF out;
  const qsizetype n = polygon.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % n];
    const bool inA = inside(a);
    if (inA) out << a;
    if (inA != inside(b)) out << cross(a, b);
  }
  return out;
}

// The part of `polygon` inside the rectangle [x0, x1] x [y0, y1]; its own winding is kept,
// so it fills as the polygon does there.
QPolygonF ClipToRect(const QPolygonF& polygon, double x0, double y0, double x1, double y1) {
  const auto atX = [](double x) {
    return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
  };
  const auto atY = [](double y) {
    return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
  };
  QPolygonF q = ClipBy(polygon, [x0](QPointF p) { return p.x() >= x0; }, atX(x0));
  q = ClipBy(q, [x1](QPointF p) { return p.x() <= x1; }, atX(x1));
  q = ClipBy(q, [y0](QPointF p) { return p.y() >= y0; }, atY(y0));
  return ClipBy(q, [y1](QPointF p) { return p.y() <= y1; }, atY(y1));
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
QCache<TextKey, QStaticText>& TextCache() { return ApplicationStore<QCache<TextKey, QStaticText>, kKeptTexts>(); }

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

// ---------------------------------------------------------------- inked texts

// Bytes of text images kept.
constexpr qsizetype kInkedTextBytes = 8 * 1024 * 1024;

// How a text is put down: laid out once and kept (DrawString), or turned about a point
// (a StringShape).
enum class TextKind { LaidOut, Turned };

struct InkedTextKey {
  TextKind kind = TextKind::LaidOut;
  QString text;
  QFont font;
  // The painter's transform without its shift: a scale, and for turned texts a turn.
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
  // The offset of the text's reference point (a laid-out text's top-left, the point a
  // turned text is turned about) from the device pixel grid: a text drawn at the same
  // offset inks the same pixels, shifted.
  double fx = 0, fy = 0;
  QRgb color = 0;
  friend bool operator==(const InkedTextKey&, const InkedTextKey&) = default;
};

size_t qHash(const InkedTextKey& k, size_t seed = 0) {
  return qHashMulti(seed, static_cast<int>(k.kind), k.text, k.font, k.m11, k.m12, k.m21, k.m22, k.fx, k.fy, k.color);
}

// A text's inked pixels, to blend in one go rather than glyph by glyph: their coverage,
// and for painters that cannot take it, the same in the text's colour as a premultiplied
// image, made when first needed. Nothing when the text inks nothing or its glyphs are
// not plain grey coverage (subpixel text), which only the painter can draw.
struct InkedText {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // row by row; empty: nothing kept
  QImage painted;
  QPoint offset;  // of the top-left pixel from the device pixel of the reference point
};

// Puts a text down in the painter's font and pen with its reference point at a point,
// in the drawing's coordinates.
using PutText = std::function<void(QPainter&, QPointF)>;

// Draws the text in white on black with `put`, on an opaque image of the device's
// `scale` as on the device, and reads the coverage back: a glyph blended in white over
// black leaves its coverage in every channel. `box` is where the text reaches from its
// reference point, in device pixels; the image leaves a margin round it for glyphs that
// reach further, and a text that inks the image's border might reach further still and
// is left to the painter.
InkedText Ink(const InkedTextKey& k, double scale, const QRectF& box, const PutText& put) {
  const double em = k.font.pixelSize() > 0 ? k.font.pixelSize() : QFontMetricsF(k.font).height();
  const int margin = static_cast<int>(Trunc(std::ceil(em * scale / 4))) + 2;
  if (!(std::fabs(box.left()) < 8192 && std::fabs(box.top()) < 8192 && std::fabs(box.right()) < 8192 &&
        std::fabs(box.bottom()) < 8192)) {
    return {};
  }
  // The reference point's pixel in the image.
  const int ox = margin + static_cast<int>(Trunc(std::ceil(-box.left())));
  const int oy = margin + static_cast<int>(Trunc(std::ceil(-box.top())));
  QImage scratch(ox + static_cast<int>(Trunc(std::ceil(box.right()))) + margin + 1,
                 oy + static_cast<int>(Trunc(std::ceil(box.bottom()))) + margin + 1, QImage::Format_RGB32);
  if (scratch.isNull()) return {};
  scratch.fill(Qt::black);
  scratch.setDevicePixelRatio(scale);
  {
    QPainter p(&scratch);
    SetUp(p);
    p.setFont(k.font);
    p.setPen(QPen(Qt::white));
    put(p, QPointF(ox + k.fx, oy + k.fy) / scale);
  }
  const int w = scratch.width(), h = scratch.height();
  int left = w, right = 0, top = h, bottom = 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    int from = 0, to = w;
    while (from < w && (row[from] & 0xffffff) == 0) ++from;
    if (from == w) continue;
    while ((row[to - 1] & 0xffffff) == 0) --to;
    for (int x = from; x < to; ++x) {
      const QRgb c = row[x] & 0xffffff;
      if (c != (c & 0xff) * 0x010101u) return {};  // subpixel coverage
    }
    left = std::min(left, from);
    right = std::max(right, to);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right <= left || left == 0 || top == 0 || right == w || bottom == h) return {};
  InkedText inked{right - left, bottom - top, {}, {}, QPoint(left - ox, top - oy)};
  inked.coverage.resize(static_cast<std::size_t>(inked.width) * static_cast<std::size_t>(inked.height));
  for (int y = top; y < bottom; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    std::uint8_t* cover = inked.coverage.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(inked.width);
    for (int x = left; x < right; ++x) cover[x - left] = static_cast<std::uint8_t>(in[x] & 0xff);
  }
  return inked;
}

// The coverage in `color`, premultiplied, as the painter blends a glyph's pixel.
QImage Painted(const InkedText& inked, QRgb color) {
  QImage image(inked.width, inked.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  const QRgb opaque = color | 0xff000000u;
  for (int y = 0; y < inked.height; ++y) {
    const std::uint8_t* cover = inked.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(inked.width);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < inked.width; ++x) out[x] = ScaledPixel(opaque, cover[x]);
  }
  return image;
}

QCache<InkedTextKey, InkedText>& InkedTextCache() {
  return ApplicationStore<QCache<InkedTextKey, InkedText>, kInkedTextBytes>();
}

// The kept inked text of `k`, inked by `ink` when not kept yet.
InkedText* KeptInkedText(const InkedTextKey& k, const std::function<InkedText()>& ink) {
  QCache<InkedTextKey, InkedText>& cache = InkedTextCache();
  if (InkedText* kept = cache.object(k)) return kept;
  auto inked = std::make_unique<InkedText>(ink());
  // The painted image, when made, is at most four times the coverage.
  const qsizetype bytes = 5 * static_cast<qsizetype>(inked->coverage.size()) + 64;
  InkedText* kept = inked.get();
  return cache.insert(k, inked.release(), bytes) ? kept : nullptr;
}

// A widget that paints one line of text in white, to see how painters on widgets ink it.
class TextProbe : public QWidget {
 public:
  QFont textFont;
  QString text;
  QPointF at;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    SetUp(p);
    p.setFont(textFont);
    p.setPen(QPen(Qt::white));
    p.drawText(at, text);
  }
};

// Whether painters on widgets ink `font`'s glyphs at `scale` as painters on images do,
// which kept text images need; not so where the platform gives widgets subpixel glyphs.
// Found once per font and scale by drawing a sample both ways.
bool WidgetsInkAsImages(const QFont& font, double scale) {
  QHash<TextKey, bool>& known = ApplicationStore<QHash<TextKey, bool>>();
  const TextKey key{QString(), font, scale};
  if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
  TextProbe probe;
  probe.textFont = font;
  probe.text = QStringLiteral("Ag 0.5 km");
  const QFontMetricsF metrics(font);
  probe.at = QPointF(2.3, 2.6 + metrics.ascent());
  probe.resize(static_cast<int>(Trunc(std::ceil(metrics.horizontalAdvance(probe.text)))) + 6,
               static_cast<int>(Trunc(std::ceil(metrics.height()))) + 6);
  const auto blank = [&] {
    QImage image((probe.size() * scale).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(scale);
    return image;
  };
  QImage onWidget = blank();
  probe.render(&onWidget, QPoint(), QRegion(), QWidget::RenderFlags());
  QImage onImage = blank();
  {
    QPainter p(&onImage);
    SetUp(p);
    p.setFont(font);
    p.setPen(QPen(Qt::white));
    p.drawText(probe.at, probe.text);
  }
  const bool same = onWidget == onImage && onImage != blank();
  if (known.size() > 256) known.clear();
  known.insert(key, same);
  return same;
}

// Fonts with their ascent, kept per family, size, weight and slant.
struct KeptFont {
  QFont font;
  double ascent = 0;
  QFont base;  // the application's font it was made from
};

const KeptFont& FontFor(const QString& family, double size, bool bold, bool italic) {
  QHash<QString, KeptFont>& fonts = ApplicationStore<QHash<QString, KeptFont>>();
  const QString key = family + QLatin1Char('\0') + QString::number(size, 'g', 17) + QLatin1Char(bold ? 'b' : '-') +
                      QLatin1Char(italic ? 'i' : '-');
  auto it = fonts.find(key);
  if (it != fonts.end() && !(it->base == QGuiApplication::font())) {
    fonts.erase(it);
    it = fonts.end();
  }
  if (it == fonts.end()) {
    if (fonts.size() > 256) fonts.clear();
    KeptFont kept{MakeFont(family, size, bold, italic), 0, QGuiApplication::font()};
    kept.ascent = QFontMetricsF(kept.font).ascent();
    it = fonts.insert(key, kept);
  }
  return *it;
}

// Whether the painter can take kept text images in `font`: it blends plainly, maps the
// drawing onto device pixels by a plain scale and shift, and inks glyphs as on images.
bool TakesInkedText(QPainter& p, const QFont& font) {
  const double scale = PlainScale(p);
  if (!(scale > 0) || !p.device()) return false;
  return p.device()->devType() != QInternal::Widget || WidgetsInkAsImages(font, scale);
}

// The image that the painter draws straight onto, with nothing clipped, when it is one
// whose pixels kept text coverage can be blended into as the painter blends glyphs.
QImage* DirectTarget(QPainter& p) {
  QRegion clip;
  QImage* const image = ImageDrawnInto(p, clip);
  const bool whole = image && p.device() && p.device()->devType() == QInternal::Image && clip == QRegion(image->rect());
  return whole ? image : nullptr;
}

// Blends n pixels of `opaque` colour with coverages `cover` into `out`, a glyph's way:
// s = color x a, then s + d (255 - a) at each pixel, each product rounded as ScaledPixel
// rounds it. No channel's sum passes 255, so four pixels at a time in 16-bit lanes give
// the very same pixels. Without branches, a clear pixel keeps its value and a covered
// one takes the colour (the scaling is exact at 0 and 255); most of a text's box is
// clear, and four clear pixels are passed over at once.
void BlendGlyphRow(QRgb* out, const std::uint8_t* cover, int n, QRgb opaque) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i color = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(opaque)), zero);
  // Each channel v times m, rounded: (t + (t >> 8) + 0x80) >> 8 with t = v m.
  const auto scaled = [half](__m128i v, __m128i m) {
    const __m128i t = _mm_mullo_epi16(v, m);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
  };
  for (; x + 4 <= n; x += 4) {
    std::uint32_t four;
    std::memcpy(&four, cover + x, sizeof four);
    if (four == 0) continue;
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in its four channels
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i low =
        _mm_add_epi16(scaled(color, aLow), scaled(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)));
    const __m128i high =
        _mm_add_epi16(scaled(color, aHigh), scaled(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < n; ++x) {
    const unsigned a = cover[x];
    out[x] = ScaledPixel(opaque, a) + ScaledPixel(out[x], 255 - a);
  }
}

// Blends `inked` in `color` with its top-left pixel at device pixel `at` of `target`, a
// glyph's way: s = color x a, then s + d (255 - alpha of s) at each pixel of coverage a.
// The painter writes into the image's pixels in place, so these are written in place
// too.
void BlendCoverage(QImage& target, const InkedText& inked, QRgb color, QPoint at) {
  const QRect rows = QRect(at, QSize(inked.width, inked.height)) & target.rect();
  if (rows.isEmpty()) return;
  const QRgb opaque = color | 0xff000000u;
  // The text's pixels are seldom in the cache by now: all of them are asked for at
  // once, so that they arrive together rather than one after another.
  for (int y = rows.top(); y <= rows.bottom(); ++y) {
    const auto* line = reinterpret_cast<const char*>(target.constScanLine(y) + 4 * rows.left());
    for (int b = 0; b < 4 * rows.width(); b += 64) __builtin_prefetch(line + b, 1);
    __builtin_prefetch(line + 4 * rows.width() - 1, 1);
  }
  for (int y = rows.top(); y <= rows.bottom(); ++y) {
    const std::uint8_t* cover = inked.coverage.data() +
                                static_cast<std::size_t>(y - at.y()) * static_cast<std::size_t>(inked.width) +
                                static_cast<std::size_t>(rows.left() - at.x());
    auto* out = reinterpret_cast<QRgb*>(const_cast<uchar*>(target.constScanLine(y))) + rows.left();
    BlendGlyphRow(out, cover, rows.width(), opaque);
  }
}

// Blends `inked` in `color` with its reference point's pixel at device pixel (ix, iy):
// straight into an image that allows it, at any scale, which spares the painter's
// setting up of an image for each small text; else drawn as the painted image in device
// pixels (less the device's own shift), so that it lands without resampling.
void Blend(QPainter& p, InkedText& inked, QRgb color, double ix, double iy) {
  const QTransform toDevice = p.deviceTransform();
  const double scale = toDevice.m11();
  if (QImage* target = DirectTarget(p)) {
    BlendCoverage(*target, inked, color,
                  QPoint(TruncInt(ix) + inked.offset.x(), TruncInt(iy) + inked.offset.y()));
    return;
  }
  if (inked.painted.isNull()) inked.painted = Painted(inked, color);
  const QPointF at(ix + inked.offset.x() - toDevice.dx(), iy + inked.offset.y() - toDevice.dy());
  if (scale == 1) {
    p.drawImage(at, inked.painted);
    return;
  }
  p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  p.drawImage(at, inked.painted);
  p.setWorldTransform(QTransform());
}

// A text's advance in a font, kept.
double KeptAdvance(const QString& text, const QFont& font) {
  QHash<TextKey, double>& advances = ApplicationStore<QHash<TextKey, double>>();
  const TextKey key{text, font, 0};
  if (const auto it = advances.constFind(key); it != advances.constEnd()) return *it;
  if (advances.size() > 1024) advances.clear();
  return *advances.insert(key, QFontMetricsF(font).horizontalAdvance(text));
}

// A StringShape as DrawStringShape draws it, blended from a kept image; false when the
// painter cannot take one, and the shape is left to DrawStringShape.
bool DrawTurnedText(QPainter& p, const StringShape& s, double x, double y) {
  const QColor color = ToQColor(s.FillColor);
  if (!std::isfinite(s.Rotation) || color.alpha() != 255) return false;
  const KeptFont& kept = FontFor(s.TextFont, s.TextSize, s.Bold, false);
  if (!TakesInkedText(p, kept.font)) return false;
  const double half = KeptAdvance(s.Text, kept.font) / 2;
  const double degrees = s.Rotation * 180 / std::numbers::pi;
  const QTransform& toDevice = p.deviceTransform();
  const double scale = toDevice.m11();
  const QPointF at = toDevice.map(QPointF(x, y));
  if (!(std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6)) return false;
  const double ix = std::floor(at.x());
  const double iy = std::floor(at.y());
  const QTransform linear = QTransform().rotate(degrees) * QTransform::fromScale(scale, scale);
  const InkedTextKey key{TextKind::Turned, s.Text, kept.font, linear.m11(), linear.m12(), linear.m21(), linear.m22(),
                         at.x() - ix, at.y() - iy, color.rgb()};
  InkedText* inked = KeptInkedText(key, [&] {
    const QFontMetricsF metrics(kept.font);
    const QRectF box = linear.mapRect(QRectF(-half, -metrics.ascent(), 2 * half, metrics.height()));
    return Ink(key, scale, box, [&](QPainter& q, QPointF centre) {
      q.translate(centre);
      q.rotate(degrees);
      q.drawText(QPointF(-half, 0), s.Text);
    });
  });
  if (!inked || inked->coverage.empty()) return false;
  Blend(p, *inked, key.color, ix, iy);
  return true;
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
  stamps_.clear();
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
    stamps_.clear();
    return nullptr;
  }
  if (!lines_.empty()) FlushLines();
  if (!stamps_.empty()) FlushStamps();
  if (plain_) Forget();
  return p;
}

void PainterGraphics::FlushLines() {
  QPainter* p = Active();
  if (p && !lines_.empty() && !DrawKeptLines(*p) && !LayLines(*p)) {
    UseStrokePen(*p, linesColor_, linesWidth_);
    StrokeLines(*p, lines_, linesWidth_);
  }
  lines_.clear();
}

// The painter's plain scale (PlainScale) when the pending lines, at least `fewest` of
// them, may be drawn here rather than stroked by the painter: on the application's
// thread, antialiased. 0 otherwise.
double PainterGraphics::ScaleForOwnLines(const QPainter& p, std::size_t fewest) const {
  if (lines_.size() < fewest || !OnApplicationThread() || !p.testRenderHint(QPainter::Antialiasing)) return 0;
  return PlainScale(p);
}

// A long run of level and upright lines is blended from its kept picture.
bool PainterGraphics::DrawKeptLines(QPainter& p) {
  const double scale = ScaleForOwnLines(p, kFewestKeptLines);
  if (!(scale > 0)) return false;
  const QTransform toDevice = p.deviceTransform();
  // Lines of no length are left to the painter: Qt places their squares by its own
  // rounding, which a picture drawn elsewhere need not repeat.
  for (const QLineF& l : lines_) {
    if ((l.x1() == l.x2()) == (l.y1() == l.y2())) return false;
  }
  const KeptLines* kept = KeptLinesFor(linesColor_, linesWidth_, toDevice, lines_);
  if (!kept) return false;
  p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  for (const auto& [at, band] : kept->bands) p.drawImage(QPointF(at.x() - toDevice.dx(), at.y() - toDevice.dy()), band);
  p.setWorldTransform(QTransform());
  return true;
}

// A long run of short wide lines (a curve drawn in small steps) costs Qt a stroke each;
// their exact coverage is laid into a layer here instead, combined as blending them one
// by one would leave it, and blended once.
bool PainterGraphics::LayLines(QPainter& p) {
  const double scale = ScaleForOwnLines(p, kFewestLaidLines);
  if (!(scale > 0)) return false;
  const QTransform toDevice = p.deviceTransform();
  const double width = linesWidth_ * scale;
  if (!(width >= kNarrowestLaidPen && width <= kWidestLaidPen)) return false;
  // Lines of no length are left to the painter, which draws their squares its own way.
  double lineBoxes = 0;
  QRectF box;
  for (const QLineF& l : lines_) {
    if (l.p1() == l.p2()) return false;
    // The rectangle reaches at most width / sqrt(2) past each end, either way.
    const double w = std::fabs(l.dx()) * scale + 1.5 * width + 2;
    const double h = std::fabs(l.dy()) * scale + 1.5 * width + 2;
    if (!(w < kLaidLineSpan - 2 && h < kLaidLineSpan - 2)) return false;
    lineBoxes += w * h;
    box |= QRectF(l.p1(), l.p2()).normalized();
  }
  const QRectF device = toDevice.mapRect(box).adjusted(-width - 1, -width - 1, width + 1, width + 1);
  if (!(device.width() * device.height() <= std::min(kLaidBoxPerLineBoxes * lineBoxes, kLargestLaidLayer)) ||
      !(std::fabs(device.left()) < 1e6 && std::fabs(device.right()) < 1e6 && std::fabs(device.top()) < 1e6 &&
        std::fabs(device.bottom()) < 1e6)) {
    return false;
  }
  const QRect at(QPoint(FloorInt(device.left()), FloorInt(device.top())),
                 QPoint(CeilInt(device.right()) - 1, CeilInt(device.bottom()) - 1));
  const auto W = static_cast<std::size_t>(at.width());
  const auto H = static_cast<std::size_t>(at.height());
  // Each row is cleared only where lines reach it, [inkFrom, inkTo), and only that much
  // of its coverage is worked out and read.
  const auto prepare = [W, H](LineLayer& l) {
    if (l.coverage.size() < W * H) l.coverage.resize(W * H);
    if (l.uncovered.size() < W * H) l.uncovered.resize(W * H);
    l.inkFrom.assign(H, static_cast<int>(W));
    l.inkTo.assign(H, 0);
  };
  const auto lay = [&](LineLayer& into, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const QLineF& l = lines_[i];
      LayLine(into, at, static_cast<float>(l.x1() * scale + toDevice.dx()),
              static_cast<float>(l.y1() * scale + toDevice.dy()), static_cast<float>(l.x2() * scale + toDevice.dx()),
              static_cast<float>(l.y2() * scale + toDevice.dy()), static_cast<float>(width));
    }
  };
  LineLayer& layer = ApplicationStore<LineLayer>();
  prepare(layer);
  layer.runs.assign(H * detail::StampLayer::kRuns, {});
  layer.runCount.assign(H, 0);
  // A long run is shared with a worker, when one is free: it lays the first half into a
  // layer of its own, whose uncovered parts then multiply this one's.
  const std::size_t n = lines_.size();
  LineLayer& other = ApplicationStore<SharedLineLayer>();
  QSemaphore done;
  bool shared = false;
  if (n >= kFewestSharedLaidLines) {
    prepare(other);
    shared = QThreadPool::globalInstance()->tryStart([&] {
      lay(other, 0, n / 2);
      done.release();
    });
  }
  lay(layer, shared ? n / 2 : 0, n);
  if (shared) {
    done.acquire();
    for (std::size_t y = 0; y < H; ++y) {
      const int from = other.inkFrom[y], to = other.inkTo[y];
      if (to <= from) continue;
      float* const row = layer.uncovered.data() + y * W;
      WidenCleared(row, layer.inkFrom[y], layer.inkTo[y], from, to, 1.0f);
      const float* const in = other.uncovered.data() + y * W;
      for (int x = from; x < to; ++x) row[x] *= in[x];
    }
  }
  for (std::size_t y = 0; y < H; ++y) {
    const float* const uncovered = layer.uncovered.data() + y * W;
    std::uint8_t* const coverage = layer.coverage.data() + y * W;
    for (int x = layer.inkFrom[y]; x < layer.inkTo[y]; ++x) {
      coverage[x] = static_cast<std::uint8_t>(TruncInt((1 - uncovered[x]) * 255 + 0.5f));
    }
  }
  const LayerPlace place{at, linesColor_, scale, QPointF(toDevice.dx(), toDevice.dy())};
  if (!BlendLayerIntoImage(p, layer, place)) BlendLayerAsImages(p, layer, place);
  return true;
}

// The pending ovals, all of one colour, become one layer of coverage that is blended
// once. Stacking ovals of one opaque colour leaves at each pixel the colour over the
// background with the combined coverage 1 - (1 - a1)(1 - a2)..., whatever their order:
// a pixel that any of them covers fully is simply the colour, and only the others need
// their coverages combined.
void PainterGraphics::FlushStamps() {
  QPainter* p = Active();
  if (!p || stamps_.empty() || stampsBox_.isEmpty()) {
    stamps_.clear();
    return;
  }
  double inked = 0;
  for (const PendingStamp& s : stamps_) inked += static_cast<double>(s.mask->width) * s.mask->height;
  if (static_cast<double>(stampsBox_.width()) * stampsBox_.height() > 3 * inked) {
    // Ovals far apart (molecules): each blended on its own, from a kept painted image.
    // Drawing coordinates become device pixels (less the device's own shift), so images
    // land on whole pixels without resampling.
    p->setWorldTransform(QTransform::fromScale(1 / stampsScale_, 1 / stampsScale_));
    for (const PendingStamp& s : stamps_) {
      if (const QImage* image = PaintedOval(s.key, *s.mask, stampsColor_)) {
        p->drawImage(QPointF(s.x - stampsShift_.x(), s.y - stampsShift_.y()), *image);
      }
    }
    p->setWorldTransform(QTransform());
    stamps_.clear();
    return;
  }
  detail::StampLayer& layer = LayStamps();
  const LayerPlace at{stampsBox_, stampsColor_, stampsScale_, stampsShift_};
  if (!BlendLayerIntoImage(*p, layer, at)) BlendLayerAsImages(*p, layer, at);
  stamps_.clear();
}

// Adds the fully covered run [from, to) to layer row y's runs, which stay in order and
// apart: a run that touches others joins them, and one that finds the row full is left
// out (its pixels are then combined like any other). Runs only grow, so a pixel once in
// one stays in one.
void detail::StampLayer::AddRun(std::size_t y, int from, int to) {
  Run* const row = runs.data() + y * kRuns;
  std::uint8_t& n = runCount[y];
  int i = 0;
  while (i < n && row[i].to < from) ++i;
  int j = i;
  while (j < n && row[j].from <= to) ++j;
  if (j > i) {
    row[i].from = std::min(row[i].from, from);
    row[i].to = std::max(row[j - 1].to, to);
    std::copy(row + j, row + n, row + i + 1);
    n = static_cast<std::uint8_t>(n - (j - i - 1));
  } else if (n < kRuns) {
    std::copy_backward(row + i, row + n, row + n + 1);
    row[i] = {from, to};
    ++n;
  }
}

// Lays the pending ovals into the application's layer: each row's fully covered runs,
// its inked pixels and, outside the runs, the coverages combined. The coverage means
// nothing inside the runs, and outside the inked pixels it is left as it was.
detail::StampLayer& PainterGraphics::LayStamps() {
  using Run = detail::StampLayer::Run;
  constexpr int kRuns = detail::StampLayer::kRuns;
  detail::StampLayer& layer = ApplicationStore<detail::StampLayer>();
  const auto W = static_cast<std::size_t>(stampsBox_.width());
  const auto H = static_cast<std::size_t>(stampsBox_.height());
  if (layer.coverage.size() < W * H) layer.coverage.resize(W * H);
  if (layer.runs.size() < H * kRuns) layer.runs.resize(H * kRuns);
  layer.runCount.assign(H, 0);
  layer.inkFrom.assign(H, static_cast<int>(W));
  layer.inkTo.assign(H, 0);
  std::uint8_t* const coverage = layer.coverage.data();
  Run* const allRuns = layer.runs.data();
  std::uint8_t* const counts = layer.runCount.data();
  int* const inkFrom = layer.inkFrom.data();
  int* const inkTo = layer.inkTo.data();
  const auto clear = [&](std::size_t y, int from, int to) {
    WidenCleared(coverage + y * W, inkFrom[y], inkTo[y], from, to, std::uint8_t{0});
  };

  const int boxLeft = stampsBox_.left();
  const int boxTop = stampsBox_.top();

  // The covered runs.
  for (const PendingStamp& st : stamps_) {
    const OvalMask& m = *st.mask;
    const OvalMask::Row* const rows = m.rows.data();
    const int left = st.x - boxLeft;
    const auto top = static_cast<std::size_t>(st.y - boxTop);
    for (std::size_t r = m.firstSolid; r < m.lastSolid; ++r) {
      const std::size_t y = top + r;
      const int from = left + rows[r].solidFrom;
      const int to = left + rows[r].solidTo;
      Run& first = allRuns[y * kRuns];
      if (counts[y] == 1 && from <= first.to && first.from <= to) {
        // Mostly the new run joins the row's only one.
        first.from = std::min(first.from, from);
        first.to = std::max(first.to, to);
      } else if (to > from) {
        layer.AddRun(y, from, to);
      }
    }
  }

  // Every inked pixel outside the runs: the coverages combined, whatever their order.
  // Meanwhile [inkFrom, inkTo) holds the pixels of the row cleared so far.
  for (const PendingStamp& st : stamps_) {
    const OvalMask& m = *st.mask;
    const OvalMask::Row* const rows = m.rows.data();
    const std::uint8_t* const maskCoverage = m.coverage.data();
    const auto maskWidth = static_cast<std::size_t>(m.width);
    const std::size_t firstInked = m.firstInked, lastInked = m.lastInked;
    const int left = st.x - boxLeft;
    const auto top = static_cast<std::size_t>(st.y - boxTop);
    for (std::size_t r = firstInked; r < lastInked; ++r) {
      const std::size_t y = top + r;
      int from = left + rows[r].from;
      const int end = left + rows[r].to;
      const Run* const runs = allRuns + y * kRuns;
      const int n = counts[y];
      if (n == 1 && runs[0].from <= from && end <= runs[0].to) continue;  // mostly so
      clear(y, from, end);
      std::uint8_t* const out = coverage + y * W;
      const std::uint8_t* const in = maskCoverage + r * maskWidth;
      const auto combine = [out, in, left](int x0, int x1) {
        for (int x = x0; x < x1; ++x) out[x] = CoverageOver(out[x], in[x - left]);
      };
      // The stretches before, between and after the runs, each empty when the oval's row
      // does not reach it.
      for (int k = 0; k < n; ++k) {
        combine(from, std::min(end, runs[k].from));
        from = std::max(from, runs[k].to);
      }
      combine(from, end);
    }
  }

  // The inked pixels reach over the runs too; those not yet cleared are cleared.
  for (std::size_t y = 0; y < H; ++y) {
    const int n = counts[y];
    if (n > 0) clear(y, allRuns[y * kRuns].from, allRuns[y * kRuns + static_cast<std::size_t>(n) - 1].to);
  }
  return layer;
}

// Blends the layer straight into the image the painter draws on, when it is one of
// 32-bit pixels clipped by no more than the system's clip: as a premultiplied image of
// the layer blended over it would, and the covered runs simply filled. Returns false,
// having drawn nothing, otherwise.
bool PainterGraphics::BlendLayerIntoImage(QPainter& p, const detail::StampLayer& layer, const LayerPlace& at) {
  QRegion clip;
  QImage* const target = ImageDrawnInto(p, clip);
  if (!target) return false;
  const QImage& image = *target;
  // The painter draws into the image's own pixels, so they are written as it writes them.
  auto* const bits = const_cast<uchar*>(image.constBits());
  const qsizetype stride = image.bytesPerLine();

  const std::array<QRgb, 256> painted = PaintedByCoverage(at.color);
  const QRgb solid = painted[255];
  const auto W = static_cast<std::size_t>(at.box.width());
  const int left = at.box.left();
  const int top = at.box.top();
  for (const QRect& r : clip) {
    const int y0 = std::max(r.top(), top) - top;
    const int y1 = std::min(r.bottom() + 1, at.box.bottom() + 1) - top;
    for (int y = y0; y < y1; ++y) {
      const auto yi = static_cast<std::size_t>(y);
      const int x0 = std::max(layer.inkFrom[yi], r.left() - left);
      const int x1 = std::min(layer.inkTo[yi], r.right() + 1 - left);
      if (x1 <= x0) continue;
      // Layer column x is the image's column left + x.
      QRgb* const out = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(top + y) * stride) + left + x0;
      const std::uint8_t* const in = layer.coverage.data() + yi * W + x0;
      const auto blend = [out, in, x0, &painted, solid](int from, int to) {
        for (int x = from - x0; x < to - x0; ++x) {
          const unsigned a = in[x];
          if (a == 255) {
            out[x] = solid;
          } else if (a != 0) {
            out[x] = painted[a] + ScaledPixel(out[x], 255 - a);
          }
        }
      };
      int x = x0;
      const detail::StampLayer::Run* const runs = layer.runs.data() + yi * detail::StampLayer::kRuns;
      for (int k = 0; k < layer.runCount[yi] && x < x1; ++k) {
        if (runs[k].to <= x) continue;
        if (runs[k].from >= x1) break;
        blend(x, runs[k].from);
        const int from = std::max(x, runs[k].from);
        const int to = std::min(runs[k].to, x1);
        FillPixels(out + (from - x0), to - from, solid);
        x = to;
      }
      blend(x, x1);
    }
  }
  return true;
}

// Blends the layer through the painter, as premultiplied images in bands of rows, each
// as wide as its inked pixels, so that a slanting cloud does not blend the empty corners
// of its box.
void PainterGraphics::BlendLayerAsImages(QPainter& p, detail::StampLayer& layer, const LayerPlace& at) {
  const auto W = static_cast<std::size_t>(at.box.width());
  const int H = at.box.height();
  for (int y = 0; y < H; ++y) {
    const auto yi = static_cast<std::size_t>(y);
    const detail::StampLayer::Run* const runs = layer.runs.data() + yi * detail::StampLayer::kRuns;
    std::uint8_t* const row = layer.coverage.data() + yi * W;
    for (int k = 0; k < layer.runCount[yi]; ++k) {
      std::fill(row + runs[k].from, row + runs[k].to, std::uint8_t{255});
    }
  }
  const std::array<QRgb, 256> painted = PaintedByCoverage(at.color);
  // Drawing coordinates become device pixels (less the device's own shift), so images
  // land on whole pixels without resampling.
  p.setWorldTransform(QTransform::fromScale(1 / at.scale, 1 / at.scale));
  constexpr int kBand = 16;
  for (int y0 = 0; y0 < H; y0 += kBand) {
    const int y1 = std::min(H, y0 + kBand);
    int bx0 = static_cast<int>(W), bx1 = 0;
    for (int y = y0; y < y1; ++y) {
      const auto yi = static_cast<std::size_t>(y);
      if (layer.inkTo[yi] <= layer.inkFrom[yi]) continue;
      bx0 = std::min(bx0, layer.inkFrom[yi]);
      bx1 = std::max(bx1, layer.inkTo[yi]);
    }
    if (bx1 <= bx0) continue;
    QImage band(bx1 - bx0, y1 - y0, QImage::Format_ARGB32_Premultiplied);
    if (band.isNull()) continue;
    for (int y = y0; y < y1; ++y) {
      const auto yi = static_cast<std::size_t>(y);
      auto* row = reinterpret_cast<QRgb*>(band.scanLine(y - y0));
      // Pixels outside the row's inked ones are left clear.
      std::fill(row, row + (bx1 - bx0), QRgb{0});
      const std::uint8_t* in = layer.coverage.data() + yi * W;
      for (int x = layer.inkFrom[yi]; x < layer.inkTo[yi]; ++x) row[x - bx0] = painted[in[x]];
    }
    p.drawImage(QPointF(at.box.left() + bx0 - at.shift.x(), at.box.top() + y0 - at.shift.y()), band);
  }
  p.setWorldTransform(QTransform());
}

void PainterGraphics::UseStrokePen(QPainter& p, QRgb color, double width) {
  if (pen_ == PenKind::Stroke && penColor_ == color && penWidth_ == width) return;
  p.setPen(StrokePen(color, width));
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
    if (!plain_ && OnApplicationThread()) {
      const KeptFont& kept = FontFor(TextFont, TextSize, Bold, Italic);
      font_ = kept.font;
      fontAscent_ = kept.ascent;
    } else {
      font_ = MakeFont(TextFont, TextSize, Bold, Italic);
      fontAscent_ = -1;
    }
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
  if (!stamps_.empty()) FlushStamps();
  if (!lines_.empty() && (linesColor_ != color || linesWidth_ != pen)) FlushLines();
  if (!Active()) return;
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

// Stamps the oval from a kept mask when the painter maps the drawing onto device pixels
// by a plain scale and shift, and the oval is small enough to keep.
bool PainterGraphics::StampOval(QPainter& p, double x, double y, double w, double h) {
  // Ovals waiting were stamped on the application's thread, as this one is then too.
  const double scale = PlainScale(p);
  if (!(w > 0 && h > 0) || (stamps_.empty() && !OnApplicationThread()) || !(scale > 0)) return false;
  const QTransform& toDevice = p.deviceTransform();
  OvalKey key{w * scale, h * scale, scale, 0, 0};
  if (!(key.w <= kLargestStamp && key.h <= kLargestStamp)) return false;
  const double dx = x * scale + toDevice.dx();
  const double dy = y * scale + toDevice.dy();
  if (!(std::fabs(dx) < 1e6 && std::fabs(dy) < 1e6)) return false;
  // The oval's place to the nearest step of the grid's fraction, split into whole device
  // pixels and the steps beyond them (0 .. kGridSteps - 1).
  const Integer stepsX = Trunc(std::floor(dx * kGridSteps + 0.5));
  const Integer stepsY = Trunc(std::floor(dy * kGridSteps + 0.5));
  key.fx = static_cast<int>(stepsX & (kGridSteps - 1));
  key.fy = static_cast<int>(stepsY & (kGridSteps - 1));
  const auto ix = static_cast<int>((stepsX - key.fx) / kGridSteps);
  const auto iy = static_cast<int>((stepsY - key.fy) / kGridSteps);
  // The masks of the size last stamped are at hand by offset, so that ovals of one size
  // in a row look each mask up in the cache once.
  static_assert(std::tuple_size_v<decltype(recentMasks_)> == kGridSteps * kGridSteps);
  if (!(key.w == recentKey_.w && key.h == recentKey_.h && key.scale == recentKey_.scale)) {
    recentMasks_.fill(nullptr);
    recentKey_ = key;
  }
  std::shared_ptr<const detail::OvalMask>& recent = recentMasks_[static_cast<std::size_t>(key.fy * kGridSteps + key.fx)];
  if (!recent) recent = KeptOval(key);
  MaskPointer mask = recent;
  if (!mask) return false;

  const QRgb color = qRgb(ForeColor.r, ForeColor.g, ForeColor.b);
  const QPointF shift(toDevice.dx(), toDevice.dy());
  if (!stamps_.empty() && (stampsColor_ != color || stampsScale_ != scale || stampsShift_ != shift)) FlushStamps();
  const QRect rect(ix, iy, mask->width, mask->height);
  if (stamps_.empty()) {
    stampsColor_ = color;
    stampsScale_ = scale;
    stampsShift_ = shift;
    stampsBox_ = rect;
  } else {
    stampsBox_ |= rect;
  }
  stamps_.push_back({std::move(mask), key, rect.left(), rect.top()});
  return true;
}

void PainterGraphics::FillPolygon(const std::vector<double>& xy) {
  QPolygonF polygon;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (!Finite({xy[i], xy[i + 1]})) return;
    polygon << QPointF(xy[i], xy[i + 1]);
  }
  if (polygon.size() < 3) return;
  QPainter* p = Filling();
  if (!p) return;
  if (!plain_ && FillPolygonInBands(*p, polygon)) return;
  p->drawPolygon(polygon, Qt::WindingFill);
}

// Antialiased filling costs in proportion to the area, so a large polygon is cut into
// bands of device rows: in each band, the stretches its edges cross are filled
// antialiased as the polygon clipped to them (clipped along whole device pixels, which
// leaves their coverage as it was), and the whole pixels between them that lie inside
// are filled plainly.
bool PainterGraphics::FillPolygonInBands(QPainter& p, const QPolygonF& polygon) {
  if (polygon.size() > kMostBandedCorners || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
      p.opacity() != 1 || !p.worldTransform().isIdentity()) {
    return false;
  }
  const QTransform toDevice = p.deviceTransform();
  if (toDevice.type() > QTransform::TxScale) return false;
  const QPolygonF d = toDevice.map(polygon);
  const QRectF box = d.boundingRect();
  if (!(box.width() * box.height() > kSmallestBanded) || !(std::fabs(box.left()) < 1e6 && std::fabs(box.right()) < 1e6 &&
                                                           std::fabs(box.top()) < 1e6 && std::fabs(box.bottom()) < 1e6)) {
    return false;
  }
  p.setWorldTransform(toDevice.inverted());
  const int top = static_cast<int>(Trunc(std::floor(box.top())));
  const int bottom = static_cast<int>(Trunc(std::ceil(box.bottom())));
  std::vector<std::pair<int, int>> zones;  // device columns [from, to) that edges cross
  for (int y0 = top; y0 < bottom; y0 += kBandRows) {
    const int y1 = std::min(bottom, y0 + kBandRows);
    zones.clear();
    for (qsizetype i = 0; i < d.size(); ++i) {
      const QPointF a = d[i];
      const QPointF b = d[(i + 1) % d.size()];
      const double lo = std::max<double>(y0, std::min(a.y(), b.y()));
      const double hi = std::min<double>(y1, std::max(a.y(), b.y()));
      if (lo > hi) continue;
      double xa = a.x(), xb = b.x();
      if (a.y() != b.y()) {
        xa = a.x() + (b.x() - a.x()) * (lo - a.y()) / (b.y() - a.y());
        xb = a.x() + (b.x() - a.x()) * (hi - a.y()) / (b.y() - a.y());
      }
      zones.emplace_back(static_cast<int>(Trunc(std::floor(std::min(xa, xb)))) - 1,
                         static_cast<int>(Trunc(std::ceil(std::max(xa, xb)))) + 1);
    }
    std::sort(zones.begin(), zones.end());
    int merged = 0;
    for (std::size_t k = 1; k < zones.size(); ++k) {
      auto& last = zones[static_cast<std::size_t>(merged)];
      if (zones[k].first <= last.second) {
        last.second = std::max(last.second, zones[k].second);
      } else {
        zones[static_cast<std::size_t>(++merged)] = zones[k];
      }
    }
    if (!zones.empty()) zones.resize(static_cast<std::size_t>(merged) + 1);
    for (std::size_t k = 0; k < zones.size(); ++k) {
      const QPolygonF part = ClipToRect(d, zones[k].first, y0, zones[k].second, y1);
      if (part.size() >= 3) p.drawPolygon(part, Qt::WindingFill);
      if (k + 1 == zones.size()) break;
      const int gapFrom = zones[k].second;
      const int gapTo = zones[k + 1].first;
      if (d.containsPoint(QPointF((gapFrom + gapTo) / 2.0, (y0 + y1) / 2.0), Qt::WindingFill)) {
        p.drawRect(QRect(gapFrom, y0, gapTo - gapFrom, y1 - y0));
      }
    }
  }
  p.setWorldTransform(QTransform());
  return true;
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
  const QPointF topLeft(x, y - fontAscent_);
  if (DrawInkedText(*p, text, topLeft)) return;
  p->drawStaticText(topLeft, KeptText(text, font_, device.m11()));
}

// Blends the text's kept inked pixels where the painter would ink them.
bool PainterGraphics::DrawInkedText(QPainter& p, const QString& text, QPointF topLeft) {
  if (!TakesInkedText(p, font_)) return false;
  const QTransform& toDevice = p.deviceTransform();
  const double scale = toDevice.m11();
  const QPointF at = toDevice.map(topLeft);
  if (!(std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6)) return false;
  const double ix = std::floor(at.x());
  const double iy = std::floor(at.y());
  const InkedTextKey key{TextKind::LaidOut, text, font_, scale, 0, 0, scale, at.x() - ix, at.y() - iy,
                         ToQColor(ForeColor).rgb()};
  InkedText* inked = KeptInkedText(key, [&] {
    const QStaticText& laidOut = KeptText(text, font_, scale);
    return Ink(key, scale, QRectF(QPointF(0, 0), laidOut.size() * scale),
               [&](QPainter& q, QPointF corner) { q.drawStaticText(corner, laidOut); });
  });
  if (!inked || inked->coverage.empty()) return false;
  Blend(p, *inked, key.color, ix, iy);
  return true;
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
    if (plain_ || !OnApplicationThread() || !DrawTurnedText(*p, *s, x, y)) DrawStringShape(*p, *s, x, y);
  } else if (const auto* a = dynamic_cast<const ArcShape*>(&shape)) {
    DrawArcShape(*p, *a, x, y);
  }
}

}  // namespace orsolan
