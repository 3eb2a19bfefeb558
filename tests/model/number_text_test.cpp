/*
 * Checks Str, which turns a double into text. Non-finite values become NaN, INF and -INF, and -0
 * becomes 0. Whole values below 1e15 are printed in full, and other values get seven significant
 * digits, in exponent form when they are very large or small.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/NumberText.h"

namespace orsolan {
namespace {

TEST(Str, WholeValuesPlainOthersToSevenSignificantDigits) {
  const struct { double in; const char* out; } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {0, "0"}, {-0.0, "0"}, {1013, "1013"}, {-22, "-22"}, {200, "200"},
      {123456789012345, "123456789012345"}, {1e15, "1e+15"},
      {-0.5, "-0.5"}, {15.05, "15.05"}, {12.345678901, "12.34568"}, {0.1 + 0.2, "0.3"},
      {0.0001, "0.0001"}, {0.00001234, "1.234e-05"}, {1234567.5, "1234568"}, {12345678.5, "1.234568e+07"},
  };
  // 0.1 + 0.2 is 0.30000000000000004 as a double, and seven digits round it to 0.3.
  for (const auto& c : cases) EXPECT_EQ(Str(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace orsolan
