#include "app/ScreenPlacement.h"

namespace orsolan {

ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight) {
  ScreenPlacement p;
  p.shrink = screenHeight < minHeight + 20;
  p.height = p.shrink ? minHeight : height;
  // The differences are taken in whole pixels, halved in floating point, truncated
  // toward zero.
  p.Top = Trunc(20 + static_cast<double>(screenHeight - p.height) * 0.5);
  p.Left = Trunc(static_cast<double>(screenWidth - width) * 0.5);
  return p;
}

}  // namespace orsolan
