#include <gtest/gtest.h>

#include <limits>

#include "model/Numeric.h"

using orsolan::CheckedTrunc;

TEST(CheckedTrunc, TruncatesTowardZeroAndRefusesWhatCannotFit) {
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
