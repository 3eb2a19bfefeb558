#pragma once
// The stepper buttons beside the sliders: a triangle outline with "-" or "+" inside,
// and a press that moves the slider by one within its range.
#include "platform/Graphics.h"

namespace orsolan {

class ScrollBar;

enum class StepDirection { Decrease, Increase };

// Draws the glyph over the whole surface; it follows the surface's size.
void DrawStepper(Graphics& g, StepDirection direction);

// Moves the slider one unit, never past Minimum or Maximum. Setting the value raises
// the slider's ValueChanged, whose handler does the rest; at an end nothing is set.
void StepSlider(ScrollBar& slider, StepDirection direction);

}  // namespace orsolan
