// The drawing surface's fast way (kept pen and font, batched lines, stamped ovals, kept
// text layouts) against its plain way on the heaviest diagrams, at 1x and at 2x.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "export/DiagramExport.h"
#include "platform/PainterGraphics.h"
#include "platform/QtColor.h"
#include "support/DiagramStates.h"
#include "support/FreshWindow.h"

namespace orsolan {
namespace {

// Antialiasing noise, defined: a stamped oval sits within 1/32 of a device pixel of its
// true place and is blended as a premultiplied image rather than as coverage, a curve of
// short wide lines is laid from each line's exact coverage where Qt's own strays by a
// few levels (which a dozen overlapping lines add up), so pixels on antialiased edges
// may differ a little. Interiors and every pixel away from such an edge are identical.
constexpr int kMaxChannelDifference = 64;  // of 255, on any pixel
constexpr int kNoise = 2;                  // differences up to this count as equal
constexpr double kMaxNoisyFraction = 0.01; // of all pixels, beyond kNoise

struct Difference {
  int maxChannel = 0;
  double noisyFraction = 0;  // pixels with a channel differing by more than kNoise
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference d;
  if (a.size() != b.size()) return {255, 1};
  qsizetype noisy = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int dr = std::abs(qRed(ra[x]) - qRed(rb[x]));
      const int dg = std::abs(qGreen(ra[x]) - qGreen(rb[x]));
      const int db = std::abs(qBlue(ra[x]) - qBlue(rb[x]));
      const int m = std::max({dr, dg, db});
      d.maxChannel = std::max(d.maxChannel, m);
      if (m > kNoise) ++noisy;
    }
  }
  d.noisyFraction = static_cast<double>(noisy) / (static_cast<double>(a.width()) * a.height());
  return d;
}

QImage Draw(Orsolan& w, const testing::DiagramState& state, int scale, bool plain) {
  QImage image(kDiagramPictureWidth * scale, kDiagramPictureHeight * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(ToQColor(kWindowBackground));
  QPainter painter(&image);
  {
    PainterGraphics g(painter, kDiagramPictureWidth, kDiagramPictureHeight);
    g.SetPlain(plain);
    state.draw(w, g);
  }
  painter.end();
  return image;
}

class FastDrawing : public ::testing::TestWithParam<const char*> {};

TEST_P(FastDrawing, MatchesThePlainWayWithinAntialiasingNoise) {
  for (const testing::DiagramState& state : testing::DiagramStates()) {
    if (QLatin1String(state.name) != QLatin1String(GetParam())) continue;
    Orsolan& w = orsolan::testing::FreshOrsolan();
    testing::Enter(w, state);
    for (int scale : {1, 2}) {
      SCOPED_TRACE(scale);
      const QImage plain = Draw(w, state, scale, true);
      // The first paint draws what is new plainly; the second keeps pictures of what
      // came again and draws from them, as every paint after it does.
      const QImage first = Draw(w, state, scale, false);
      const QImage kept = Draw(w, state, scale, false);
      const QImage again = Draw(w, state, scale, false);
      EXPECT_EQ(kept, again) << "kept images and layouts must not change the pixels";
      for (const QImage* fast : {&first, &kept}) {
        SCOPED_TRACE(fast == &first ? "first paint" : "kept");
        const Difference d = Compare(plain, *fast);
        EXPECT_LE(d.maxChannel, kMaxChannelDifference);
        EXPECT_LE(d.noisyFraction, kMaxNoisyFraction);
      }
      QImage blank(plain.size(), plain.format());
      blank.setDevicePixelRatio(scale);
      blank.fill(ToQColor(kWindowBackground));
      EXPECT_GT(Compare(blank, plain).noisyFraction, 0.05) << "the diagram drew next to nothing";
    }
    return;
  }
  FAIL() << "no state " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(HeavyDiagrams, FastDrawing,
                         ::testing::Values("Mountains, 9 km saturated", "Ideal Gas Law, all boxes", "Buoyancy, heavy",
                                           "Cloud Basics, heavy", "Vertical Atmosphere, grid, log p, 109 levels",
                                           "Convergence, all overlays"));

}  // namespace
}  // namespace orsolan
