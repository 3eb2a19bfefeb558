#include "platform/raster/LineCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// A run of at least this many short wide lines is laid, when the pen is this wide in
// device pixels,
constexpr std::size_t kFewestLaidLines = 8;
constexpr float kNarrowestLaidPen = 2;
constexpr float kWidestLaidPen = 16;
// and when the layer's box is at most this many times the lines' own boxes together, and
// the pixels its rows reach from the leftmost line to the rightmost (which it clears,
// lays and blends) at most kReachPerLineBoxes times: a curve that winds across its box,
// a loop, reaches far more of each row than its lines cover, and is stroked.
constexpr double kLaidBoxPerLineBoxes = 16;
constexpr double kReachPerLineBoxes = 2;

}  // namespace

void LineLayer::Prepare(std::size_t w, std::size_t h) {
  CoverageLayer::Prepare(w, h);
  if (uncovered.size() < w * h) uncovered.resize(w * h);
}

double LineLayer::Reach(const std::vector<QLineF>& lines, const QRect& box, const QTransform& toDevice, double wide) {
  const auto h = static_cast<std::size_t>(box.height());
  reachFrom.assign(h, box.right() + 1);
  reachTo.assign(h, box.left());
  const double scale = toDevice.m11(), dx = toDevice.dx(), dy = toDevice.dy();
  for (const QLineF& l : lines) {
    const double ax = l.x1() * scale + dx, bx = l.x2() * scale + dx;
    const double ay = l.y1() * scale + dy, by = l.y2() * scale + dy;
    const int x0 = FloorInt(std::min(ax, bx) - wide), x1 = CeilInt(std::max(ax, bx) + wide);
    const int r0 = std::max(FloorInt(std::min(ay, by) - wide), box.top()) - box.top();
    const int r1 = std::min(CeilInt(std::max(ay, by) + wide), box.bottom() + 1) - box.top();
    for (int r = r0; r < r1; ++r) {
      reachFrom[static_cast<std::size_t>(r)] = std::min(reachFrom[static_cast<std::size_t>(r)], x0);
      reachTo[static_cast<std::size_t>(r)] = std::max(reachTo[static_cast<std::size_t>(r)], x1);
    }
  }
  double reached = 0;
  for (std::size_t r = 0; r < h; ++r) reached += std::max(0, reachTo[r] - reachFrom[r]);
  return reached;
}

void LineLayer::Finish(std::size_t w, std::size_t h) {
  for (std::size_t y = 0; y < h; ++y) {
    const float* const from = uncovered.data() + y * w;
    std::uint8_t* const to = coverage.data() + y * w;
    for (int x = inkFrom[y]; x < inkTo[y]; ++x) to[x] = static_cast<std::uint8_t>(TruncInt((1 - from[x]) * 255 + 0.5f));
  }
}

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

bool LayLines(QPainter& p, const std::vector<QLineF>& lines, QRgb color, double width) {
  const double scale = lines.size() < kFewestLaidLines ? 0 : ScaleForFastWay(p, Way::LaidLines);
  if (!(scale > 0)) return false;
  const QTransform toDevice = p.deviceTransform();
  const double wide = width * scale;
  if (!(wide >= kNarrowestLaidPen && wide <= kWidestLaidPen)) return false;
  // Lines of no length are left to the painter, which draws their squares its own way.
  double lineBoxes = 0;
  QRectF box;
  for (const QLineF& l : lines) {
    if (l.p1() == l.p2()) return false;
    // The rectangle reaches at most wide / sqrt(2) past each end, either way.
    const double w = std::fabs(l.dx()) * scale + 1.5 * wide + 2;
    const double h = std::fabs(l.dy()) * scale + 1.5 * wide + 2;
    if (!(w < kLaidLineSpan - 2 && h < kLaidLineSpan - 2)) return false;
    lineBoxes += w * h;
    box |= QRectF(l.p1(), l.p2()).normalized();
  }
  const QRectF device = toDevice.mapRect(box).adjusted(-wide - 1, -wide - 1, wide + 1, wide + 1);
  if (!(device.width() * device.height() <= std::min(kLaidBoxPerLineBoxes * lineBoxes, kLargestLayer)) ||
      !Within(device, 1e6)) {
    return false;
  }
  const QRect at(QPoint(FloorInt(device.left()), FloorInt(device.top())),
                 QPoint(CeilInt(device.right()) - 1, CeilInt(device.bottom()) - 1));
  const auto W = static_cast<std::size_t>(at.width());
  const auto H = static_cast<std::size_t>(at.height());
  LineLayer& layer = ApplicationStore<LineLayer>();
  // The rows reach no further than the box, which mostly settles it.
  const double most = kReachPerLineBoxes * lineBoxes;
  if (!(device.width() * device.height() <= most) && !(layer.Reach(lines, at, toDevice, wide) <= most)) return false;
  layer.Prepare(W, H);
  for (const QLineF& l : lines) {
    LayLine(layer, at, static_cast<float>(l.x1() * scale + toDevice.dx()), static_cast<float>(l.y1() * scale + toDevice.dy()),
            static_cast<float>(l.x2() * scale + toDevice.dx()), static_cast<float>(l.y2() * scale + toDevice.dy()),
            static_cast<float>(wide));
  }
  layer.Finish(W, H);
  BlendLayer(p, layer, LayerPlace{at, color, scale, QPointF(toDevice.dx(), toDevice.dy())});
  LetGoIfLarge(layer);
  return true;
}

}  // namespace orsolan::raster
