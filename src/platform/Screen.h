#pragma once
// The size of a screen.
#include "model/Numeric.h"

namespace orsolan {

struct ScreenSize {
  Integer Width = 0;
  Integer Height = 0;
};

// Screen(0) is the main screen; other numbers count the further screens in the order
// the system lists them. A screen that does not exist has the size 0 x 0.
ScreenSize Screen(int index);

}  // namespace orsolan
