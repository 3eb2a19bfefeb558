// The drawing surface's raster units, each against what its numbers mean: blending and
// rounding per channel, combined coverages, the exact area a laid line covers in each
// pixel, covered runs kept apart, clipped polygons keeping their winding, the memory of
// keys seen lately, and stamped ovals' masks.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/raster/Blend.h"
#include "platform/raster/Layer.h"
#include "platform/raster/LineCoverage.h"
#include "platform/raster/OvalStamps.h"
#include "platform/raster/PolygonBands.h"
#include "platform/raster/Stores.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// ------------------------------------------------------------------ channels

unsigned Channel(QRgb p, int k) { return (p >> (8 * k)) & 0xffu; }

QRgb FromChannels(unsigned c0, unsigned c1, unsigned c2, unsigned c3) {
  return (c0 & 0xffu) | (c1 & 0xffu) << 8 | (c2 & 0xffu) << 16 | (c3 & 0xffu) << 24;
}

// One byte v times m / 255 as the raster engine rounds the product t = v m.
unsigned RasterTimes(unsigned v, unsigned m) {
  const unsigned t = v * m;
  return (t + (t >> 8) + 0x80) >> 8;
}

// The colour (taken as opaque) over `dest` at coverage a, channel by channel.
QRgb GlyphBlend(QRgb color, QRgb dest, unsigned a) {
  color |= 0xff000000u;
  unsigned c[4];
  for (int k = 0; k < 4; ++k) c[k] = RasterTimes(Channel(color, k), a) + RasterTimes(Channel(dest, k), 255 - a);
  return FromChannels(c[0], c[1], c[2], c[3]);
}

// A destination pixel whose four channels each walk every byte as d does.
QRgb WalkingPixel(unsigned d) { return FromChannels(d, d + 85, d + 170, d + 37); }

const QRgb kColours[] = {0xff000000u, 0xffffffffu, 0xff2a7fd3u, 0xfffe0180u, 0xff7f8081u};

// Every pair of coverage and destination byte: a changing slowest (so that runs of four
// clear pixels occur) or fastest.
struct Pairs {
  std::vector<std::uint8_t> cover;
  std::vector<QRgb> dest;
};
Pairs AllPairs(bool coverageSlowest) {
  Pairs p;
  for (unsigned i = 0; i < 65536; ++i) {
    const unsigned hi = i >> 8, lo = i & 255;
    p.cover.push_back(static_cast<std::uint8_t>(coverageSlowest ? hi : lo));
    p.dest.push_back(WalkingPixel(coverageSlowest ? lo : hi));
  }
  return p;
}

std::string Hex(QRgb v) {
  char s[16];
  std::snprintf(s, sizeof s, "%08x", v);
  return s;
}

// ------------------------------------------------------------------ blending

TEST(RasterBlend, ScaledPixelRoundsEachChannelOnItsOwn) {
  int wrong = 0;
  for (unsigned v = 0; v < 256; ++v) {
    // Each channel holds a different byte, so a carry into a neighbour shows.
    const QRgb p = FromChannels(v, v ^ 0xa5u, 255 - v, v * 37 + 11);
    for (unsigned a = 0; a < 256; ++a) {
      const QRgb want =
          FromChannels(RasterTimes(Channel(p, 0), a), RasterTimes(Channel(p, 1), a), RasterTimes(Channel(p, 2), a),
                       RasterTimes(Channel(p, 3), a));
      const QRgb got = ScaledPixel(p, a);
      if (got != want && wrong++ < 5) ADD_FAILURE() << Hex(p) << " x " << a << ": " << Hex(got) << ", not " << Hex(want);
    }
    EXPECT_EQ(ScaledPixel(p, 255), p);
    EXPECT_EQ(ScaledPixel(p, 0), 0u);
  }
  EXPECT_EQ(wrong, 0);
}

