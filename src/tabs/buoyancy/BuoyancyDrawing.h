#pragma once
// The Buoyancy diagram: a surface parcel against the chosen sounding on a logarithmic
// pressure axis, as temperature, density or buoyancy profiles, with the texts that tell
// what the surface air does. The drawing lays out from the surface's width and height
// only, so the canvas and the saved picture share it.
#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

inline constexpr Integer kBuoyancyViewTemperature = 0;
inline constexpr Integer kBuoyancyViewDensity = 1;
inline constexpr Integer kBuoyancyViewBuoyancy = 2;

// The lowest pressure level that the tab's ascent and buoyancy profile fill [mb].
inline constexpr Integer kBuoyancyTopLevel = 59;

// The tab's controls as the drawing reads them.
struct BuoyancyChoices {
  Integer profile = 0;  // list index of the sounding: sounding number - 1
  Integer view = kBuoyancyViewTemperature;
  bool showAtmProfile = false;
  bool showIsobars = false;
  bool showCloud = false;
  // The surface sliders' raw values, compared with each other only.
  Integer sfcTemp = 451;
  Integer sfcTd = 333;
};

// The plot box, the view's horizontal scale and the logarithmic pressure scale.
struct BuoyancyLayout {
  double left = 0, right = 0, top = 0, bottom = 0, xCenter = 0;
  double xMin = 0, xMax = 0, xRange = 0, xScale = 0;
  Integer iXmin = 0, iXmax = 0, iXstep = 1;
  double logTop = 0, logBottom = 0, yScale = 0, cLog10 = 0;

  double X(double v) const { return (v - xMin) * xScale + left; }
  double Y(double p) const;
};

BuoyancyLayout LayOutBuoyancy(double width, double height, Integer view, Integer iSfcP, double cLog10);

// The stop level: the last level of the unbroken run of non-negative buoyancy that
// starts with a positive buoyancy at the surface level, and no higher than the top of
// the tab's buoyancy profile; -1 when the surface parcel is not buoyant.
Integer FindStopLevel(const AtmosphereModel& m, Integer iSfcP);

// Draws the whole diagram. Writes iSfcP and, when the parcel rises, the moisture
// results at the stop level; runs no ascent.
void DrawBuoyancy(Graphics& g, AtmosphereModel& m, const DrawingSettings& s, const BuoyancyChoices& c);

}  // namespace orsolan
