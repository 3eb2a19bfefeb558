// What the drawing surface keeps between paints stays within its budget, whatever a paint
// needed, and empties at one call.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/PainterGraphics.h"
#include "platform/raster/Stores.h"

namespace orsolan {
namespace {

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

QImage Surface(int size, int scale) {
  QImage image(size * scale, size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  return image;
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
    QImage image = Surface(paint.size, paint.scale);
    {
      QPainter painter(&image);
      PainterGraphics g(painter, paint.size, paint.size);
      paint.draw(g);
    }
    EXPECT_NE(image, Surface(paint.size, paint.scale)) << "nothing drawn";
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
    QImage image = Surface(200, 1);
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

}  // namespace
}  // namespace orsolan
