#pragma once
// The Cloud Basics tab inside the main window: its controls read into the drawing's
// choices, and its diagram drawn from the window's state.
#include "tabs/cloud_basics/CloudBasicsDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The pressure slider and the five switches as they stand; a control that does not
// exist keeps its design value.
CloudBasicsChoices ReadCloudBasicsChoices(Orsolan& w);

// Lifts the parcel from the two surface sliders as they stand (no dew-point rule) and
// repaints the tab's canvas.
void LiftCloudBasicsParcel(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
void DrawCloudBasicsTab(Orsolan& w, Graphics& g);

}  // namespace orsolan
