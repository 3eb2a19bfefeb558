#pragma once
// Integer type of the program and the one checked double-to-integer truncation.
#include <cmath>
#include <cstdint>
#include <optional>

namespace orsolan {

using Integer = std::int64_t;

// Truncates toward zero. A value that is not finite, or whose truncation does not fit
// in an Integer, gives no result: it never reaches a cast.
inline std::optional<Integer> CheckedTrunc(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double t = std::trunc(v);
  // 2^63 is exactly representable; every double below it fits.
  if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) return std::nullopt;
  return static_cast<Integer>(t);
}

// Truncates toward zero, or gives `fallback` where CheckedTrunc gives nothing.
inline Integer Trunc(double v, Integer fallback = 0) {
  return CheckedTrunc(v).value_or(fallback);
}

}  // namespace orsolan
