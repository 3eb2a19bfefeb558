#pragma once
// The Ideal Gas Law diagram: one air parcel, lifted from 1013 mb, drawn as an oblique
// cube whose size follows its density, with its cloud, pressure arrows, molecules,
// composition and a table of its properties. The drawing lays out from the surface's
// width and height only, so the canvas and the exported picture share it.
#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel;
class Graphics;
struct DrawingSettings;

// What the tab's controls choose: the pressure level shown, the water slider and the
// five switches.
struct IdealGasLawChoices {
  Integer pressure = 1013;  // mb, the index into the parcel arrays (200 to 1013)
  Integer water = 100;      // hundredths of a per cent of the molecules
  bool atmProperties = false;
  bool externalPressure = false;
  bool parcelPressure = false;
  bool molecules = false;
  bool composition = false;
};

// The cube of one drawing: its edge, the lower left corner of its front face, the
// angle of its receding edges and the length of every pressure arrow.
struct GasLawCube {
  double theta = 0;  // radians
  double m = 0;      // the edge of a parcel of density 1.3 kg/m^3
  double s = 0;      // the edge
  double x0 = 0, y0 = 0;
  double arrow = 0;  // shaft length

  double Cos() const;
  double Sin() const;
};

GasLawCube LayOutGasLawCube(double width, double height, double density, double pressure,
                            double DtR);

// Molecules per 1000 of the air with `water` (the slider's value) as its water share.
struct AirComposition {
  double oxygen = 0, nitrogen = 0, water = 0, argon = 0;
};
AirComposition CompositionOf(Integer water);

// Draws the diagram from the parcel arrays that the last ascent left. Writes `centerX`
// and, once per arrow, the arrow-head offsets.
void DrawIdealGasLaw(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                     const IdealGasLawChoices& c);

}  // namespace orsolan
