#pragma once
#include <cstdint>

namespace orsolan {

// An opaque 24-bit RGB colour.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

// RGB(red, green, blue) with each component clamped to 0..255.
constexpr Color RGB(int red, int green, int blue) {
  auto c = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return Color{c(red), c(green), c(blue)};
}

}  // namespace orsolan
