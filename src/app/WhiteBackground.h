#pragma once
// The File menu's white-background switch as every diagram honours it: with the switch
// on, the whole surface is filled white before anything else is drawn; with it off,
// nothing is filled.
#include "platform/Graphics.h"

namespace orsolan {

inline void FillWhiteBackground(Graphics& g, bool whiteBackground) {
  if (!whiteBackground) return;
  g.ForeColor = RGB(255, 255, 255);
  g.FillRect(0, 0, g.Width(), g.Height());
}

}  // namespace orsolan
