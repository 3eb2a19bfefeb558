#pragma once
// The Mountains tab inside the main window: its controls read into the drawing's
// choices, and its diagram drawn from the window's state.
#include <QString>

#include "model/Numeric.h"
#include "tabs/mountains/MountainsDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The controls' values as they stand; a control that does not exist keeps its design
// value.
MountainsChoices ReadMountainsChoices(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
MountainCrossing DrawMountainsTab(Orsolan& w, Graphics& g);

// Read-out texts of the tab's sliders.
QString MountainHeightText(Integer v);     // v/10 km, one decimal: "1.0 km"
QString SeaLevelDegreesText(Integer v);    // v/10 - 30 ºC: "15.0ºC"

}  // namespace orsolan
