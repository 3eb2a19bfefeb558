#include "platform/raster/Layer.h"

#include <QImage>
#include <QRegion>
#include <array>

#include "platform/raster/Blend.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// Blends the layer straight into the image the painter draws on; false, having drawn
// nothing, when it can't.
bool BlendIntoImage(QPainter& p, const CoverageLayer& layer, const LayerPlace& at) {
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
      const CoverageLayer::Run* const runs = layer.runs.data() + yi * CoverageLayer::kRuns;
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
void BlendAsImages(QPainter& p, CoverageLayer& layer, const LayerPlace& at) {
  const auto W = static_cast<std::size_t>(at.box.width());
  const int H = at.box.height();
  for (int y = 0; y < H; ++y) {
    const auto yi = static_cast<std::size_t>(y);
    const CoverageLayer::Run* const runs = layer.runs.data() + yi * CoverageLayer::kRuns;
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

}  // namespace

void CoverageLayer::Prepare(std::size_t w, std::size_t h) {
  if (coverage.size() < w * h) coverage.resize(w * h);
  runs.assign(h * kRuns, {});
  runCount.assign(h, 0);
  inkFrom.assign(h, static_cast<int>(w));
  inkTo.assign(h, 0);
}

void CoverageLayer::AddRun(std::size_t y, int from, int to) {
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

std::size_t CoverageLayer::Bytes() const {
  return coverage.capacity() + (inkFrom.capacity() + inkTo.capacity()) * sizeof(int) + runs.capacity() * sizeof(Run) +
         runCount.capacity();
}

void BlendLayer(QPainter& p, CoverageLayer& layer, const LayerPlace& at) {
  if (!BlendIntoImage(p, layer, at)) BlendAsImages(p, layer, at);
}

}  // namespace orsolan::raster
