#pragma once
// Colours, pen widths and spacings that every diagram shares; set when the main
// window opens (and WhiteBackground by the File menu's switch).
#include "model/Numeric.h"
#include "platform/Color.h"

namespace orsolan {

struct DrawingSettings {
  Color gColor, v1Color, v2Color, minorColor1, minorColor2;
  Color pColor, nColor, oColor, aColor, wColor;
  Integer gPen = 0, vPen = 0, iTick = 0, iLabel = 0, spaceDot = 0;
  bool WhiteBackground = false;

  // The values the main window gives them when it opens.
  void SetOpeningColours();        // gColor, v1Color, v2Color, minorColor1, minorColor2
  void SetOpeningPens();           // gPen, vPen, iTick, iLabel, spaceDot, WhiteBackground
  void SetOpeningOverlayColours(); // pColor, nColor, oColor, aColor, wColor

  // All of the above at once: the settings as the main window opens with them.
  static DrawingSettings AtOpening();
};

}  // namespace orsolan
