/*
 * Checks two truncations toward zero to Integer. CheckedTrunc returns an empty optional for NaN,
 * infinities and values outside the Integer range. TruncNearWhole first snaps a value within 1e-9
 * of a whole number to that number. Trunc and TruncNearWhole return their second argument when the
 * conversion fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Numeric.h"

using orsolan::CheckedTrunc;

TEST(CheckedTrunc, TruncatesTowardZeroAndRefusesWhatCannotFit) {
  // 9223372036854775808.0 is 2^63, one past the largest Integer, so even the first value that
  // cannot fit is refused.
  struct Case { double in; std::optional<orsolan::Integer> out; };
  const Case cases[] = {
      {450.5, 450}, {-22.5, -22}, {-107.99999999999, -107}, {0.0, 0}, {-0.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
      {1e19, std::nullopt}, {-1e19, std::nullopt}, {9223372036854775808.0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckedTrunc(c.in), c.out) << c.in;
  EXPECT_EQ(orsolan::Trunc(std::numeric_limits<double>::quiet_NaN(), -1), -1);
}

// Binary rounding never costs a whole step: a value within 1e-9 of a whole number is
// that number; anything else truncates toward zero.
TEST(TruncNearWhole, CountsAHairFromAWholeNumberAsThatNumber) {
  struct Case { double in; orsolan::Integer out; };
  // The products such as (-40.8 + 30) * 10 land a hair from a whole number in binary.
  // -107.99999999999 lies within 1e-9 of -108 and becomes -108, while -107.9999999 is 1e-7 away
  // and truncates to -107.
  const Case cases[] = {
      {(-40.8 + 30) * 10, -108}, {(15.05 + 30) * 10, 450}, {(26.5 + 30) * 10, 565},
      {-107.99999999999, -108}, {-107.9999999, -107}, {449.9999999999, 450}, {449.999999, 449},
      {450.5, 450}, {-22.5, -22}, {-0.0, 0}, {1e-12, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(orsolan::TruncNearWhole(c.in), c.out) << c.in;
  EXPECT_EQ(orsolan::TruncNearWhole(std::numeric_limits<double>::quiet_NaN(), -1), -1);
  EXPECT_EQ(orsolan::TruncNearWhole(1e19, -1), -1);
}
