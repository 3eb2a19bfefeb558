// The Ideal Gas Law tab's handlers until its diagram is built: each does the least (a
// Paint draws nothing). This file goes when the tab's own handlers land.
#include "app/Orsolan.h"

namespace orsolan {

void Orsolan::GasLawCanvasB_Paint(Canvas&, Graphics&) {}
void Orsolan::PressureScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTempScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::WaterPercentScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::ShowParcelPressureCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowExternalPressureCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowMoleculesCheckBoxB_Action(CheckBox&) {}
void Orsolan::ChemicalCompositionCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowAtmPropertiesCheckBoxB_Action(CheckBox&) {}

}  // namespace orsolan
