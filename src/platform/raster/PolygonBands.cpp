/*
 * Fills a large polygon band by band of device rows. In each band, the stretch of columns each
 * edge crosses is widened by a pixel on each side, and the stretches are sorted and merged into
 * zones. Each zone is filled antialiased as the polygon clipped to it. Each gap between two zones
 * is filled as a plain rectangle when its middle lies inside. While it draws, the world transform
 * undoes the device transform, so the points given are device pixels; at the end it is set back to
 * identity, as it was on entry.
 */
#include "platform/raster/PolygonBands.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// Polygons with more device pixels in their bounding box than this, and no more corners
// than kMostBandedCorners, are filled in bands.
constexpr double kSmallestBanded = 128 * 128;
constexpr int kMostBandedCorners = 64;
// Device rows per band.
constexpr int kBandRows = 32;

// The part of `polygon` on the inner side of one straight border (Sutherland-Hodgman).
template <class Inside, class Cross>
QPolygonF ClipBy(const QPolygonF& polygon, Inside inside, Cross cross) {
  // Empty input gives empty output, since the loop never runs and the modulo below is never
  // reached.
  QPolygonF out;
  const qsizetype n = polygon.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % n];
    const bool inA = inside(a);
    if (inA) out << a;
    // An edge that crosses the border adds its crossing point, so the polygon stays closed along
    // the border.
    if (inA != inside(b)) out << cross(a, b);
  }
  return out;
}

}  // namespace

QPolygonF ClipToRect(const QPolygonF& polygon, double x0, double y0, double x1, double y1) {
  const auto atX = [](double x) {
    // The divisor is never zero: `cross` is called only when one end is inside (x >= border, or <=
    // for x1) and the other is not, so their x differ.
    return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
  };
  const auto atY = [](double y) {
    return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
  };
  // Four passes, one per side of the rectangle, each feeding the next.
  QPolygonF q = ClipBy(polygon, [x0](QPointF p) { return p.x() >= x0; }, atX(x0));
  q = ClipBy(q, [x1](QPointF p) { return p.x() <= x1; }, atX(x1));
  q = ClipBy(q, [y0](QPointF p) { return p.y() >= y0; }, atY(y0));
  return ClipBy(q, [y1](QPointF p) { return p.y() <= y1; }, atY(y1));
}

bool FillPolygonInBands(QPainter& p, const QPolygonF& polygon) {
  if (!On(Way::PolygonBands) || polygon.size() > kMostBandedCorners || !IsRaster(p) ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1 ||
      !p.worldTransform().isIdentity()) {
    return false;
  }
  const QTransform toDevice = p.deviceTransform();
  // Only a scale and shift is allowed, so a band of device rows stays a band of rows in the
  // drawing and clipping along whole pixels stays exact.
  if (toDevice.type() > QTransform::TxScale) return false;
  const QPolygonF d = toDevice.map(polygon);
  const QRectF box = d.boundingRect();
  // The negated comparison also turns away a NaN area.
  if (!(box.width() * box.height() > kSmallestBanded) || !Within(box, 1e6)) return false;
  // The world transform was checked to be identity, so this makes the combined mapping identity
  // and `d` is drawn as device pixels.
  p.setWorldTransform(toDevice.inverted());
  const int top = FloorInt(box.top());
  const int bottom = CeilInt(box.bottom());
  std::vector<std::pair<int, int>> zones;  // device columns [from, to) that edges cross
  for (int y0 = top; y0 < bottom; y0 += kBandRows) {
    const int y1 = std::min(bottom, y0 + kBandRows);
    zones.clear();
    for (qsizetype i = 0; i < d.size(); ++i) {
      const QPointF a = d[i];
      const QPointF b = d[(i + 1) % d.size()];
      // lo and hi are the edge's rows clamped to the band; lo > hi means the edge misses the band.
      // An edge that only touches a band border still counts, with lo == hi.
      const double lo = std::max<double>(y0, std::min(a.y(), b.y()));
      const double hi = std::min<double>(y1, std::max(a.y(), b.y()));
      if (lo > hi) continue;
      double xa = a.x(), xb = b.x();
      // A level edge keeps both end x's, since interpolating would divide by zero.
      if (a.y() != b.y()) {
        xa = a.x() + (b.x() - a.x()) * (lo - a.y()) / (b.y() - a.y());
        xb = a.x() + (b.x() - a.x()) * (hi - a.y()) / (b.y() - a.y());
      }
      // The extra pixel on each side keeps every antialiased pixel of the edge inside the zone.
      // For example, x from 10.3 to 12.7 gives columns [9, 14).
      zones.emplace_back(FloorInt(std::min(xa, xb)) - 1, CeilInt(std::max(xa, xb)) + 1);
    }
    std::sort(zones.begin(), zones.end());
    int merged = 0;
    // Merges in place zones that overlap or touch; `merged` indexes the last kept zone. For
    // example, [2,8) [7,12) [20,25) become [2,12) [20,25).
    for (std::size_t k = 1; k < zones.size(); ++k) {
      auto& last = zones[static_cast<std::size_t>(merged)];
      if (zones[k].first <= last.second) {
        last.second = std::max(last.second, zones[k].second);
      } else {
        zones[static_cast<std::size_t>(++merged)] = zones[k];
      }
    }
    // Guarded because resizing to merged + 1 would leave one zone when there were none.
    if (!zones.empty()) zones.resize(static_cast<std::size_t>(merged) + 1);
    for (std::size_t k = 0; k < zones.size(); ++k) {
      const QPolygonF part = ClipToRect(d, zones[k].first, y0, zones[k].second, y1);
      // A clipped part of fewer than three corners encloses nothing.
      if (part.size() >= 3) p.drawPolygon(part, Qt::WindingFill);
      if (k + 1 == zones.size()) break;
      const int gapFrom = zones[k].second;
      const int gapTo = zones[k + 1].first;
      // No edge crosses the gap within the band, so the gap lies wholly inside or wholly outside
      // the polygon and one point decides. The same fill rule is used as for the clipped parts.
      if (d.containsPoint(QPointF((gapFrom + gapTo) / 2.0, (y0 + y1) / 2.0), Qt::WindingFill)) {
        p.drawRect(QRect(gapFrom, y0, gapTo - gapFrom, y1 - y0));
      }
    }
  }
  // Restores the identity world transform found on entry.
  p.setWorldTransform(QTransform());
  return true;
}

}  // namespace orsolan::raster
