#pragma once
// Which of the drawing surface's fast ways are in use. All are on unless a benchmark
// turns one off to measure what it is worth; a way that is off draws as the plain way
// does.
#include <array>
#include <cstddef>

namespace orsolan::raster {

enum class Way : std::size_t {
  KeptState,     // the pen, brush and font handed to the painter only when they change
  KeptLines,     // long runs of level and upright lines blended from kept pictures
  LaidLines,     // long runs of short wide lines laid as one layer of exact coverage
  OvalStamps,    // small ovals stamped from kept coverage masks
  OvalLayer,     // stamped ovals of one colour combined into one layer
  PolygonBands,  // large polygons filled plainly inside, antialiased near their edges
  KeptTexts,     // texts blended from kept images of their inked pixels
  DirectWrites,  // layers and texts blended straight into the image the painter draws on
};

inline constexpr std::size_t kWays = 8;

// The names the benchmarks print.
inline constexpr std::array<const char*, kWays> kWayNames{
    "kept pen, brush and font", "kept line pictures", "laid lines",   "oval stamps",
    "oval layer",               "polygon bands",      "kept texts",   "direct writes"};

bool On(Way way);
void SetOn(Way way, bool on);

}  // namespace orsolan::raster
