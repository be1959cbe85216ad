#include "calc/core/bar_counts.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "app/rounding.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

// The length is a float32 parameter: a double argument converts at the call.
static_assert(std::is_same_v<decltype(&Honsu_ByPitch), std::int32_t (*)(float, std::int32_t)>);

TEST(HonsuByPitch, CountsSpacesPlusOneOnWholeMillimetres) {
  struct Case {
    float length;
    std::int32_t pitch;
    std::int32_t count;
  };
  const Case cases[] = {
      {3.0f, 200, 16},
      {3.05f, 200, 17},  // 3050 = 15 x 200 + 50: the remainder is one more space
      {3.0f, 0, 0},      // no pitch, no bars
      {0.0f, 200, 1},
      {6.0f, 200, 31},
      {1.5f, 200, 9},
      // 0.0625 m is exactly 62.5 mm: halves go to the even 62 (62 / 31 = 2
      // spaces), where rounding half up would give 63 and 4 bars.
      {0.0625f, 31, 3},
      {0.1875f, 47, 5},  // 187.5 -> 188 = 4 x 47
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Honsu_ByPitch(c.length, c.pitch), c.count) << c.length << " m at " << c.pitch;
  }
}

TEST(HonsuByPitch, TakesTheLengthAsFloat32) {
  // 1.2005 as a double is 1.20049999..., 1200.4999 mm -> 1200 -> 7 bars at
  // 200; as float32 it is 1.20050001..., 1200.5 mm -> 1201 -> 8 bars.
  EXPECT_EQ(Round(1.2005 * 1000.0L), 1200);
  EXPECT_EQ(Honsu_ByPitch(1.2005, 200), 8);
  // And the other way round: 2.0005 as a double gives 12 bars, as float32 11.
  EXPECT_EQ(Round(2.0005 * 1000.0L), 2001);
  EXPECT_EQ(Honsu_ByPitch(2.0005, 200), 11);
}

TEST_F(SharedRoutinesTest, BarDiameterIsTheDigitsOfTheName) {
  struct Case {
    const char* name;
    std::int32_t number;
    std::int32_t or100;
  };
  const Case cases[] = {
      {"D10", 10, 10}, {"SD13", 13, 13}, {"", 0, 100},     {"10.5", 105, 105}, {" D25", 25, 25},
      {"D", 0, 100},   {"Φ9", 9, 9},     {"D10S", 10, 10}, {"D0", 0, 0},
  };
  // Every digit is taken, a point is not (a name holds 4 bytes, so "D10.5"
  // is written here as "10.5").
  for (const Case& c : cases) {
    BarNames[7] = c.name;
    EXPECT_EQ(BarDia_Number(7), c.number) << c.name;
    EXPECT_EQ(BarDia_NumberOr100(7), c.or100) << c.name;
  }
  EXPECT_EQ(BarDia_Number(0), 0);  // row 0 has no name
  EXPECT_EQ(BarDia_NumberOr100(0), 100);
  EXPECT_EQ(BarDia_Number(101), 0);  // outside the table: no bar
  EXPECT_EQ(BarDia_NumberOr100(-1), 100);
}

TEST_F(SharedRoutinesTest, BarRowOfANameIsTheLastRowCarryingIt) {
  BarNames[9] = "D13";
  EXPECT_EQ(BarDia_IndexOf("D13"), 9);
  EXPECT_EQ(BarDia_IndexOf("D10"), 1);
  EXPECT_EQ(BarDia_IndexOf("D51"), 0);
  EXPECT_EQ(BarDia_IndexOf(""), 100);  // the last empty row
}

}  // namespace
}  // namespace vorn
