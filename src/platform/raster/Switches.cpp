/*
 * Keeps one flag per Way, indexed by the enum's value, all on at start; On reads a flag and SetOn
 * writes it.
 */
#include "platform/raster/Switches.h"

namespace orsolan::raster {
namespace {
std::array<bool, kWays> gOn = [] {
  std::array<bool, kWays> on{};
  on.fill(true);
  return on;
}();
}  // namespace

bool On(Way way) { return gOn[static_cast<std::size_t>(way)]; }
void SetOn(Way way, bool on) { gOn[static_cast<std::size_t>(way)] = on; }

}  // namespace orsolan::raster
