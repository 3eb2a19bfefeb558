#pragma once
// Long runs of short wide lines in one pen (a curve drawn in small steps) cost the
// painter a stroke each; their exact coverage is laid into one layer here instead,
// combined as blending them one by one would leave it, and blended once.
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QTransform>
#include <vector>

#include "platform/raster/Layer.h"

namespace orsolan::raster {

// The layer laid lines go into. While lines are laid, each pixel keeps the part of it
// that they leave uncovered, the product of 1 - a over their coverages a, which becomes
// the layer's coverage once all are laid.
struct LineLayer : CoverageLayer {
  std::vector<float> uncovered;
  std::vector<int> reachFrom, reachTo;
  // How many pixels of `box` the rows of the lines' boxes reach from the leftmost to the
  // rightmost, in device pixels for lines `wide` wide: what the layer clears, lays and
  // blends.
  double Reach(const std::vector<QLineF>& lines, const QRect& box, const QTransform& toDevice, double wide);
  // Ready for a box of w x h pixels, nothing laid.
  void Prepare(std::size_t w, std::size_t h);
  // The coverage from what is uncovered, over the inked pixels of each row.
  void Finish(std::size_t w, std::size_t h);
  std::size_t Bytes() const { return CoverageLayer::Bytes() + uncovered.capacity() * sizeof(float) + (reachFrom.capacity() + reachTo.capacity()) * sizeof(int); }
  void clear() { *this = LineLayer(); }
};

// Adds to a line's grid of coverage differences, `stride` cells a row, the edge from
// (x0, y0) to (x1, y1), in the grid's pixels, x within [0, stride - 2]: in each row it
// passes, the part of each pixel right of the edge, times the row's height it spans
// (negative going up), as the difference from the pixel before. Summed along a row, a
// closed outline's differences give each pixel's covered part.
void AddEdge(float* grid, int stride, int rows, float x0, float y0, float x1, float y1);

// Each side of a laid line's rectangle spans fewer device pixels than this.
inline constexpr int kLaidLineSpan = 40;

// Lays the line from (x1, y1) to (x2, y2) in device pixels, `width` wide with square
// caps, into the layer over `box`: its exact coverage of each pixel combined with what
// the layer holds. False, laying nothing, when its rectangle spans too many pixels.
bool LayLine(LineLayer& layer, const QRect& box, float x1, float y1, float x2, float y2, float width);

// Draws the lines, in the drawing's coordinates, in `color` and `width` (square caps,
// pen hung as the painter's) through their layer, when the painter maps the drawing
// onto device pixels by a plain scale and the run is long enough and its lines short
// and wide enough to gain by it; false, drawing nothing, otherwise.
bool LayLines(QPainter& p, const std::vector<QLineF>& lines, QRgb color, double width);

}  // namespace orsolan::raster
