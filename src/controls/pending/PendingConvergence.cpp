// The Convergence tab's handlers until its diagram is built: each does the least (a
// Paint draws nothing). This file goes when the tab's own handlers land.
#include "app/Orsolan.h"

namespace orsolan {

void Orsolan::ConvergenceCanvasF_Paint(Canvas&, Graphics&) {}
void Orsolan::ShowClimateRegimesCheckBoxF_Action(CheckBox&) {}
void Orsolan::ShowPrecipitationCheckBoxF_Action(CheckBox&) {}
void Orsolan::ShowConvergenceCheckBoxF_Action(CheckBox&) {}
void Orsolan::ScenarioPopupMenuF_Change(PopupMenu&) {}

}  // namespace orsolan
