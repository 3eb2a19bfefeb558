#pragma once
// Where the main window goes when it opens: fitted to the main screen, centred and
// moved 20 pixels down, with its top-left corner kept inside the screen's available
// area so that its title bar, menu bar and tabs can always be reached.
#include "model/Numeric.h"
#include "platform/Screen.h"

namespace orsolan {

struct ScreenPlacement {
  bool shrink = false;  // screen too low: both windows take the minimum height
  Integer height = 0;   // the main window's height after fitting
  Integer Top = 0;
  Integer Left = 0;
};

// `available` is the part of the screen that windows may use (the screen less its
// panels and docks). A centred place whose top-left corner lies inside it stands; one
// above or left of it moves down or right onto its edge. A window larger than the
// screen may still reach past the right and bottom edges.
ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight, const ScreenArea& available);

// The same with the whole screen available.
ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight);

}  // namespace orsolan