// The rounding is the raster engine's own: translucent black of alpha a filled over a
// pixel leaves a over it plus the pixel scaled by 255 - a exactly as ScaledPixel
// scales it.
TEST(RasterBlend, ScaledPixelLeavesWhatThePainterLeaves) {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 256; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < 256; ++x) row[x] = qRgba(x, 255 - x, x ^ 0x5a, 255);
  }
  const QImage before = image.copy();
  {
    QPainter p(&image);
    for (int y = 0; y < 256; ++y) p.fillRect(QRect(0, y, 256, 1), QColor(0, 0, 0, y));
  }
  int wrong = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const QRgb want = image.pixel(x, y);
      const QRgb got = qRgba(0, 0, 0, y) + ScaledPixel(before.pixel(x, y), static_cast<unsigned>(255 - y));
      if (got != want && wrong++ < 5) ADD_FAILURE() << "alpha " << y << ": " << Hex(got) << ", painter " << Hex(want);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(RasterBlend, GlyphRowIsTheColourOverEachPixelByItsCoverage) {
  const Pairs pairs = AllPairs(true);
  for (QRgb colour : kColours) {
    SCOPED_TRACE(Hex(colour));
    std::vector<QRgb> out = pairs.dest;
    BlendGlyphRowScalar(out.data(), pairs.cover.data(), static_cast<int>(out.size()), colour);
    int wrong = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const QRgb want = GlyphBlend(colour, pairs.dest[i], pairs.cover[i]);
      if (out[i] != want && wrong++ < 5) {
        ADD_FAILURE() << Hex(pairs.dest[i]) << " at " << int(pairs.cover[i]) << ": " << Hex(out[i]) << ", not "
                      << Hex(want);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Cut into pieces of odd and even lengths, each starting wherever the one before ended,
// the four-at-a-time row meets every alignment and leaves tails of every length.
TEST(RasterBlend, FourAtATimeLeavesTheScalarPixels) {
  const int pieces[] = {1, 2, 3, 4, 5, 6, 7, 9, 13, 31, 64, 255};
  for (bool coverageSlowest : {true, false}) {
    const Pairs pairs = AllPairs(coverageSlowest);
    for (QRgb colour : kColours) {
      SCOPED_TRACE(::testing::Message() << Hex(colour) << (coverageSlowest ? ", runs of one coverage" : ", mixed"));
      std::vector<QRgb> scalar = pairs.dest;
      BlendGlyphRowScalar(scalar.data(), pairs.cover.data(), static_cast<int>(scalar.size()), colour);
      std::vector<QRgb> fast = pairs.dest;
      const int n = static_cast<int>(fast.size());
      for (int at = 0, k = 0; at < n; ++k) {
        const int len = std::min(pieces[k % std::size(pieces)], n - at);
        BlendGlyphRow(fast.data() + at, pairs.cover.data() + at, len, colour);
        at += len;
      }
      int wrong = 0;
      for (int i = 0; i < n; ++i) {
        if (fast[i] != scalar[i] && wrong++ < 5) {
          ADD_FAILURE() << "pixel " << i << " (" << Hex(pairs.dest[i]) << " at " << int(pairs.cover[i])
                        << "): " << Hex(fast[i]) << ", not " << Hex(scalar[i]);
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// A block of coverage lands with its top-left pixel where it is placed, blended there
// and only there, wherever it hangs over the image's sides.
TEST(RasterBlend, CoverageBlockLandsOnlyWhereItLies) {
  constexpr int kW = 7, kH = 5;
  std::vector<std::uint8_t> block(kW * kH);
  for (int i = 0; i < kW * kH; ++i) block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 53 + 1);
  QImage background(20, 12, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgba(x * 12, y * 20, 90, 255));
  const QRgb colour = qRgba(200, 30, 140, 0);  // blended as opaque, whatever its alpha
  for (const QPoint at : {QPoint(3, 2), QPoint(-3, -2), QPoint(16, 9), QPoint(-6, 11), QPoint(13, 0), QPoint(20, 3),
                          QPoint(-7, 0), QPoint(0, -5)}) {
    SCOPED_TRACE(::testing::Message() << "at " << at.x() << ", " << at.y());
    QImage image = background.copy();
    BlendCoverage(image, block.data(), kW, kH, colour, at);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int bx = x - at.x(), by = y - at.y();
        const bool inBlock = bx >= 0 && bx < kW && by >= 0 && by < kH;
        const QRgb want = inBlock ? GlyphBlend(colour, background.pixel(x, y), block[static_cast<std::size_t>(by * kW + bx)])
                                  : background.pixel(x, y);
        ASSERT_EQ(Hex(image.pixel(x, y)), Hex(want)) << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(RasterBlend, CoverageOverIsTheRoundedCombinedCoverage) {
  for (unsigned b = 0; b < 256; ++b) {
    for (unsigned a = 0; a < 256; ++a) {
      const unsigned got = CoverageOver(b, a);
      // A byte: an expected value past 255 would not be met.
      ASSERT_EQ(got, b + (a * (255 - b) + 127) / 255) << b << " then " << a;
      // 255 - (255 - a)(255 - b) / 255, rounded, is the same whichever comes first.
      ASSERT_EQ(got, CoverageOver(a, b)) << b << " then " << a;
    }
    EXPECT_EQ(CoverageOver(b, 0), b);
    EXPECT_EQ(CoverageOver(b, 255), 255u);
  }
  // Three coverages combined in any order agree within one step, and each order lies
  // within one step of the exact 1 - (1 - a)(1 - b)(1 - c).
  int worstOrder = 0;
  double worstExact = 0;
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      const unsigned ab = CoverageOver(a, b);
      for (unsigned c = 0; c < 256; ++c) {
        const int left = CoverageOver(ab, c), right = CoverageOver(a, CoverageOver(b, c));
        worstOrder = std::max(worstOrder, std::abs(left - right));
        const double exact = 255 - (255.0 - a) * (255.0 - b) * (255.0 - c) / (255.0 * 255.0);
        worstExact = std::max({worstExact, std::fabs(left - exact), std::fabs(right - exact)});
      }
    }
  }
  EXPECT_LE(worstOrder, 1);
  EXPECT_LT(worstExact, 1.0);
}

// Each table is the opaque colour premultiplied by each coverage, rounded as the raster
// engine rounds its antialiased fills; asking for colours in turn gives each its own
// table, not the one kept from before.
TEST(RasterBlend, PaintedByCoverageIsTheOpaqueColourPremultiplied) {
  const QRgb asked[] = {qRgb(255, 128, 0), qRgb(3, 200, 77), qRgb(255, 128, 0), qRgba(3, 200, 77, 0),
                        qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(3, 200, 77)};
  for (QRgb colour : asked) {
    SCOPED_TRACE(Hex(colour));
    const std::array<QRgb, 256> table = PaintedByCoverage(colour);
    for (int a = 0; a < 256; ++a) {
      const auto times = [a](int c) { return static_cast<int>(RasterTimes(static_cast<unsigned>(c), static_cast<unsigned>(a))); };
      ASSERT_EQ(Hex(table[static_cast<std::size_t>(a)]),
                Hex(qRgba(times(qRed(colour)), times(qGreen(colour)), times(qBlue(colour)), a)))
          << "coverage " << a;
    }
  }
}

// ------------------------------------------------------------------ device pixels

TEST(RasterTarget, WholePixelsRoundDownAndUpOnBothSidesOfZero) {
  for (double v : {-1e6 - 0.25, -2.5, -2.0, -1.0, -0.75, -0.0, 0.0, 1e-9, 0.5, 1.0, 2.999, 1e6 + 0.25}) {
    EXPECT_EQ(FloorInt(v), static_cast<int>(std::floor(v))) << v;
    EXPECT_EQ(CeilInt(v), static_cast<int>(std::ceil(v))) << v;
    EXPECT_EQ(TruncInt(v), static_cast<int>(std::trunc(v))) << v;
  }
}

// The fast ways work in device pixels only where the painter rasterises, blends over at
// full opacity and maps the drawing by one plain scale.
TEST(RasterTarget, PlainScaleOnlyWhereDevicePixelsAreAPlainScaleAway) {
  const struct {
    const char* name;
    qreal ratio;
    std::function<void(QPainter&)> set;
    double scale;
  } cases[] = {
      {"an image", 1, [](QPainter&) {}, 1},
      {"an image at 2x", 2, [](QPainter&) {}, 2},
      {"an image at 1.5x", 1.5, [](QPainter&) {}, 1.5},
      {"half opacity", 1, [](QPainter& p) { p.setOpacity(0.5); }, 0},
      {"source composition", 2, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); }, 0},
      {"turned", 1, [](QPainter& p) { p.rotate(10); }, 0},
      {"scaled unevenly", 1, [](QPainter& p) { p.scale(2, 1); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    QPainter p(&image);
    c.set(p);
    EXPECT_TRUE(IsRaster(p));
    EXPECT_EQ(PlainScale(p), c.scale);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  QPainter p(&pdf);
  EXPECT_FALSE(IsRaster(p));
  EXPECT_EQ(PlainScale(p), 0);
}

// ------------------------------------------------------------------ exact areas

struct Pt {
  double x, y;
};
using Poly = std::vector<Pt>;

double SignedArea(const Poly& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

// The part of a convex polygon where nx x + ny y <= c.
Poly Keep(const Poly& p, double nx, double ny, double c) {
  Poly out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    const double da = nx * a.x + ny * a.y - c, db = nx * b.x + ny * b.y - c;
    if (da <= 0) out.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      const double t = da / (da - db);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

// The area of a convex polygon inside the unit pixel with top-left corner (px, py).
double AreaInPixel(const Poly& convex, int px, int py) {
  Poly q = Keep(convex, -1, 0, -px);
  q = Keep(q, 1, 0, px + 1);
  q = Keep(q, 0, -1, -py);
  q = Keep(q, 0, 1, py + 1);
  return q.size() < 3 ? 0 : std::fabs(SignedArea(q));
}

// The rectangle a line of `width` with square caps covers: the segment grown by half
// the width at each end and to each side.
Poly LineRectangle(double x1, double y1, double x2, double y2, double width) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = length > 0 ? (x2 - x1) / length : 1, uy = length > 0 ? (y2 - y1) / length : 0;
  const double h = width / 2;
  const Pt a{x1 - ux * h, y1 - uy * h}, b{x2 + ux * h, y2 + uy * h};
  return {{a.x - uy * h, a.y + ux * h}, {b.x - uy * h, b.y + ux * h}, {b.x + uy * h, b.y - ux * h},
          {a.x + uy * h, a.y - ux * h}};
}

QRect BoundingPixels(const Poly& p) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& q : p) {
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return QRect(QPoint(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0))),
               QPoint(static_cast<int>(std::ceil(x1)) - 1, static_cast<int>(std::ceil(y1)) - 1));
}

// ------------------------------------------------------------------ laid lines

// The layer's box, off the origin, so that device pixels and layer pixels differ.
const QRect kBox(4, -2, 48, 44);
constexpr float kUntouched = 7.0f;         // what the test leaves in `uncovered` first
constexpr std::uint8_t kOldCoverage = 0x5a;  // and in `coverage`

struct LaidLine {
  const char* name;
  float x1, y1, x2, y2, width;
};

void PrepareMarked(LineLayer& layer) {
  const auto w = static_cast<std::size_t>(kBox.width()), h = static_cast<std::size_t>(kBox.height());
  layer.Prepare(w, h);
  std::fill(layer.uncovered.begin(), layer.uncovered.begin() + static_cast<std::ptrdiff_t>(w * h), kUntouched);
  std::fill(layer.coverage.begin(), layer.coverage.begin() + static_cast<std::ptrdiff_t>(w * h), kOldCoverage);
}

float& Uncovered(LineLayer& layer, int x, int y) {
  return layer.uncovered[static_cast<std::size_t>(y - kBox.top()) * static_cast<std::size_t>(kBox.width()) +
                         static_cast<std::size_t>(x - kBox.left())];
}

// Each pixel keeps, as what the line leaves uncovered, one less the exact area of the
// line's rectangle inside it; the pixels outside the rectangle's bounding pixels are
// not touched; once finished, each inked pixel's coverage is that area in 255ths, to
// the nearest, and the rest keep theirs.
TEST(RasterLines, LaidLineCoversExactlyItsRectangle) {
  const LaidLine lines[] = {
      {"level", 12, 20, 30, 20, 2},
      {"upright", 20, 8, 20, 27, 3},
      {"45 degrees", 10.3f, 10.7f, 25.3f, 25.7f, 3},
      {"shallow", 9.25f, 18.6f, 33.8f, 22.1f, 2},
      {"steep", 21.4f, 6.2f, 24.9f, 30.5f, 7.5f},
      {"level at fractions", 11.37f, 19.81f, 26.93f, 19.81f, 7.5f},
      {"wide", 14, 14, 22.5f, 19, 16},
      {"drawn backwards", 30.2f, 25.1f, 13.6f, 12.4f, 2},
      {"steep upwards", 36.6f, 30.2f, 33.1f, 5.3f, 3},
      {"of no length", 20.5f, 20.5f, 20.5f, 20.5f, 3},
      {"out past the top left", 1.3f, -2.4f, 14.2f, 1.1f, 3},
      {"out past the bottom right", 40.5f, 33.6f, 54.1f, 44.3f, 7.5f},
  };
  LineLayer layer;
  for (const LaidLine& l : lines) {
    SCOPED_TRACE(l.name);
    PrepareMarked(layer);
    ASSERT_TRUE(LayLine(layer, kBox, l.x1, l.y1, l.x2, l.y2, l.width));
    const Poly rectangle = LineRectangle(l.x1, l.y1, l.x2, l.y2, l.width);
    const QRect reach = BoundingPixels(rectangle);
    const bool whole = kBox.contains(reach);
    double sum = 0, worst = 0;
    for (int y = kBox.top(); y <= kBox.bottom(); ++y) {
      const auto row = static_cast<std::size_t>(y - kBox.top());
      for (int x = kBox.left(); x <= kBox.right(); ++x) {
        const float u = Uncovered(layer, x, y);
        if (!reach.contains(x, y)) {
          ASSERT_EQ(u, kUntouched) << "pixel " << x << ", " << y << " lies outside the line's reach";
          continue;
        }
        const double area = AreaInPixel(rectangle, x, y);
        const bool inked = x - kBox.left() >= layer.inkFrom[row] && x - kBox.left() < layer.inkTo[row];
        if (area > 0) {
          ASSERT_TRUE(inked) << "covered pixel " << x << ", " << y << " outside the row's ink";
        }
        if (!inked) continue;
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        worst = std::max(worst, std::fabs((1.0 - u) - area));
        sum += 1.0 - u;
      }
    }
    EXPECT_LT(worst, 1e-4);
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    if (whole) {
      EXPECT_NEAR(sum, (length + l.width) * l.width, 1e-3 * (length + l.width) * l.width);
    }

    layer.Finish(static_cast<std::size_t>(kBox.width()), static_cast<std::size_t>(kBox.height()));
    for (int y = 0; y < kBox.height(); ++y) {
      const auto row = static_cast<std::size_t>(y);
      for (int x = 0; x < kBox.width(); ++x) {
        const std::size_t i = row * static_cast<std::size_t>(kBox.width()) + static_cast<std::size_t>(x);
        if (x >= layer.inkFrom[row] && x < layer.inkTo[row]) {
          ASSERT_LE(std::fabs(layer.coverage[i] - 255.0 * (1.0 - layer.uncovered[i])), 0.5 + 1e-3);
        } else {
          ASSERT_EQ(layer.coverage[i], kOldCoverage);
        }
      }
    }
  }
}

// Lines laid over one another leave each pixel uncovered by the product of what each
// leaves uncovered alone, in either order, and ink the rows' spans of both.
TEST(RasterLines, LinesLaidTogetherMultiplyWhatTheyLeaveUncovered) {
  const LaidLine pairs[][2] = {
      {{"slant", 10.3f, 12.1f, 30.7f, 25.4f, 3}, {"crossing it", 12.2f, 28.9f, 29.4f, 9.6f, 7.5f}},
      {{"level", 12, 20, 30, 20, 2}, {"the same again", 12, 20, 30, 20, 2}},
      {{"short", 8.5f, 30.5f, 14.5f, 31.2f, 2}, {"apart from it", 30.1f, 4.2f, 34.8f, 16.3f, 3}},
  };
  const auto w = static_cast<std::size_t>(kBox.width()), h = static_cast<std::size_t>(kBox.height());
  for (const auto& pair : pairs) {
    SCOPED_TRACE(::testing::Message() << pair[0].name << " and " << pair[1].name);
    LineLayer alone[2], together[2];
    for (int k = 0; k < 2; ++k) {
      PrepareMarked(alone[k]);
      ASSERT_TRUE(LayLine(alone[k], kBox, pair[k].x1, pair[k].y1, pair[k].x2, pair[k].y2, pair[k].width));
      PrepareMarked(together[k]);
      for (int j : {k, 1 - k}) {
        ASSERT_TRUE(LayLine(together[k], kBox, pair[j].x1, pair[j].y1, pair[j].x2, pair[j].y2, pair[j].width));
      }
    }
    for (std::size_t y = 0; y < h; ++y) {
      const auto inked = [y](const LineLayer& l, std::size_t x) {
        return static_cast<int>(x) >= l.inkFrom[y] && static_cast<int>(x) < l.inkTo[y];
      };
      for (const LineLayer& both : together) {
        EXPECT_EQ(both.inkFrom[y], std::min(alone[0].inkFrom[y], alone[1].inkFrom[y])) << "row " << y;
        EXPECT_EQ(both.inkTo[y], std::max(alone[0].inkTo[y], alone[1].inkTo[y])) << "row " << y;
      }
      for (std::size_t x = 0; x < w; ++x) {
        const std::size_t i = y * w + x;
        if (!inked(alone[0], x) && !inked(alone[1], x)) {
          // Between the two, nothing laid: all of it uncovered.
          for (const LineLayer& both : together) {
            if (inked(both, x)) {
              ASSERT_EQ(both.uncovered[i], 1.0f) << "pixel " << x << ", " << y;
            }
          }
          continue;
        }
        const float u0 = inked(alone[0], x) ? alone[0].uncovered[i] : 1.0f;
        const float u1 = inked(alone[1], x) ? alone[1].uncovered[i] : 1.0f;
        ASSERT_EQ(together[0].uncovered[i], u0 * u1) << "pixel " << x << ", " << y;
        ASSERT_EQ(together[1].uncovered[i], u0 * u1) << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(RasterLines, LineTooLargeToLayIsRefusedAndLaysNothing) {
  const LaidLine lines[] = {{"long and level", 5, 20, 50, 20, 2},
                            {"long and upright", 25, -1, 25, 41, 3},
                            {"long slant", 4, 1, 44, 39, 2}};
  LineLayer layer;
  for (const LaidLine& l : lines) {
    SCOPED_TRACE(l.name);
    PrepareMarked(layer);
    EXPECT_FALSE(LayLine(layer, kBox, l.x1, l.y1, l.x2, l.y2, l.width));
    for (int y = 0; y < kBox.height(); ++y) {
      EXPECT_GE(layer.inkFrom[static_cast<std::size_t>(y)], layer.inkTo[static_cast<std::size_t>(y)]);
    }
    EXPECT_EQ(std::count(layer.uncovered.begin(), layer.uncovered.end(), kUntouched),
              static_cast<std::ptrdiff_t>(layer.uncovered.size()));
  }
}

// A closed outline's edges, summed along each row, give each pixel's covered part: on
// whole pixels exactly 1 inside and 0 outside; otherwise the exact area inside it.
TEST(RasterLines, EdgesSumToEachPixelsCoveredPart) {
  constexpr int kStride = 14, kRows = 10;
  const struct {
    const char* name;
    Poly outline;
    bool exact;
  } outlines[] = {
      {"whole pixels", {{2, 1}, {9, 1}, {9, 6}, {2, 6}}, true},
      {"whole pixels, the other way round", {{3, 2}, {3, 8}, {11, 8}, {11, 2}}, true},
      {"fractional rectangle", {{2.25, 1.5}, {9.75, 1.5}, {9.75, 6.125}, {2.25, 6.125}}, false},
      {"triangle", {{1.3, 0.6}, {11.7, 3.2}, {4.4, 9.1}}, false},
      {"thin sliver", {{1.5, 2.2}, {11.6, 2.9}, {11.6, 3.3}}, false},
      {"cut by the grid's top", {{2.6, -2.5}, {10.2, 4.7}, {3.1, 7.4}}, false},
  };
  for (const auto& o : outlines) {
    SCOPED_TRACE(o.name);
    std::vector<float> grid(kStride * kRows, 0.0f);
    const std::size_t n = o.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Pt a = o.outline[i], b = o.outline[(i + 1) % n];
      AddEdge(grid.data(), kStride, kRows, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
              static_cast<float>(b.y));
    }
    for (int y = 0; y < kRows; ++y) {
      float sum = 0;
      for (int x = 0; x < kStride - 1; ++x) {
        sum += grid[static_cast<std::size_t>(y * kStride + x)];
        const double area = AreaInPixel(o.outline, x, y);
        if (o.exact) {
          ASSERT_EQ(std::fabs(sum), static_cast<float>(area)) << "pixel " << x << ", " << y;
        } else {
          ASSERT_NEAR(std::fabs(sum), area, 1e-5) << "pixel " << x << ", " << y;
        }
      }
    }
  }
}

// ------------------------------------------------------------------ runs

TEST(RasterLayer, AddRunKeepsRunsInOrderApartAndAtMostFour) {
  using Runs = std::vector<std::pair<int, int>>;
  const struct {
    const char* name;
    Runs added, kept;
  } cases[] = {
      {"one", {{5, 10}}, {{5, 10}}},
      {"apart, in order", {{5, 10}, {20, 25}}, {{5, 10}, {20, 25}}},
      {"apart, backwards", {{20, 25}, {5, 10}}, {{5, 10}, {20, 25}}},
      {"a pixel apart", {{5, 10}, {11, 15}}, {{5, 10}, {11, 15}}},
      {"touching", {{5, 10}, {10, 15}}, {{5, 15}}},
      {"touching before", {{10, 15}, {5, 10}}, {{5, 15}}},
      {"overlapping", {{5, 10}, {8, 12}}, {{5, 12}}},
      {"within", {{5, 20}, {8, 10}}, {{5, 20}}},
      {"around", {{8, 10}, {5, 20}}, {{5, 20}}},
      {"bridging two", {{5, 10}, {20, 25}, {9, 21}}, {{5, 25}}},
      {"bridging the middle two of four",
       {{0, 2}, {5, 10}, {20, 25}, {30, 35}, {9, 21}},
       {{0, 2}, {5, 25}, {30, 35}}},
      {"into the middle", {{0, 2}, {20, 25}, {8, 12}}, {{0, 2}, {8, 12}, {20, 25}}},
      {"a fifth apart is left out", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {12, 15}},
       {{5, 10}, {20, 25}, {30, 35}, {40, 45}}},
      {"a fifth first is left out", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {0, 3}},
       {{5, 10}, {20, 25}, {30, 35}, {40, 45}}},
      {"a fifth last is left out", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {50, 60}},
       {{5, 10}, {20, 25}, {30, 35}, {40, 45}}},
      {"a full row still joins", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {25, 28}},
       {{5, 10}, {20, 28}, {30, 35}, {40, 45}}},
      {"a full row taken in whole", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {0, 50}}, {{0, 50}}},
      {"room again after joining", {{5, 10}, {20, 25}, {30, 35}, {40, 45}, {9, 31}, {50, 60}, {0, 2}},
       {{0, 2}, {5, 35}, {40, 45}, {50, 60}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoverageLayer layer;
    layer.Prepare(64, 3);
    for (const auto& [from, to] : c.added) layer.AddRun(1, from, to);
    Runs kept;
    for (int k = 0; k < layer.runCount[1]; ++k) kept.emplace_back(layer.runs[CoverageLayer::kRuns + k].from,
                                                                  layer.runs[CoverageLayer::kRuns + k].to);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(layer.runCount[0], 0) << "the row above";
    EXPECT_EQ(layer.runCount[2], 0) << "the row below";
  }
}

// ------------------------------------------------------------------ clipped polygons

// How many times the polygon winds around p (the sign by its direction).
int Winding(const QPolygonF& poly, QPointF p) {
  int w = 0;
  for (qsizetype i = 0; i < poly.size(); ++i) {
    const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
    const double side = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
    if (a.y() <= p.y()) {
      if (b.y() > p.y() && side > 0) ++w;
    } else if (b.y() <= p.y() && side < 0) {
      --w;
    }
  }
  return w;
}

double SignedArea(const QPolygonF& p) {
  Poly q;
  for (const QPointF& v : p) q.push_back({v.x(), v.y()});
  return SignedArea(q);
}

// Inside the rectangle the clipped polygon winds around every point as the polygon does,
// outside it around none, and its area is that of the exact part inside, counted by
// winding (a self-crossing star's middle twice).
TEST(RasterPolygon, ClipToRectKeepsTheWindingInsideTheRectangleOnly) {
  QPolygonF star;
  for (int k = 0; k < 5; ++k) {
    const double t = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    star << QPointF(20 + 15 * std::cos(t), 20 + 15 * std::sin(t));
  }
  const struct {
    const char* name;
    QPolygonF polygon;
    QRectF rect;  // x0, y0 to x1, y1
    double area;  // of the part inside, by hand; NaN when only the winding is checked
  } cases[] = {
      {"square over the corner", QPolygonF({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), QRectF(QPointF(5, 5), QPointF(15, 15)), 25},
      {"triangle inside", QPolygonF({{2, 2}, {8, 3}, {4, 7}}), QRectF(QPointF(0, 0), QPointF(10, 10)), 14},
      {"triangle outside", QPolygonF({{20, 20}, {30, 20}, {25, 28}}), QRectF(QPointF(0, 0), QPointF(10, 10)), 0},
      {"triangle across", QPolygonF({{-4, 5}, {14, 5}, {5, 14}}), QRectF(QPointF(0, 0), QPointF(10, 10)), 49},
      {"bow tie, one half", QPolygonF({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), QRectF(QPointF(0, 0), QPointF(5, 10)), 25},
      {"U cut into two legs",
       QPolygonF({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}),
       QRectF(QPointF(-1, 5), QPointF(11, 12)), 30},
      {"star inside", star, QRectF(QPointF(0, 0), QPointF(40, 40)), std::fabs(SignedArea(star))},
      {"star across its middle", star, QRectF(QPointF(12.5, 9.3), QPointF(31.7, 26.1)), std::nan("")},
      {"star's point", star, QRectF(QPointF(-3, -3), QPointF(14.1, 40)), std::nan("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QRectF r = c.rect;
    const QPolygonF clipped = ClipToRect(c.polygon, r.left(), r.top(), r.right(), r.bottom());
    if (!std::isnan(c.area)) {
      EXPECT_NEAR(std::fabs(SignedArea(clipped)), c.area, 1e-9);
    }
    // Points on a fine grid, none on a side of the rectangle or the polygon.
    const QRectF around = (r | c.polygon.boundingRect()).adjusted(-2, -2, 2, 2);
    int wrong = 0;
    for (double y = around.top() + 0.0137; y < around.bottom(); y += 0.173) {
      for (double x = around.left() + 0.0291; x < around.right(); x += 0.161) {
        const QPointF p(x, y);
        const bool inside = x > r.left() && x < r.right() && y > r.top() && y < r.bottom();
        const int want = inside ? Winding(c.polygon, p) : 0;
        const int got = Winding(clipped, p);
        if (got != want && wrong++ < 5) ADD_FAILURE() << "at " << x << ", " << y << " winds " << got << ", not " << want;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// ------------------------------------------------------------------ keys seen lately

// Keys are taken in up to the capacity and pushed out oldest first: a key seen again
// is not taken in anew, and is forgotten once `capacity` newer keys have come.
TEST(RasterStores, SeenLatelyForgetsAKeyAfterCapacityNewerOnes) {
  for (std::size_t capacity : {1u, 3u, 8u}) {
    SCOPED_TRACE(capacity);
    SeenLately seen(capacity * SeenLately::kBytesPerKey);
    EXPECT_FALSE(seen.Again(1000));
    EXPECT_TRUE(seen.Again(1000));
    for (std::size_t k = 1; k < capacity; ++k) EXPECT_FALSE(seen.Again(k)) << "newer key " << k;
    EXPECT_TRUE(seen.Again(1000)) << "after " << capacity - 1 << " newer keys";
    EXPECT_FALSE(seen.Again(capacity)) << "newer key " << capacity;
    EXPECT_FALSE(seen.Again(1000)) << "after " << capacity << " newer keys";

    // A long run of keys from a few, against the keys a window of `capacity` holds.
    // The keys taken in so far: 1000, 1 .. capacity, and 1000 again.
    std::deque<std::size_t> window{1000};
    for (std::size_t k = 1; k <= capacity; ++k) window.push_back(k);
    window.push_back(1000);
    while (window.size() > capacity) window.pop_front();
    unsigned state = 12345;
    for (int step = 0; step < 2000; ++step) {
      state = state * 1103515245u + 12345u;
      const std::size_t key = (state >> 16) % (2 * capacity + 3);
      const bool known = std::find(window.begin(), window.end(), key) != window.end();
      ASSERT_EQ(seen.Again(key), known) << "step " << step << ", key " << key;
      if (!known) {
        window.push_back(key);
        if (window.size() > capacity) window.pop_front();
      }
    }

    seen.clear();
    EXPECT_FALSE(seen.Again(window.back())) << "after clear";
    EXPECT_TRUE(seen.Again(window.back()));
  }
  SeenLately none(0);
  EXPECT_FALSE(none.Again(5));
  EXPECT_FALSE(none.Again(5));
}

// Content comes again when it is drawn in the same paint or the next one; drawn every
// other paint, as a drag shows it now and then, it never does.
TEST(RasterStores, SeenLatelyCountsOnlyThisPaintAndTheOneBefore) {
  SeenLately seen(64 * SeenLately::kBytesPerKey);
  NewPaint();
  EXPECT_FALSE(seen.Again(7));
  NewPaint();
  EXPECT_TRUE(seen.Again(7)) << "in the next paint";
  NewPaint();
  NewPaint();
  EXPECT_FALSE(seen.Again(7)) << "two paints later";
  EXPECT_TRUE(seen.Again(7)) << "in the same paint";
  for (int paint = 0; paint < 4; ++paint) {
    NewPaint();
    NewPaint();
    EXPECT_FALSE(seen.Again(8)) << "every other paint, paint " << paint;
  }
}

// ------------------------------------------------------------------ oval masks

// A mask holds the oval's area in coverage, centred where the key places it (its
// offset in sixteenths of a pixel), is the painter's fill of the oval stamped at any
// whole pixel, and its rows' runs and ranges say exactly which pixels are inked and
// which fully covered.
TEST(RasterOvals, RenderedOvalHasItsAreaPlaceAndRuns) {
  const OvalKey keys[] = {{10, 10, 1, 0, 0},  {7.3, 4.1, 1, 5, 11},  {31, 17.5, 1, 8, 8},
                          {3, 3, 1, 15, 1},   {20, 40, 2, 3, 12},    {64.5, 63.25, 1, 7, 0}};
  for (const OvalKey& k : keys) {
    SCOPED_TRACE(::testing::Message() << k.w << " x " << k.h << " at " << k.fx << "/16, " << k.fy << "/16");
    const std::shared_ptr<const OvalMask> mask = RenderOval(k);
    ASSERT_TRUE(mask);
    const OvalMask& m = *mask;
    ASSERT_EQ(m.coverage.size(), static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height));
    ASSERT_EQ(m.rows.size(), static_cast<std::size_t>(m.height));
    const double ox = k.fx / 16.0, oy = k.fy / 16.0;
    ASSERT_GE(m.width, std::ceil(ox + k.w));
    ASSERT_GE(m.height, std::ceil(oy + k.h));
    double sum = 0, sx = 0, sy = 0;
    std::size_t firstInked = 0, lastInked = 0, firstSolid = 0, lastSolid = 0;
    bool anyInked = false, anySolid = false;
    for (int y = 0; y < m.height; ++y) {
      const std::uint8_t* row = m.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width);
      const OvalMask::Row& r = m.rows[static_cast<std::size_t>(y)];
      bool inked = false, solid = false;
      for (int x = 0; x < m.width; ++x) {
        const int a = row[x];
        sum += a, sx += a * (x + 0.5), sy += a * (y + 0.5);
        ASSERT_EQ(a > 0, x >= r.from && x < r.to) << "pixel " << x << ", " << y;
        ASSERT_EQ(a == 255, x >= r.solidFrom && x < r.solidTo) << "pixel " << x << ", " << y;
        if (a > 0) {
          ASSERT_GE(x, std::floor(ox));
          ASSERT_LT(x, std::ceil(ox + k.w));
          ASSERT_GE(y, std::floor(oy));
          ASSERT_LT(y, std::ceil(oy + k.h));
        }
        inked |= a > 0;
        solid |= a == 255;
      }
      if (inked) {
        if (!anyInked) firstInked = static_cast<std::size_t>(y);
        lastInked = static_cast<std::size_t>(y) + 1;
        anyInked = true;
      }
      if (solid) {
        if (!anySolid) firstSolid = static_cast<std::size_t>(y);
        lastSolid = static_cast<std::size_t>(y) + 1;
        anySolid = true;
      }
    }
    EXPECT_EQ(m.firstInked, firstInked);
    EXPECT_EQ(m.lastInked, lastInked);
    EXPECT_EQ(m.lastSolid - m.firstSolid, lastSolid - firstSolid);
    if (anySolid) {
      EXPECT_EQ(m.firstSolid, firstSolid);
    }
    // The painter's fill lies a little inside a curved edge: less than a tenth of a
    // pixel along the perimeter.
    const double area = std::numbers::pi * k.w * k.h / 4;
    EXPECT_NEAR(sum / 255, area, 0.1 * std::numbers::pi * (k.w + k.h) / 2);
    EXPECT_NEAR(sx / sum, ox + k.w / 2, 0.02);
    EXPECT_NEAR(sy / sum, oy + k.h / 2, 0.02);
    // Stamped at a whole pixel, the mask leaves the painter's own fill of the oval there.
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPoint at(37, 61);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(at.x() + ox, at.y() + oy, k.w, k.h));
    }
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int mx = x - at.x(), my = y - at.y();
        const bool inMask = mx >= 0 && my >= 0 && mx < m.width && my < m.height;
        const int want = inMask ? m.coverage[static_cast<std::size_t>(my * m.width + mx)] : 0;
        if (qAlpha(image.pixel(x, y)) != want) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace orsolan::raster
