/*
 * Sets the opening colours, the pens and spacings, and the overlay colours. AtOpening applies all
 * three groups to default-built settings.
 */
#include "app/DrawingSettings.h"

namespace orsolan {

void DrawingSettings::SetOpeningColours() {
  gColor = RGB(75, 75, 75);
  v1Color = RGB(0, 0, 255);
  v2Color = RGB(255, 0, 0);
  minorColor1 = RGB(125, 125, 255);
  minorColor2 = RGB(255, 125, 125);
}

void DrawingSettings::SetOpeningPens() {
  gPen = 1;
  vPen = 3;
  iTick = 5;
  iLabel = 25;
  spaceDot = 3;
  // Resetting the pens also turns the white background off.
  WhiteBackground = false;
}

void DrawingSettings::SetOpeningOverlayColours() {
  pColor = RGB(255, 0, 255);
  nColor = RGB(175, 175, 175);
  oColor = RGB(0, 150, 0);
  aColor = RGB(255, 0, 0);
  wColor = RGB(0, 0, 255);
}

DrawingSettings DrawingSettings::AtOpening() {
  DrawingSettings s;
  s.SetOpeningColours();
  s.SetOpeningPens();
  s.SetOpeningOverlayColours();
  return s;
}

}  // namespace orsolan
