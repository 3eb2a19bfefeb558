#pragma once
// The Ideal Gas Law tab inside the main window: its controls read into the drawing's
// choices, its diagram drawn from the window's state, and the parcel lifted from the
// tab's surface temperature and water share.
#include "tabs/ideal_gas_law/IdealGasLawDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The mixing ratio [g/kg] of air whose molecules are `percent` per cent water vapour,
// and back.
double MixingRatioOfWaterShare(double percent);
double WaterShareOfMixingRatio(double mixingRatio);

// Lifts the parcel from 1013 mb to 198 mb with the temperature and water share of the
// tab's sliders as they stand.
void LiftGasLawParcel(Orsolan& w);

IdealGasLawChoices ReadIdealGasLawChoices(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
void DrawIdealGasLawTab(Orsolan& w, Graphics& g);

}  // namespace orsolan
