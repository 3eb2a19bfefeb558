#pragma once
// A layer of coverage in one colour, as ovals and curves are laid into before they are
// blended once: its coverage in rows as wide as its box, and for each row the pixels
// [inkFrom, inkTo) outside which nothing is inked and its fully covered runs, up to kRuns
// of them, in order and apart. A layer is cleared only where something is laid, and
// blended straight into the image the painter draws on where it can be.
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/raster/Stores.h"

namespace orsolan::raster {

// A layer spans at most this many device pixels; what would need a larger one is drawn
// another way.
inline constexpr double kLargestLayer = 4096.0 * 2048;

struct CoverageLayer {
  static constexpr int kRuns = 4;
  struct Run {
    int from = 0, to = 0;
  };
  std::vector<std::uint8_t> coverage;
  std::vector<int> inkFrom, inkTo;
  std::vector<Run> runs;  // kRuns a row
  std::vector<std::uint8_t> runCount;

  // Ready for a box of w x h pixels: nothing inked and no runs, the coverage as it was.
  void Prepare(std::size_t w, std::size_t h);
  // Adds the fully covered run [from, to) to row y's runs, which stay in order and apart:
  // a run that touches others joins them, and one that finds the row full is left out
  // (its pixels are then combined like any other). Runs only grow.
  void AddRun(std::size_t y, int from, int to);
  std::size_t Bytes() const;
  void clear() { *this = CoverageLayer(); }
};

// Widens a layer row's pixels cleared so far, [clearFrom, clearTo), to take in
// [from, to), setting those it adds to `clear`.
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

// Where a layer goes: its box of device pixels, its colour, and the painter's scale and
// the device's own shift.
struct LayerPlace {
  QRect box;
  QRgb color = 0;
  double scale = 1;
  QPointF shift;
};

// Blends the layer as a premultiplied image of it blended over would: straight into the
// image the painter draws on where it is one of 32-bit pixels clipped by no more than
// the system's clip, its covered runs simply filled; otherwise through the painter, as
// images in bands of rows, each as wide as its inked pixels. The latter fills the
// layer's runs into its coverage.
void BlendLayer(QPainter& p, CoverageLayer& layer, const LayerPlace& at);

// Lets go of a layer that grew past what is kept between paints.
template <class Layer>
void LetGoIfLarge(Layer& layer) {
  if (layer.Bytes() <= kKeptLayerBytes) return;
  layer.clear();
  ReturnFreedMemory();
}

}  // namespace orsolan::raster
