/*
 * Checks BoundedArray, an array indexed from 0 up to each inclusive bound given as a template
 * argument, in one and three dimensions. The first test writes a distinct value to every cell and
 * reads each one back. The second shows that an index outside the bounds reads as the default
 * value and that a write there leaves every in-bounds cell unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/BoundedArray.h"

namespace orsolan {
namespace {

TEST(BoundedArray, ReadsAndWritesEveryIndexWithinItsBounds) {
  BoundedArray<double, 1020> a;
  for (Integer i = 0; i <= 1020; ++i) a(i) = static_cast<double>(i) + 0.5;
  for (Integer i = 0; i <= 1020; ++i) ASSERT_EQ(a(i), static_cast<double>(i) + 0.5);

  // Every cell of a three-dimensional array is its own.
  BoundedArray<double, 20, 110, 8> cube;
  // Each index gets its own decimal field: l * 10 + v is at most 1108, which stays below p *
  // 10000. So (3, 17, 5) codes 30175, and no two cells share a code.
  const auto code = [](Integer p, Integer l, Integer v) { return static_cast<double>(p * 10000 + l * 10 + v); };
  for (Integer p = 0; p <= 20; ++p)
    for (Integer l = 0; l <= 110; ++l)
      for (Integer v = 0; v <= 8; ++v) cube(p, l, v) = code(p, l, v);
  for (Integer p = 0; p <= 20; ++p)
    for (Integer l = 0; l <= 110; ++l)
      for (Integer v = 0; v <= 8; ++v) ASSERT_EQ(cube(p, l, v), code(p, l, v));
}

TEST(BoundedArray, OutsideItsBoundsReadsZeroAndWritesGoNowhere) {
  BoundedArray<double, 1020> a;
  BoundedArray<double, 20, 110, 8> cube;
  BoundedArray<std::string, 8> names;
  a(1020) = 7;
  a(0) = 9;
  // The lowest Integer is written as -9223372036854775807 - 1 because 9223372036854775808 is not a
  // valid signed 64-bit literal.
  for (const Integer i : {Integer{-1}, Integer{1021}, Integer{-9223372036854775807 - 1}, Integer{9223372036854775807}}) {
    a(i) = 5;
    EXPECT_EQ(a(i), 0) << i;
    EXPECT_FALSE((BoundedArray<double, 1020>::Contains(i)));
  }
  EXPECT_EQ(a(1020), 7);
  EXPECT_EQ(a(0), 9);
  // The cells next to both written ends are still 0, so no write of 5 outside the bounds landed on
  // an edge cell.
  EXPECT_EQ(a(1019), 0);
  EXPECT_EQ(a(1), 0);

  const struct { Integer p, l, v; } outside[] = {{21, 0, 0}, {0, 111, 0}, {0, 0, 9}, {-1, 5, 5}, {5, -1, 5}, {5, 5, -1}};
  for (const auto& o : outside) {
    cube(o.p, o.l, o.v) = 5;
    EXPECT_EQ(cube(o.p, o.l, o.v), 0);
  }
  for (Integer p = 0; p <= 20; ++p)
    for (Integer l = 0; l <= 110; ++l)
      for (Integer v = 0; v <= 8; ++v) ASSERT_EQ(cube(p, l, v), 0);

  // A string array also reads an out-of-range index as an empty string, through both the non-const
  // and the const call operator.
  names(9) = "lost";
  EXPECT_EQ(names(9), "");
  const auto& constNames = names;
  EXPECT_EQ(constNames(-1), "");
}

}  // namespace
}  // namespace orsolan
