// The Buoyancy tab's handlers until its diagram is built: each does the least (a
// Paint draws nothing). This file goes when the tab's own handlers land.
#include "app/Orsolan.h"

namespace orsolan {

void Orsolan::BuoyancyCanvasD_Paint(Canvas&, Graphics&) {}
void Orsolan::AtmProfilePopupMenuD_Change(PopupMenu&) {}
void Orsolan::ShowIsobarsCheckBoxD_Action(CheckBox&) {}
void Orsolan::VariablesPopupMenuD_Change(PopupMenu&) {}
void Orsolan::ShowAtmProfileCheckBoxD_Action(CheckBox&) {}
void Orsolan::ShowCloudCheckBoxD_Action(CheckBox&) {}

}  // namespace orsolan
