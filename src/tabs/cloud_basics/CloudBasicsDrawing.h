#pragma once
// The Cloud Basics diagram: a parcel lifted from 1013 mb to a chosen level on a
// logarithmic pressure axis, with its temperature and dew-point paths, its condensation
// level, cloud and warming, and a panel of its properties. The drawing lays out from the
// surface's width and height only, so the canvas and the exported picture share it.
#include <optional>

#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

// The tab's inputs as its controls hold them.
struct CloudBasicsChoices {
  Integer parcelLevel = 1013;  // pressure slider [mb]
  bool isobars = false;        // "Altitude with Pressure"
  bool cloud = false;          // "Show Cloud if Formed"
  bool parcelTemperature = true;  // "Parcel's Temperature with Altitude"
  bool warming = true;         // "Warming by Condensation"
  bool atmData = false;        // "Parcel's Atmospheric Properties"
};

// The chart box and its scales: temperature -120..30 ºC across, pressure 200..1013 mb
// downward on a logarithmic scale.
struct CloudBasicsLayout {
  double W = 0, H = 0;
  double left = 0, right = 0, top = 0, bottom = 0, xCenter = 0;
  double xMin = -120, xMax = 30, xRange = 150;
  double xScale = 0;
  double logTop = 0, logBottom = 0, yScale = 0;
  double cLog10 = 0;

  double X(double celsius) const { return (celsius - xMin) * xScale + left; }
  double Y(double mb) const;
  // The pressure [mb] that the axis reads at height y: the inverse of Y.
  double Pressure(double y) const;
};

CloudBasicsLayout LayOutCloudBasics(double width, double height, double cLog10);

// What the pointer does to the parcel: a press claims the drag when it hits the band
// around the pressure axis; a claimed drag follows it past the axis' ends as well.
enum class ParcelPointer { Press, Drag };

// The parcel level that the pointer at (x, y) sets on the chart laid out by L: the
// whole mb that the axis reads there, so the parcel is drawn under the pointer, within
// min..max. `current` is kept while the pointer is within half a pixel of where it is
// drawn. A press hits less than 15 px beside the axis and up to 15 px beyond its ends; a
// drag hits anywhere less than 15 px beside it, and above the top or below the foot sets
// min or max. Nothing when the point misses (or the chart has no height).
std::optional<Integer> CloudBasicsPointerLevel(const CloudBasicsLayout& L, ParcelPointer pointer,
                                               int x, int y, Integer current, Integer min,
                                               Integer max);

// Draws the diagram from the parcel arrays of the last ascent; writes zP.
void DrawCloudBasics(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                     const CloudBasicsChoices& c);

}  // namespace orsolan
