#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "app/rounding.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {
namespace {

// The pixel rounding as it was: the program's rounding of the float.
std::int32_t RoundedAsBefore(long double v) { return static_cast<std::int32_t>(Round(static_cast<float>(v))); }

TEST(PlanRnd, RoundsEveryFloatAsTheProgramsRoundingDoes) {
  // Halves go to the even neighbour; the floats next to a half go to the near side.
  struct Case {
    long double v;
    std::int32_t expected;
  } cases[] = {
      {0.5L, 0},      {1.5L, 2},       {2.5L, 2},         {-0.5L, 0},        {-1.5L, -2},   {-2.5L, -2},
      {0.0L, 0},      {-0.0L, 0},      {0.49999997L, 0},  {0.50000006L, 1},  {-0.50000006L, -1},
      {2.4999998L, 2}, {2.5000002L, 3}, {1023.5L, 1024},  {1024.5L, 1024},   {-1024.5L, -1024},
      // 2^24 + 1 is no float: it becomes 2^24. Around the bound of the double path (1e9) and beyond.
      {16777217.0L, 16777216}, {999999936.0L, 999999936}, {1000000000.0L, 1000000000},
      {-1000000000.0L, -1000000000}, {2000000000.0L, 2000000000},
      // The rounding of the long double to float comes first: 0.5 + 2^-30 is the float 0.5.
      {0.5L + 1.0L / (1LL << 30), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanRnd(c.v), c.expected) << static_cast<double>(c.v);
    EXPECT_EQ(PlanRnd(c.v), RoundedAsBefore(c.v)) << static_cast<double>(c.v);
  }

  std::mt19937 rng(4711);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> whole(-3000000, 3000000);
  for (int i = 0; i < 300000; ++i) {
    // Any float up to 4e9 in magnitude, and halves and their neighbours.
    std::uint32_t b = bits(rng);
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f) && std::fabs(f) < 4.0e9f) {
      ASSERT_EQ(PlanRnd(f), RoundedAsBefore(f)) << f;
    }
    const float half = static_cast<float>(whole(rng)) + 0.5f;
    for (float g : {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0e10f), std::nextafter(half, -1.0e10f)})
      ASSERT_EQ(PlanRnd(g), RoundedAsBefore(g)) << g;
    const long double l = static_cast<long double>(whole(rng)) / 7.0L;
    ASSERT_EQ(PlanRnd(l), RoundedAsBefore(l)) << static_cast<double>(l);
  }
}

}  // namespace
}  // namespace vorn
