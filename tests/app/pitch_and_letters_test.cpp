#include <gtest/gtest.h>

#include <type_traits>

#include "app/formula_letters.h"
#include "app/pitch_count.h"
#include "app/rounding.h"

namespace vorn {
namespace {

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

TEST(FormulaReplaceChar, ReplacesEveryOccurrenceUpToAHundred) {
  EXPECT_EQ(Formula_ReplaceChar("A+A*a", "A", "0.50"), "0.50+0.50*a");
  EXPECT_EQ(Formula_ReplaceChar("B", "A", "1"), "B");
  const std::string many(101, 'L');
  EXPECT_EQ(Formula_ReplaceChar(many, "L", "1"), std::string(100, '1') + "L");
}

TEST(FormulaReplaceChar, NeverMatchesInsideADoubleByteCharacter) {
  // "ＬＳ" is 0x82 0x6B 0x82 0x72: trail byte 0x72 is "r", so a byte-wise
  // search for "r" would cut the character in two.
  const std::string text = "\x82\x6B\x82\x72+r";
  EXPECT_EQ(Formula_ReplaceChar(text, "r", "2"), "\x82\x6B\x82\x72+2");
}

}  // namespace
}  // namespace vorn
