#pragma once
// The Convergence tab inside the main window: its controls read into the drawing's
// choices, and its diagram drawn from the window's state.
#include "tabs/convergence/ConvergenceDrawing.h"

namespace orsolan {

class Graphics;
class Orsolan;

// The scenario popup's list index and the three overlay switches as they stand; a
// control that does not exist keeps its design value.
ConvergenceChoices ReadConvergenceChoices(Orsolan& w);

// The tab's diagram on any surface: the canvas's paint and the saved picture.
void DrawConvergenceTab(Orsolan& w, Graphics& g);

}  // namespace orsolan
