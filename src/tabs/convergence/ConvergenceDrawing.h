#pragma once
// The Convergence diagram: the global circulation cells of one wind scenario in a
// pole-to-pole cross-section, beside a latitude strip of surface-wind arrows computed
// on every drawing, with the overlays that the tab's check boxes switch on. The drawing
// lays out from the surface's width and height only, so the canvas and the exported
// picture share it.
#include <array>

#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

inline constexpr Integer kScenarioCount = 5;  // average, January, April, July, October
inline constexpr Integer kCellCount = 6;
inline constexpr Integer kBoundaryCount = kCellCount + 1;
inline constexpr Integer kBandCount = 18;

// The tab's choosers: the scenario popup's list index and the three overlay switches.
struct ConvergenceChoices {
  Integer scenario = 0;
  bool showConvergence = false;
  bool showPrecipitation = true;
  bool showClimateRegimes = false;
};

// Placement of one drawing, from the surface's width and height.
struct ConvergenceLayout {
  double W = 0, H = 0;
  double panelWidth = 0;     // width of the cross-section panel at the right
  double groundX = 0;        // the cross-section's ground line
  double centerX = 0;        // the middle column of wind arrows
  double centerY = 0;        // the equator
  double pxPerDegree = 0;    // pixels per degree of latitude
  double columnSpacing = 0;  // between the three columns of wind arrows
  double arrowScale = 0;     // pixels of arrow length per m/s

  double YOfLatitude(double degreesNorth) const { return centerY - degreesNorth * pxPerDegree; }
};

ConvergenceLayout LayOutConvergence(double width, double height);

// The tables of one scenario. Arrays keep the 1-based numbering of boundaries, cells
// and bands in their element 0 unused.
struct ConvergenceScenario {
  std::array<double, kBoundaryCount + 1> boundaryLatitude{};  // 90 .. -90, degrees north
  std::array<double, kBoundaryCount + 1> boundaryPressure{};  // relative surface pressure
  std::array<double, kCellCount + 1> cellDepth{};             // in panel widths (already halved)
  std::array<double, kCellCount + 1> cellSpan{};              // degrees covered by each cell
  std::array<double, kBandCount + 1> bandLatitude{};
  std::array<double, kBandCount + 1> bandGradient{};          // > 0: force to the south

  // Depth at the top of the cells beside boundary k, in panel widths.
  double AloftDepth(Integer k) const;
};

// The tables of the scenario with list index `scenario` (0 .. 4; an index outside
// that range gives the average scenario), with DtR the radians per degree.
ConvergenceScenario BuildConvergenceScenario(Integer scenario, double DtR);

// Bearing (0 up, clockwise) of the arrow head on side `side` (1 top, 2 ground side,
// 3 bottom, 4 far side) of cell `cell`.
double CellArrowBearing(Integer cell, Integer side);

// Draws the whole diagram. Writes the model's centerX, centerY and Cd (0.02) and runs
// its wind and arrow-head calculations, which leave their usual results.
void DrawConvergence(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                     const ConvergenceChoices& c);

}  // namespace orsolan
