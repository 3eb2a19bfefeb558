#pragma once
// The Buoyancy tab inside the main window: its controls read into the drawing's
// choices, the chosen sounding and the surface parcel computed from them.
#include "tabs/buoyancy/BuoyancyDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The tab's popup menus, check boxes and surface sliders as they stand; a control that
// does not exist keeps its design value.
BuoyancyChoices ReadBuoyancyChoices(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
void DrawBuoyancyTab(Orsolan& w, Graphics& g);

// Resamples the chosen sounding and sets the two surface sliders from its surface
// temperature and dew point. The sliders' own handlers recompute when a value changes;
// when neither changes, the parcel and buoyancy profile are recomputed here, so the tab
// always shows the chosen sounding's parcel.
void LoadBuoyancySounding(Orsolan& w);

// The parcel from the sounding's surface pressure with the two sliders' temperature and
// dew point, its buoyancy profile up to 59 mb, and a repaint.
void ComputeBuoyancyParcel(Orsolan& w);

}  // namespace orsolan
