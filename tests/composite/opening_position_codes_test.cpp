// The opening position codes as the elevation click writes them and the slit
// hover reads them: one table both ways.

#include <gtest/gtest.h>

#include "composite/opening_position_codes.h"

namespace vorn {
namespace {

TEST(OpeningPositionCodes, HoldsGiveTheCodeAndTheCodeGivesItsHolds) {
  struct Row {
    TOpeningHolds holds;
    std::int32_t code;
  };
  // Left, right, bottom, top as in the code table of the elevation click.
  const Row rows[] = {
      {{true, false, true, false}, 1},   {{false, false, true, false}, 2},  {{false, true, true, false}, 3},
      {{true, false, false, false}, 4},  {{false, false, false, false}, 5}, {{false, true, false, false}, 6},
      {{true, false, false, true}, 7},   {{false, false, false, true}, 8},  {{false, true, false, true}, 9},
      {{true, true, true, false}, 10},   {{true, true, false, false}, 11},  {{true, true, false, true}, 12},
      {{true, false, true, true}, 13},   {{false, false, true, true}, 14},  {{false, true, true, true}, 15},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(OpeningPositionCode(r.holds), r.code);
    const TOpeningHolds back = OpeningHoldsOf(r.code);
    EXPECT_EQ(back.Left, r.holds.Left) << r.code;
    EXPECT_EQ(back.Right, r.holds.Right) << r.code;
    EXPECT_EQ(back.Bottom, r.holds.Bottom) << r.code;
    EXPECT_EQ(back.Top, r.holds.Top) << r.code;
    // A trailing name's length in the hundreds does not change the position.
    EXPECT_EQ(OpeningHoldsOf(r.code + 300).Left, r.holds.Left) << r.code;
  }
  // Held on all four sides: a full-width opening against the top.
  EXPECT_EQ(OpeningPositionCode({true, true, true, true}), 12);
  // Outside the table: no holds.
  const TOpeningHolds none = OpeningHoldsOf(16);
  EXPECT_FALSE(none.Left || none.Right || none.Bottom || none.Top);
  EXPECT_FALSE(OpeningHoldsOf(0).Left);
}

TEST(OpeningPositionCodes, AnOpeningSideOnTheWallsEdgeGivesTheEdgeSlitCodes) {
  // 4 -> 8 for 1, 4, 7, 13; 5 -> 9 for 1, 2, 3, 10; 6 -> 10 for 3, 6, 9, 15;
  // 7 -> 11 for 7, 8, 9, 12; every other opening code keeps the side's code.
  const std::int32_t left[] = {1, 4, 7, 13}, bottom[] = {1, 2, 3, 10}, right[] = {3, 6, 9, 15},
                     top[] = {7, 8, 9, 12};
  auto in = [](const std::int32_t (&set)[4], std::int32_t c) {
    for (std::int32_t s : set) {
      if (s == c) return true;
    }
    return false;
  };
  for (std::int32_t code = 0; code <= 16; ++code) {
    EXPECT_EQ(SlitCodeAtOpening(4, code), in(left, code) ? 8 : 4) << code;
    EXPECT_EQ(SlitCodeAtOpening(5, code), in(bottom, code) ? 9 : 5) << code;
    EXPECT_EQ(SlitCodeAtOpening(6, code), in(right, code) ? 10 : 6) << code;
    EXPECT_EQ(SlitCodeAtOpening(7, code), in(top, code) ? 11 : 7) << code;
    // Wall-edge codes and none pass unchanged.
    EXPECT_EQ(SlitCodeAtOpening(0, code), 0);
    EXPECT_EQ(SlitCodeAtOpening(3, code), 3);
    EXPECT_EQ(SlitCodeAtOpening(9999, code), 9999);
  }
}

}  // namespace
}  // namespace vorn
