// The Mountains tab's handlers until its diagram is built: each does the least (a
// Paint draws nothing). This file goes when the tab's own handlers land.
#include "app/Orsolan.h"

namespace orsolan {

void Orsolan::MechanicalLiftingCanvasE_Paint(Canvas&, Graphics&) {}
void Orsolan::MtnHeightScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::CriticalMixingRatioScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTempScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::VariableDisplayPopupMenuE_Change(PopupMenu&) {}
void Orsolan::ShowIsobarsCheckBoxE_Action(CheckBox&) {}
void Orsolan::SfcTdScrollBarE_ValueChanged(ScrollBar&) {}
void Orsolan::ShowCloudBaseCheckBoxE_Action(CheckBox&) {}
void Orsolan::ShowMtnPositionCheckBoxE_Action(CheckBox&) {}

}  // namespace orsolan
