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
  // NaN fails both comparisons and infinities one of them. 2^63 is exactly
  // representable, and every double from -2^63 up to below 2^63 truncates into range,
  // which the cast itself does (toward zero), cheaply enough for pixel loops.
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::nullopt;
  return static_cast<Integer>(v);
}

// Truncates toward zero, or gives `fallback` where CheckedTrunc gives nothing.
inline Integer Trunc(double v, Integer fallback = 0) {
  return CheckedTrunc(v).value_or(fallback);
}

// Truncates toward zero like Trunc, except that a value within 1e-9 of a whole number
// counts as that number: a product such as (-40.8 + 30) * 10, which binary rounding
// leaves a hair above -108, gives -108, not -107.
inline Integer TruncNearWhole(double v, Integer fallback = 0) {
  constexpr double kTolerance = 1e-9;
  if (std::isfinite(v)) {
    const double whole = std::round(v);
    if (std::fabs(v - whole) <= kTolerance) return Trunc(whole, fallback);
  }
  return Trunc(v, fallback);
}

}  // namespace orsolan
