#pragma once
// The Vertical Atmosphere diagram: two soundings, each with a variable of its own,
// against height, pressure or logarithmic pressure. The drawing lays out from the
// surface's width and height only, so the canvas and the exported picture share it.
#include <optional>

#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

// The tab's choosers, as list indices of its popup menus and the grid switch.
struct VerticalAtmosphereChoices {
  Integer profile1 = 0;      // sounding number - 1
  Integer variable1 = 0;     // sounding variable - 3
  Integer profile2 = 0;
  Integer variable2 = 1;     // 6: "None", no second variable
  Integer verticalAxis = 0;  // 0 height, 1 pressure, 2 log pressure
  bool grid = false;
};

inline constexpr Integer kVariableTemperature = 0;
inline constexpr Integer kVariableDensity = 4;
inline constexpr Integer kVariablePressure = 5;
inline constexpr Integer kVariableNone = 6;
inline constexpr Integer kAxisHeight = 0;
inline constexpr Integer kAxisPressure = 1;
inline constexpr Integer kAxisLogPressure = 2;
// "Central Canada Winter": its tropopause is marked at a fixed level.
inline constexpr Integer kCentralCanadaWinter = 6;

inline bool HasSecondVariable(const VerticalAtmosphereChoices& c) {
  return c.variable2 < kVariableNone;
}

// The value range of one variable slot and its mapping onto the x axis.
struct VariableScale {
  bool present = false;
  double xmin = 0, xmax = 0;
  Integer tickStart = 0, tickEnd = 0, tickStep = 0;
  bool tenths = false;  // tick numbers count tenths (density)
  double xscale = 0;    // pixels per unit

  double X(double left, double value) const { return left + (value - xmin) * xscale; }
};

// The plot box, the two variable scales and the vertical mapping of one drawing.
struct VerticalAtmosphereLayout {
  Integer W = 0, H = 0;
  double left = 0, right = 0, top = 0, bottom = 0;
  VariableScale slot1, slot2;
  Integer axis = kAxisHeight;
  double cLog10 = 0;
  double ymin = 0, ymax = 0, yscale = 0;

  // Pixel row of a height in km (height axis) or a pressure in mb (pressure axes).
  double YOfHeight(double km) const { return bottom - (km - ymin) * yscale; }
  double YOfPressure(double mb) const;
  // Pixel row of a sounding level given by its altitude and pressure, on the chosen axis.
  double YOfLevel(double km, double mb) const {
    return axis == kAxisPressure || axis == kAxisLogPressure ? YOfPressure(mb) : YOfHeight(km);
  }
};

VerticalAtmosphereLayout LayOutVerticalAtmosphere(double width, double height,
                                                  const VerticalAtmosphereChoices& c,
                                                  double cLog10);

// The level of a sounding at which the tropopause marker stands: the lowest level
// from 5 upward where the lapse rate changes by more than 5 ºC per km or turns from
// falling to rising temperature. A level with a neighbour at its own altitude has no
// defined lapse rate and is passed over.
std::optional<Integer> FindTropopauseLevel(const AtmosphereModel& m, Integer profile);

void DrawVerticalAtmosphere(Graphics& g, const AtmosphereModel& m, const DrawingSettings& s,
                            const VerticalAtmosphereChoices& c);

}  // namespace orsolan
