// Handlers (and the tabs' text builders) not built yet: each does the least (a Paint draws nothing,
// a MouseDown leaves the press unclaimed). Delete a handler here when its real one lands.
#include "app/Orsolan.h"

namespace orsolan {

// Each definition's name is HandlerName of a design row and one of its events, and CreateControls
// binds it by that name; renaming a control means renaming its handler here too.
void Orsolan::MechanicalLiftingCanvasE_Paint(Canvas&, Graphics&) {}
void Orsolan::MtnHeightScrollBarE_ValueChanged(ScrollBar&) {}
// CloudBasicsCanvasC is the only canvas in the table that also handles MouseDrag, so its Paint,
// MouseDown and MouseDrag handlers all sit in this block.
void Orsolan::CloudBasicsCanvasC_Paint(Canvas&, Graphics&) {}
bool Orsolan::CloudBasicsCanvasC_MouseDown(Canvas&, int, int) { return false; }
void Orsolan::CloudBasicsCanvasC_MouseDrag(Canvas&, int, int) {}
void Orsolan::AltitudeScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTempScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::BuoyancyCanvasD_Paint(Canvas&, Graphics&) {}
void Orsolan::AtmProfilePopupMenuD_Change(PopupMenu&) {}
void Orsolan::ShowParcelTemperatureCheckBoxC_Action(CheckBox&) {}
// This slider starts hidden inside the Mountains text area, yet its handler is bound like any
// other.
void Orsolan::CriticalMixingRatioScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTdScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::ShowAtmDataCheckBoxC_Action(CheckBox&) {}
void Orsolan::GasLawCanvasB_Paint(Canvas&, Graphics&) {}
void Orsolan::PressureScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTempScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::WaterPercentScrollBarB_ValueChanged(ScrollBar&) {}
void Orsolan::ShowParcelPressureCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowExternalPressureCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowIsobarsCheckBoxC_Action(CheckBox&) {}
void Orsolan::SfcTempScrollBarE_ValueChanged(ScrollBar&) {}
// Not called for the popup's starting index 4, because CreateControls binds handlers only after
// all design values are set.
void Orsolan::VariableDisplayPopupMenuE_Change(PopupMenu&) {}
void Orsolan::ShowIsobarsCheckBoxD_Action(CheckBox&) {}
void Orsolan::ShowIsobarsCheckBoxE_Action(CheckBox&) {}
void Orsolan::ShowMoleculesCheckBoxB_Action(CheckBox&) {}
void Orsolan::ChemicalCompositionCheckBoxB_Action(CheckBox&) {}
void Orsolan::ShowAtmPropertiesCheckBoxB_Action(CheckBox&) {}
void Orsolan::SfcTdScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::ShowCloudBaseCheckBoxE_Action(CheckBox&) {}
// The box starts ticked, and that starting state raises no Action.
void Orsolan::ShowMtnPositionCheckBoxE_Action(CheckBox&) {}
void Orsolan::ShowCloudCheckBoxC_Action(CheckBox&) {}
void Orsolan::ShowWarmingCheckBoxC_Action(CheckBox&) {}
void Orsolan::VariablesPopupMenuD_Change(PopupMenu&) {}
void Orsolan::ShowAtmProfileCheckBoxD_Action(CheckBox&) {}
void Orsolan::ShowCloudCheckBoxD_Action(CheckBox&) {}
// ConvergenceCanvasF handles only Paint, so this body alone decides what the Convergence tab's
// diagram shows.
void Orsolan::ConvergenceCanvasF_Paint(Canvas&, Graphics&) {}
void Orsolan::ShowClimateRegimesCheckBoxF_Action(CheckBox&) {}
void Orsolan::ShowPrecipitationCheckBoxF_Action(CheckBox&) {}
void Orsolan::ShowConvergenceCheckBoxF_Action(CheckBox&) {}
void Orsolan::ScenarioPopupMenuF_Change(PopupMenu&) {}

}  // namespace orsolan
