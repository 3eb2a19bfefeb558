#pragma once
// Small filled ovals stamped from antialiased coverage masks, kept by size, device pixel
// ratio and the oval's offset from the pixel grid (in sixteenths of a device pixel), and
// ovals of one colour drawn one after another laid as one layer of their combined
// coverage and blended once; ovals far apart are blended one by one from kept images of
// their masks in their colour.
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orsolan::raster {

struct OvalKey {
  double w = 0, h = 0;  // device pixels
  double scale = 1;     // device pixels per drawing pixel
  int fx = 0, fy = 0;   // offset from the pixel grid, in steps of the grid's fraction
  friend bool operator==(const OvalKey&, const OvalKey&) = default;
};
std::size_t qHash(const OvalKey& k, std::size_t seed = 0);

// An oval's antialiased coverage, 0 .. 255 per pixel, with each row's inked run
// [from, to) and its fully covered run [solidFrom, solidTo) (one run: an oval is convex),
// the rows [firstInked, lastInked) that hold ink and [firstSolid, lastSolid) that hold a
// covered run.
struct OvalMask {
  struct Row {
    int from = 0, to = 0, solidFrom = 0, solidTo = 0;
  };
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<Row> rows;
  std::size_t firstInked = 0, lastInked = 0;
  std::size_t firstSolid = 0, lastSolid = 0;
};

// The mask of `k` as the painter's antialiased fill of the oval leaves it.
std::shared_ptr<const OvalMask> RenderOval(const OvalKey& k);

// The ovals waiting to be blended, all of one colour, at whole device pixels.
class OvalStamps {
 public:
  // Takes the oval at (x, y) of w x h drawing pixels in `color`, when the painter maps the
  // drawing onto device pixels by a plain scale and shift and the oval is small enough
  // to keep (and, when large, has come again); false, taking nothing, otherwise. An oval
  // wholly outside what the painter may write is taken and draws nothing. Ovals waiting
  // in another colour, scale or shift are blended first.
  bool Add(QPainter& p, double x, double y, double w, double h, QRgb color);
  // Blends the waiting ovals.
  void Flush(QPainter& p);
  bool Empty() const { return pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  struct Pending {
    std::shared_ptr<const OvalMask> mask;
    OvalKey key;
    int x = 0, y = 0;  // device pixels
    QRectF oval;       // drawing pixels
  };
  std::vector<Pending> pending_;
  QRgb color_ = 0;
  double scale_ = 1;   // device pixels per drawing pixel
  QPointF shift_;      // the device's own shift
  QRect box_;          // device pixels the waiting ovals cover
  std::optional<QRect> writable_;  // device pixels the painter may write, where it tells
  // The masks of the oval size last stamped, by offset from the pixel grid (fy, fx), so
  // that ovals of one size in a row look each mask up in the store once.
  OvalKey recentKey_;
  std::array<std::shared_ptr<const OvalMask>, 16 * 16> recentMasks_;
};

}  // namespace orsolan::raster
