#pragma once
// The Vertical Atmosphere tab inside the main window: its choosers read into the
// drawing's choices, and its diagram drawn from the window's state.
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The list indices of the tab's five popup menus and the grid switch as they stand; a
// control that does not exist keeps its design value.
VerticalAtmosphereChoices ReadVerticalAtmosphereChoices(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
void DrawVerticalAtmosphereTab(Orsolan& w, Graphics& g);

}  // namespace orsolan
