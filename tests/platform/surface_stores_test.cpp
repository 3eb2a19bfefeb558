// What the drawing surface keeps between paints stays within its budget, whatever a paint
// needed, and empties at one call.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/PainterGraphics.h"
#include "platform/raster/Stores.h"
#include "ink.h"

namespace orsolan {
namespace {

using test::MaxChannelDifference;
using test::WhiteImage;

// A long curve of short wide steps from corner to corner of a 1300 x 1300 surface at 2x:
// one layer of its coverage over the whole surface, far larger than a layer kept.
void DrawLongCurve(Graphics& g) {
  g.ForeColor = RGB(255, 0, 0);
  g.PenWidth = 3;
  for (int i = 0; i < 5200; ++i) {
    const double t0 = i * 0.25, t1 = (i + 1) * 0.25;
    g.DrawLine(t0 + 3 * std::sin(t0 / 9), t0, t1 + 3 * std::sin(t1 / 9), t1);
  }
}

// Many labels, each drawn twice so that all are kept.
void DrawManyLabels(Graphics& g) {
  g.ForeColor = RGB(75, 75, 75);
  g.TextSize = 14;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 4000; ++i) g.DrawString(QStringLiteral("%1.%2 km").arg(i).arg(pass), (i % 40) * 30.0, (i / 40) * 12.0 + 12);
}

TEST(SurfaceStores, StayWithinTheirBudgetAndEmptyAtOneCall) {
  const struct {
    const char* name;
    void (*draw)(Graphics&);
    int size, scale;
  } paints[] = {{"a long curve over a large surface", DrawLongCurve, 1300, 2},
                {"many labels", DrawManyLabels, 1200, 1}};
  // A byte of coverage and a float of what is left uncovered for each device pixel: the
  // curve's layer would not fit in what may be kept.
  static_assert(raster::kStoredBytesAtMost < std::size_t{5 * 2600 * 2600});
  for (const auto& paint : paints) {
    SCOPED_TRACE(paint.name);
    QImage image = WhiteImage(paint.size, paint.size, paint.scale);
    {
      QPainter painter(&image);
      PainterGraphics g(painter, paint.size, paint.size);
      paint.draw(g);
    }
    EXPECT_NE(image, WhiteImage(paint.size, paint.size, paint.scale)) << "nothing drawn";
    EXPECT_LE(raster::StoredBytes(), raster::kStoredBytesAtMost);
  }
  EXPECT_GT(raster::StoredBytes(), 0u) << "the labels were kept";
  raster::EmptyStores();
  EXPECT_EQ(raster::StoredBytes(), 0u);
}

// A label drawn the fast way, then a plain paint in between, then the fast way again: the
// plain paint is none of the fast way's, so the label has come again and is kept.
TEST(SurfaceStores, APlainPaintInBetweenLeavesTheFastPaintsInARow) {
  raster::EmptyStores();
  std::size_t bytes[3] = {};
  for (int paint = 0; paint < 3; ++paint) {
    QImage image = WhiteImage(200, 200, 1);
    QPainter painter(&image);
    PainterGraphics g(painter, 200, 200);
    g.SetPlain(paint == 1);
    g.TextSize = 14;
    g.DrawString(QStringLiteral("Condensation Level"), 10, 40);
    g.End();
    painter.end();
    bytes[paint] = raster::StoredBytes();
  }
  EXPECT_EQ(bytes[1], bytes[0]) << "the plain paint keeps nothing";
  EXPECT_GT(bytes[2], bytes[1]) << "the label is kept on the next fast paint";
}

// A field of the process's status in kB (VmRSS, VmHWM), where the system tells.
std::optional<long> StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return std::nullopt;
}

// How far resident memory rose above where it stood while `work` ran, in MB, where the
// system lets its peak be reset and read.
std::optional<double> PeakRiseMb(const std::function<void()>& work) {
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    if (!reset.flush()) return std::nullopt;
  }
  const std::optional<long> before = StatusKb("VmRSS");
  work();
  const std::optional<long> peak = StatusKb("VmHWM");
  if (!before || !peak) return std::nullopt;
  return (*peak - *before) / 1024.0;
}

// Large ovals on a grid of `n` x `n`, 250 pixels apart: on a small surface nearly all of
// them lie far off it; on a large one they pile up a little over all of it.
void DrawOvalGrid(Graphics& g, int n) {
  g.ForeColor = RGB(200, 200, 255);
  for (int i = 0; i < n * n; ++i) g.FillOval((i % n) * 250.0, (i / n) * 250.0, 256, 256);
}

// Ovals cost memory for what they draw only: those off the surface are passed over, and
// ovals spread too far for one layer of coverage are blended one by one. Either way the
// pixels are the plain way's.
TEST(SurfaceStores, OvalsNeedNoLayerBeyondWhatTheyDraw) {
  const struct {
    const char* name;
    int n, size, scale;
  } cases[] = {{"1,600 ovals, nearly all off a small surface", 40, 100, 2},
               {"256 ovals over a large surface", 16, 4000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    raster::EmptyStores();
    QImage fast = WhiteImage(c.size, c.size, c.scale);
    QImage plain = WhiteImage(c.size, c.size, c.scale);
    const std::optional<double> rise = PeakRiseMb([&] {
      QPainter painter(&fast);
      PainterGraphics g(painter, c.size, c.size);
      DrawOvalGrid(g, c.n);
    });
    {
      QPainter painter(&plain);
      PainterGraphics g(painter, c.size, c.size);
      g.SetPlain(true);
      DrawOvalGrid(g, c.n);
    }
    EXPECT_NE(plain, WhiteImage(c.size, c.size, c.scale)) << "nothing drawn";
    EXPECT_LE(MaxChannelDifference(fast, plain), 24);
    std::printf("rise %g\n", rise ? *rise : -1.0);
    if (rise) {
      EXPECT_LT(*rise, 8) << "MB more resident while drawing";
    }
  }
}

// A large oval's mask is made and kept only once the oval comes again, in the same paint
// or the next; until then the painter fills it itself.
TEST(SurfaceStores, ALargeOvalIsKeptOnlyOnceItComesAgain) {
  raster::EmptyStores();
  constexpr std::size_t kMaskBytes = 300 * 300;
  std::size_t bytes[2] = {};
  for (int paint = 0; paint < 2; ++paint) {
    QImage image = WhiteImage(400, 400, 1);
    QPainter painter(&image);
    PainterGraphics g(painter, 400, 400);
    g.ForeColor = RGB(0, 150, 0);
    g.FillOval(20.5, 30.25, 300, 300);
    g.End();
    painter.end();
    bytes[paint] = raster::StoredBytes();
  }
  EXPECT_LT(bytes[0], kMaskBytes) << "drawn once, the oval is not kept";
  EXPECT_GE(bytes[1], kMaskBytes) << "drawn again, it is";
}

}  // namespace
}  // namespace orsolan
