#pragma once
// Tab navigation's shared steps.
namespace orsolan {

class Orsolan;

// Resamples the sounding chosen on the Buoyancy tab and sets the tab's two surface
// sliders from its surface temperature and dew point. The sliders' own handlers
// recompute when a value changes; when neither changes, the parcel and buoyancy
// profile are recomputed here, so the tab always shows the chosen sounding.
void LoadBuoyancySounding(Orsolan& w);

// The Buoyancy parcel from the sounding's surface pressure with the two sliders'
// temperature and dew point, its buoyancy profile up to 59 mb, and a repaint.
void ComputeBuoyancyParcel(Orsolan& w);

}  // namespace orsolan
