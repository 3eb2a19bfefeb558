#pragma once
// The Overview page's drawing: the program's title, its introduction and a heading
// with a one-line summary per simulation tab, in a 940-pixel column centred on the
// surface and spaced by the surface's height.
#include "platform/Graphics.h"

namespace orsolan {

// Fills the surface white first when whiteBackground is set. The hidden view chooser
// has one view with text, view 0; any other view draws no text.
void DrawOverview(Graphics& g, bool whiteBackground, int view);

}  // namespace orsolan
