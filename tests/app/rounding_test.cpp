/*
 * Pins down how Round, Trunc and Frac treat long double values, first ordinary ones with halves
 * and negatives, then NaN, infinities and values at or past the ends of the 64-bit range.
 */
#include "app/rounding.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Rounding, RoundIsHalfToEvenAndTruncIsTowardZero) {
  struct Case {
    long double x;
    std::int64_t round, trunc;
  } cases[] = {
      {0.5L, 0, 0},   {1.5L, 2, 1},   {2.5L, 2, 2},     {3.5L, 4, 3},   {-0.5L, 0, 0},
      {-1.5L, -2, -1}, {-2.5L, -2, -2}, {2.49L, 2, 2},  {2.51L, 3, 2},  {-2.9L, -3, -2},
      {1e12L + 0.5L, 1000000000000LL, 1000000000000LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vorn::Round(c.x), c.round) << static_cast<double>(c.x);
    EXPECT_EQ(vorn::Trunc(c.x), c.trunc) << static_cast<double>(c.x);
  }
  // Frac keeps the sign: -2.25 less its truncated -2 is -0.25.
  EXPECT_EQ(vorn::Frac(-2.25L), -0.25L);
}

// A damaged size (no number, infinite, beyond the 64-bit range) gives a
// defined result: 0, or the nearest end of the range.
TEST(Rounding, ValuesBeyondTheRangeSaturateAndNoNumberGivesZero) {
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  const long double inf = std::numeric_limits<long double>::infinity();
  // 2^63 is one above the top and gives the top, while -2^63 is exactly the bottom. The last row
  // needs a long double finer than a 53-bit double, which steps by 1024 there.
  struct Case {
    long double x;
    std::int64_t expected;
  } cases[] = {
      {std::numeric_limits<long double>::quiet_NaN(), 0}, {inf, hi}, {-inf, lo}, {1e30L, hi}, {-1e30L, lo},
      {9223372036854775808.0L, hi}, {-9223372036854775808.0L, lo}, {9223372036854775807.0L, hi},
      {-9223372036854775000.0L, -9223372036854775000LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vorn::Round(c.x), c.expected) << static_cast<double>(c.x);
    EXPECT_EQ(vorn::Trunc(c.x), c.expected) << static_cast<double>(c.x);
  }
}
