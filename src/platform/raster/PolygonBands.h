#pragma once
// Antialiased filling costs in proportion to the area, so a large polygon is cut into
// bands of device rows: in each band, the stretches its edges cross are filled
// antialiased as the polygon clipped to them (clipped along whole device pixels, which
// leaves their coverage as it was), and the whole pixels between them that lie inside
// are filled plainly.
#include <QPainter>
#include <QPolygonF>

namespace orsolan::raster {

// The part of `polygon` inside the rectangle [x0, x1] x [y0, y1]; its own winding is kept,
// so it fills as the polygon does there.
QPolygonF ClipToRect(const QPolygonF& polygon, double x0, double y0, double x1, double y1);

// Fills the polygon, in the drawing's coordinates, with the painter's brush and no pen,
// in bands when it is large enough to gain by it and the painter rasterises at a plain
// scale; false, drawing nothing, otherwise.
bool FillPolygonInBands(QPainter& p, const QPolygonF& polygon);

}  // namespace orsolan::raster
