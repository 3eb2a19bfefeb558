#pragma once
// Where a painter writes: whether it is Qt's raster engine, the one plain scale that maps
// the drawing onto device pixels, and the image it writes into in place, with the part
// of it that it may write. Every fast way of the drawing surface works in device pixels
// and asks here first.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <cmath>
#include <optional>

#include "model/Numeric.h"
#include "platform/raster/Switches.h"

namespace orsolan::raster {

// Whether the painter draws with Qt's raster engine, onto pixels; a vector device (PDF,
// printer, SVG) or another engine gets every call as it is.
bool IsRaster(const QPainter& p);

// Device pixels per drawing pixel when the painter rasterises, blends over at full
// opacity and maps the drawing onto device pixels by one plain scale and a shift, so that
// what is worked out in device pixels lands on them as it is; 0 otherwise.
double PlainScale(const QPainter& p);

// PlainScale(p) when the fast way `way` is on and the painter, antialiased, draws on the
// application's thread, whose stores the fast ways keep; 0 otherwise.
double ScaleForFastWay(const QPainter& p, Way way);

// The 32-bit image a raster painter without a clip of its own writes into in place (on a
// widget, its window's backing store), or nullptr; `clip` gets the part of it the painter
// may write, the system's clip where there is one.
QImage* ImageDrawnInto(QPainter& p, QRegion& clip);

// The device pixels the painter may write: the image it draws into, within its system
// clip and its own; nothing where its device is no image, as far as it tells.
std::optional<QRect> WritableBox(QPainter& p);

// The image the painter draws straight onto, a QImage rather than a widget, with nothing
// clipped; nullptr otherwise.
QImage* WholeImageDrawnInto(QPainter& p);

// The fast ways keep their stores for the application's thread only.
bool OnApplicationThread();

// Antialiased lines, text and pictures, as every painter of the surface draws them.
void SetUp(QPainter& painter);

// Whole device pixels from coordinates the callers keep far inside the int range.
inline int TruncInt(double v) { return static_cast<int>(Trunc(v)); }
inline int FloorInt(double v) {
  const int t = TruncInt(v);
  return t - (v < t ? 1 : 0);
}
inline int CeilInt(double v) {
  const int t = TruncInt(v);
  return t + (v > t ? 1 : 0);
}

// Whether every one of a rectangle's sides lies within `reach` of the origin.
inline bool Within(const QRectF& r, double reach) {
  return std::fabs(r.left()) < reach && std::fabs(r.right()) < reach && std::fabs(r.top()) < reach &&
         std::fabs(r.bottom()) < reach;
}

}  // namespace orsolan::raster
