// The Cloud Basics tab's handlers until its diagram is built: each does the least (a
// Paint draws nothing). This file goes when the tab's own handlers land.
#include "app/Orsolan.h"

namespace orsolan {

void Orsolan::CloudBasicsCanvasC_Paint(Canvas&, Graphics&) {}
bool Orsolan::CloudBasicsCanvasC_MouseDown(Canvas&, int, int) { return false; }
void Orsolan::CloudBasicsCanvasC_MouseDrag(Canvas&, int, int) {}
void Orsolan::AltitudeScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::SfcTempScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::ShowParcelTemperatureCheckBoxC_Action(CheckBox&) {}
void Orsolan::SfcTdScrollBarC_ValueChanged(ScrollBar&) {}
void Orsolan::ShowAtmDataCheckBoxC_Action(CheckBox&) {}
void Orsolan::ShowIsobarsCheckBoxC_Action(CheckBox&) {}
void Orsolan::ShowCloudCheckBoxC_Action(CheckBox&) {}
void Orsolan::ShowWarmingCheckBoxC_Action(CheckBox&) {}

}  // namespace orsolan
