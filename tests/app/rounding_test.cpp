#include "app/rounding.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(vorn::Frac(-2.25L), -0.25L);
}
