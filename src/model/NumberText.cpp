/*
 * Formats a double as short text, as used in the model's problem messages.
 */
#include "model/NumberText.h"

#include <charconv>
#include <cmath>

namespace orsolan {

std::string Str(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // Negative zero compares equal here too and also gives "0".
  if (value == 0) return "0";
  char text[64];
  // Whole values below 1e15 print without a fraction, so 3.0 gives "3". Other values use 7
  // significant digits: 2.5 gives "2.5" and 1e20 gives "1e+20".
  const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
  const auto written = whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0)
                             : std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
  return std::string(text, written.ptr);
}

}  // namespace orsolan
