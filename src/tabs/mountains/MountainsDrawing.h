#pragma once
// The Mountains diagram: air pushed by the wind over a mountain, rising and cooling on
// the windward slope, condensing into cloud and losing water as precipitation, then
// sinking and warming on the lee side; with the value of a chosen quantity written
// beside each of nine locations on the slopes. The crossing is worked out anew on every
// pass, step for step with the drawing, and laid out from the surface's width and
// height only, so the canvas and the exported picture share it.
#include "model/BoundedArray.h"
#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

// The tab's inputs as its controls hold them.
struct MountainsChoices {
  Integer height = 10;        // mountain height, value/10 km (10..90)
  Integer temperature = 450;  // sea-level temperature, value/10 - 30 ºC
  Integer dewPoint = 350;     // sea-level dew point, same scale, never above temperature
  bool isobars = false;       // "Pressure with Altitude"
  bool cloudBase = false;     // "Altitude of Cloud Formation"
  bool readOut = true;        // "Show Atmospheric Data "
  Integer variable = 4;       // the read-out's quantity, 0 "Pressure" .. 6 "Precipitation"
};

inline constexpr Integer kMountainLocations = 9;
inline constexpr Integer kLocationRows = 7;

// Rows of the per-location table.
inline constexpr Integer kRowPressure = 1;       // mb
inline constexpr Integer kRowAltitude = 2;       // km above sea level
inline constexpr Integer kRowTemperature = 3;    // ºC
inline constexpr Integer kRowDewPoint = 4;       // ºC
inline constexpr Integer kRowHumidity = 5;       // %
inline constexpr Integer kRowMixingRatio = 6;    // g/kg
inline constexpr Integer kRowPrecipitation = 7;  // g/kg that falls out of the air at the location

// What one pass worked out: the layout box (not drawn; its bottom is sea level), the
// nine locations and the crossing air's values there.
struct MountainCrossing {
  double centerX = 0, centerY = 0;
  double boxHalf = 0, boxLeft = 0, boxRight = 0, boxTop = 0, boxBottom = 0;
  double pxPerKmX = 0, pxPerKmY = 0;
  double mtnHeight = 0;
  // Horizontal distance of location k (1..9) upwind of the peak: 4, 3, ..., -4 km.
  BoundedArray<double, kMountainLocations> locationDistance;
  // (row, location), both from 1.
  BoundedArray<double, kLocationRows, kMountainLocations> locationData;
  double totalPrecipitation = 0;  // g/kg, the sum of the precipitation row
  double zLCL = 0;                // km, condensation level of the sea-level air
  double precipBaseP = 0;         // mb, lowest and highest windward cloud levels
  double precipTopP = 1020;       //   holding at least 2.5 g/kg of condensed water
  double leeBaseZ = 0;            // km, lee cloud base; only when precipitation fell
};

// Draws the whole diagram on `g`, the read-out last, and returns the pass's values.
// Writes the model's centerX, centerY, tLCL and pLCL and whatever its routines leave.
MountainCrossing DrawMountains(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                               const MountainsChoices& c);

// The location read-out: base ticks, the title of the chosen quantity, the total
// precipitation and the nine values. Draws nothing when `c.readOut` is off.
void DrawMountainsReadOut(Graphics& g, const DrawingSettings& s, const MountainCrossing& x,
                          const MountainsChoices& c);

}  // namespace orsolan
