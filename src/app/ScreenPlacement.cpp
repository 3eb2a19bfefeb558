#include "app/ScreenPlacement.h"

#include <algorithm>

namespace orsolan {

namespace {

// `v` moved into [low, low + extent - 1]; an empty extent leaves it alone.
Integer Within(Integer v, Integer low, Integer extent) {
  if (extent <= 0) return v;
  return std::clamp(v, low, low + extent - 1);
}

}  // namespace

ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight, const ScreenArea& available) {
  ScreenPlacement p;
  p.shrink = screenHeight < minHeight + 20;
  p.height = p.shrink ? minHeight : height;
  // The differences are taken in whole pixels, halved in floating point, truncated
  // toward zero.
  p.Top = Within(Trunc(20 + static_cast<double>(screenHeight - p.height) * 0.5), available.Top,
                 available.Height);
  p.Left = Within(Trunc(static_cast<double>(screenWidth - width) * 0.5), available.Left,
                  available.Width);
  return p;
}

ScreenPlacement PlaceOnScreen(Integer screenWidth, Integer screenHeight, Integer width,
                              Integer height, Integer minHeight) {
  return PlaceOnScreen(screenWidth, screenHeight, width, height, minHeight,
                       ScreenArea{0, 0, screenWidth, screenHeight});
}

}  // namespace orsolan
