#pragma once
// Where the main window goes when it opens: fitted to the main screen, centred and
// moved 20 pixels down.
#include "model/Numeric.h"

namespace orsolan {

struct ScreenPlacement {
  bool shrink = false;  // screen too low: both windows take the minimum height
  Integer height = 0;   // the main window's height after fitting
  Integer Top = 0;
  Integer Left = 0;
};

ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight);

}  // namespace orsolan
