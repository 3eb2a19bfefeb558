#include "platform/raster/KeptTexts.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/Fonts.h"
#include "platform/QtColor.h"
#include "platform/Shapes.h"
#include "platform/raster/Blend.h"
#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// The texts drawn lately.
struct TextsSeen : SeenLately {
  TextsSeen() : SeenLately(kTextsSeenBytes) {}
};

struct TextKey {
  QString text;
  QFont font;
  double scale = 1;
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

std::size_t qHash(const TextKey& k, std::size_t seed = 0) { return qHashMulti(seed, k.text, k.font, k.scale); }

// What a kept entry of a text costs, roughly: its characters, and per character what its
// layout or image holds.
qsizetype TextBytes(const QString& text, qsizetype perCharacter) { return 128 + perCharacter * text.size(); }

// The laid-out text, kept per text, font and scale; nullptr when not kept and `make` is
// false.
const QStaticText* KeptLayout(const QString& text, const QFont& font, double scale, bool make) {
  auto& cache = ApplicationStore<QCache<TextKey, QStaticText>, kTextLayoutBytes>();
  TextKey key{text, font, scale};
  if (const QStaticText* kept = cache.object(key)) return kept;
  if (!make) return nullptr;
  auto laidOut = std::make_unique<QStaticText>(text);
  laidOut->setTextFormat(Qt::PlainText);
  laidOut->setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut->prepare(QTransform::fromScale(scale, scale), font);
  const QStaticText* kept = laidOut.get();
  return cache.insert(key, laidOut.release(), TextBytes(text, 64)) ? kept : nullptr;
}

// How a text is put down: laid out as one line (DrawString), or turned about a point (a
// StringShape).
enum class TextKind { LaidOut, Turned };

struct InkedTextKey {
  TextKind kind = TextKind::LaidOut;
  QString text;
  QFont font;
  // The painter's transform without its shift: a scale, and for turned texts a turn.
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
  // The offset of the text's reference point (a laid-out text's start on its baseline,
  // the point a turned text is turned about) from the device pixel grid, and for a
  // laid-out text the part of its x beyond the painter's 1/64 steps, to which the painter
  // rounds it first: a text drawn at the same offsets inks the same pixels, shifted.
  double fx = 0, fy = 0, ex = 0;
  QRgb color = 0;
  friend bool operator==(const InkedTextKey&, const InkedTextKey&) = default;
};

std::size_t qHash(const InkedTextKey& k, std::size_t seed = 0) {
  return qHashMulti(seed, static_cast<int>(k.kind), k.text, k.font, k.m11, k.m12, k.m21, k.m22, k.fx, k.fy, k.ex,
                    k.color);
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
  int blends = 0;  // how often blended so far
};

// Puts a text down in the painter's font and pen, at its own place in the drawing's
// coordinates, just as the plain way does.
using PutText = std::function<void(QPainter&)>;

// A reference point in device pixels, split into its pixel (ix, iy) and its offset from
// that pixel's corner, which with the text picks the kept image; nothing when it lies too
// far off to keep.
struct GridPlace {
  double ix = 0, iy = 0, fx = 0, fy = 0;
};

std::optional<GridPlace> PlaceOnGrid(const QTransform& toDevice, QPointF point) {
  const QPointF at = toDevice.map(point);
  if (!(std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6)) return std::nullopt;
  const double ix = std::floor(at.x()), iy = std::floor(at.y());
  return GridPlace{ix, iy, at.x() - ix, at.y() - iy};
}

// Draws the text in white on black with `put`, on an opaque image of the device's
// `scale` as on the device, and reads the coverage back: a glyph blended in white over
// black leaves its coverage in every channel. The image is a window onto the device: the
// text is put at its own place, and the device pixel `at` of its reference point lands
// on a pixel of the image, so that the painter rounds every glyph's place as it does on
// the device. `box` is where the text reaches from its reference point, in device
// pixels; the image leaves a margin round it for glyphs that reach further, and a text
// that inks the image's border might reach further still and is left to the painter.
InkedText Ink(const InkedTextKey& k, const QTransform& toDevice, const GridPlace& at, const QRectF& box,
              const PutText& put) {
  const double scale = toDevice.m11();
  const double em = k.font.pixelSize() > 0 ? k.font.pixelSize() : QFontMetricsF(k.font).height();
  const int margin = CeilInt(em * scale / 4) + 2;
  if (!Within(box, 8192)) return {};
  // The reference point's pixel in the image.
  const int ox = margin + CeilInt(-box.left());
  const int oy = margin + CeilInt(-box.top());
  QImage scratch(ox + CeilInt(box.right()) + margin + 1, oy + CeilInt(box.bottom()) + margin + 1, QImage::Format_RGB32);
  if (scratch.isNull()) return {};
  scratch.fill(Qt::black);
  scratch.setDevicePixelRatio(scale);
  {
    QPainter p(&scratch);
    SetUp(p);
    p.setFont(k.font);
    p.setPen(QPen(Qt::white));
    // The device's own shift, less the reference point's pixel, plus its pixel here.
    p.translate((toDevice.dx() - at.ix + ox) / scale, (toDevice.dy() - at.iy + oy) / scale);
    put(p);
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
  const std::array<QRgb, 256> painted = PaintedByCoverage(color);
  for (int y = 0; y < inked.height; ++y) {
    const std::uint8_t* cover = inked.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(inked.width);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < inked.width; ++x) out[x] = painted[cover[x]];
  }
  return image;
}

using InkedTexts = QCache<InkedTextKey, InkedText>;

// The kept inked text of `k`, inked by `ink` when not kept yet but seen lately; nullptr
// when new.
InkedText* KeptInkedText(const InkedTextKey& k, const std::function<InkedText()>& ink) {
  auto& cache = ApplicationStore<InkedTexts, kTextImageBytes>();
  if (InkedText* kept = cache.object(k)) return kept;
  if (!ApplicationStore<TextsSeen>().Again(qHash(k))) return nullptr;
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
  auto& known = ApplicationStore<QCache<TextKey, bool>, kInkProbeBytes>();
  const TextKey key{QString(), font, scale};
  if (const bool* same = known.object(key)) return *same;
  TextProbe probe;
  probe.textFont = font;
  probe.text = QStringLiteral("Ag 0.5 km");
  const QFontMetricsF metrics(font);
  probe.at = QPointF(2.3, 2.6 + metrics.ascent());
  probe.resize(CeilInt(metrics.horizontalAdvance(probe.text)) + 6, CeilInt(metrics.height()) + 6);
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
  known.insert(key, new bool(same), 256);
  return same;
}

// Whether the painter can take kept text images in `font`: it blends plainly, maps the
// drawing onto device pixels by a plain scale and shift, and inks glyphs as on images.
bool TakesInkedText(QPainter& p, const QFont& font) {
  const double scale = PlainScale(p);
  if (!(scale > 0) || !p.device()) return false;
  return p.device()->devType() != QInternal::Widget || WidgetsInkAsImages(font, scale);
}

// Texts taller than this many device pixels (turned axis titles) are always blended
// straight into the image: the painter draws images that tall many times slower than
// shorter ones.
constexpr int kTallestPaintedText = 64;

// A text is blended from a painted image of it once it has been blended this many times
// straight into the image.
constexpr int kBlendsBeforePainted = 3;

// Blends `inked` in `color` with its reference point's pixel at device pixel (ix, iy):
// straight into an image that allows it while the text is new there, and always when it
// is tall; else drawn as its painted image in device pixels (less the device's own
// shift), so that it lands without resampling. The painter blends a painted image faster
// than BlendCoverage blends coverage, but making the image costs several blends, so it is
// made only for a text that keeps coming back (not for one a drag shows a few times).
void Blend(QPainter& p, InkedText& inked, QRgb color, double ix, double iy) {
  const QTransform toDevice = p.deviceTransform();
  const double scale = toDevice.m11();
  const bool direct = inked.height > kTallestPaintedText || inked.blends++ < kBlendsBeforePainted;
  if (QImage* target = direct ? WholeImageDrawnInto(p) : nullptr) {
    BlendCoverage(*target, inked.coverage.data(), inked.width, inked.height, color,
                  QPoint(TruncInt(ix) + inked.offset.x(), TruncInt(iy) + inked.offset.y()));
    return;
  }
  if (inked.painted.isNull()) {
    inked.painted = Painted(inked, color);
    // Drawn at the device's own pixel ratio, the image's pixels land one to one on device
    // pixels without the painter's transform being changed for it.
    inked.painted.setDevicePixelRatio(scale);
  }
  const QPointF at(ix + inked.offset.x() - toDevice.dx(), iy + inked.offset.y() - toDevice.dy());
  p.drawImage(at / scale, inked.painted);
}

// A text's advance in a font, kept.
double KeptAdvance(const QString& text, const QFont& font) {
  auto& advances = ApplicationStore<QCache<TextKey, double>, kAdvanceBytes>();
  const TextKey key{text, font, 0};
  if (const double* kept = advances.object(key)) return *kept;
  const double advance = QFontMetricsF(font).horizontalAdvance(text);
  advances.insert(key, new double(advance), TextBytes(text, 2));
  return advance;
}

// Whether the painter may be handed kept texts at all.
bool TakesKeptTexts(const QPainter& p) {
  return On(Way::KeptTexts) && OnApplicationThread() && IsRaster(p);
}

}  // namespace

