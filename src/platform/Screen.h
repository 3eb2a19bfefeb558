#pragma once
// The size of a screen and the part of it that windows may use.
#include "model/Numeric.h"

namespace orsolan {

struct ScreenSize {
  Integer Width = 0;
  Integer Height = 0;
};

// A rectangle of the desktop, in the same pixels as a window's Top and Left.
struct ScreenArea {
  Integer Left = 0;
  Integer Top = 0;
  Integer Width = 0;
  Integer Height = 0;
};

// Screen(0) is the main screen; other numbers count the further screens in the order
// the system lists them. A screen that does not exist has the size 0 x 0.
ScreenSize Screen(int index);

// The screen's area less the system's panels, docks and menu bars; empty for a screen
// that does not exist.
ScreenArea ScreenAvailableArea(int index);

}  // namespace orsolan
