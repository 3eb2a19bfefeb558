#pragma once
// Lines as the painter strokes them, and long runs of level and upright ones in one pen
// (a grid's dashes, an axis's ticks) blended from kept pictures, once the same run has
// come again: a grid comes back unchanged paint after paint, where one that moves with a
// slider is new at every paint and is stroked.
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRgb>
#include <vector>

namespace orsolan::raster {

QPen StrokePen(QRgb color, double width);

// Strokes the lines in the painter's pen, as the plain way does: each on its own
// unscaled; scaled, Qt strokes lines drawn together as one outline, which blends their
// overlaps once where lines drawn one by one blend twice, so lines go together only
// while none comes near those before it.
void StrokeLines(QPainter& p, const std::vector<QLineF>& lines, double width);

// Blends the lines, in the drawing's coordinates, in `color` and `width`, from their
// kept picture, made now if the same run was drawn lately; false, drawing nothing, when
// the run is not one to keep or is new.
bool DrawKeptLines(QPainter& p, const std::vector<QLineF>& lines, QRgb color, double width);

}  // namespace orsolan::raster