QFont FontFor(const QString& family, double size, bool bold, bool italic) {
  // Each font with the application's font it was made from: made anew when that changes.
  struct Made {
    QFont font;
    QFont base;
  };
  auto& fonts = ApplicationStore<QCache<QString, Made>, kFontBytes>();
  const QString key = family + QLatin1Char('\0') + QString::number(size, 'g', 17) + QLatin1Char(bold ? 'b' : '-') +
                      QLatin1Char(italic ? 'i' : '-');
  if (const Made* made = fonts.object(key); made && made->base == QGuiApplication::font()) return made->font;
  auto made = std::make_unique<Made>(Made{MakeFont(family, size, bold, italic), QGuiApplication::font()});
  const QFont font = made->font;
  fonts.insert(key, made.release(), 1024);
  return font;
}

bool OneLine(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x2028 || u == 0x2029 || u == 0x0B || u == 0x0C) return false;
  }
  return true;
}

bool DrawKeptText(QPainter& p, const QString& text, const QFont& font, QRgb color, QPointF baseline) {
  if (!TakesKeptTexts(p) || !OneLine(text)) return false;
  const QTransform& toDevice = p.deviceTransform();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22()) return false;
  const double scale = toDevice.m11();
  if (TakesInkedText(p, font)) {
    const std::optional<GridPlace> at = PlaceOnGrid(toDevice, baseline);
    if (!at) return false;
    const double steps = baseline.x() * 64;  // exact: a power of two
    const InkedTextKey key{TextKind::LaidOut, text,   font,   scale, 0, 0, scale, at->fx, at->fy, steps - std::floor(steps),
                           color};
    InkedText* inked = KeptInkedText(key, [&] {
      const QFontMetricsF metrics(font);
      const QRectF box(0, -metrics.ascent() * scale, KeptAdvance(text, font) * scale, metrics.height() * scale);
      return Ink(key, toDevice, *at, box, [&](QPainter& q) { q.drawText(baseline, text); });
    });
    if (!inked) return false;
    if (!inked->coverage.empty()) {
      Blend(p, *inked, color, at->ix, at->iy);
      return true;
    }
  }
  // Not inked: from the kept layout, once the text has come again. A layout places its
  // glyphs as the painter's own text does only at one device pixel per drawing pixel.
  if (scale != 1) return false;
  const QStaticText* laidOut = KeptLayout(text, font, scale, false);
  if (!laidOut) {
    const std::size_t seen = qHashMulti(1, text, font, scale);
    if (!ApplicationStore<TextsSeen>().Again(seen)) return false;
    laidOut = KeptLayout(text, font, scale, true);
    if (!laidOut) return false;
  }
  p.drawStaticText(QPointF(baseline.x(), baseline.y() - QFontMetricsF(font).ascent()), *laidOut);
  return true;
}

void PutTurnedText(QPainter& p, const QString& text, double radians, double half, double x, double y) {
  p.translate(x, y);
  p.rotate(radians * 180 / std::numbers::pi);
  p.drawText(QPointF(-half, 0), text);
}

bool DrawKeptTurnedText(QPainter& p, const StringShape& s, double x, double y) {
  const QColor color = ToQColor(s.FillColor);
  if (!TakesKeptTexts(p) || !std::isfinite(s.Rotation) || color.alpha() != 255) return false;
  const QFont font = FontFor(s.TextFont, s.TextSize, s.Bold, false);
  if (!TakesInkedText(p, font)) return false;
  const double half = KeptAdvance(s.Text, font) / 2;
  const double degrees = s.Rotation * 180 / std::numbers::pi;
  const QTransform& toDevice = p.deviceTransform();
  const double scale = toDevice.m11();
  const std::optional<GridPlace> at = PlaceOnGrid(toDevice, QPointF(x, y));
  if (!at) return false;
  const QTransform linear = QTransform().rotate(degrees) * QTransform::fromScale(scale, scale);
  const InkedTextKey key{TextKind::Turned, s.Text, font,   linear.m11(), linear.m12(), linear.m21(), linear.m22(),
                         at->fx,           at->fy, 0,      color.rgb()};
  InkedText* inked = KeptInkedText(key, [&] {
    const QFontMetricsF metrics(font);
    const QRectF box = linear.mapRect(QRectF(-half, -metrics.ascent(), 2 * half, metrics.height()));
    return Ink(key, toDevice, *at, box, [&](QPainter& q) { PutTurnedText(q, s.Text, s.Rotation, half, x, y); });
  });
  if (!inked || inked->coverage.empty()) return false;
  Blend(p, *inked, key.color, at->ix, at->iy);
  return true;
}

}  // namespace orsolan::raster
