#include <gtest/gtest.h>

#include <cmath>

#include "calc/core/arc_measure.h"
#include "calc/core/calc_errors.h"
#include "calc/core/excavation.h"
#include "calc/core/section_kind.h"
#include "calc/core/zatsu_code.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

TEST_F(SharedRoutinesTest, ExcavationAllowanceByPattern) {
  struct Case {
    std::int32_t pattern;
    float depth;
    float width;
  };
  const Case cases[] = {
      {1, 2.0f, 0.7f},  {1, 2.5f, 0.975f}, {1, 5.0f, 1.35f}, {1, 6.0f, 2.4f},  {1, 1.0f, 0.55f},
      {2, 2.5f, 0.875f}, {2, 2.0f, 0.7f},  {2, 6.0f, 2.4f},
      {3, 1.49f, 0.5f}, {3, 1.5f, 0.725f}, {3, 5.0f, 2.0f},
      {5, 1.0f, 0.5f},  {5, 1.5f, 0.875f},
      {6, 1.5f, 0.4f},  {6, 1.6f, 0.9f},   {6, 2.0f, 0.9f},  {6, 3.0f, 1.2f},  {6, 3.1f, 1.5f},
      {0, 1.0f, 0.55f}, {0, 3.0f, 0.0f},   {0, 6.0f, 2.4f},  // no pattern: nothing between 2 and 5 m
      // Each limit at, just below and just above it.
      {1, 2.01f, 0.9015f},   // 2.01 x 0.3 / 2 + 0.6
      {1, 4.99f, 1.3485f},   // 4.99 x 0.3 / 2 + 0.6
      {1, 5.01f, 2.103f},    // 5.01 x 0.6 / 2 + 0.6
      {2, 1.99f, 0.6985f},   // 1.99 x 0.3 / 2 + 0.4
      {2, 2.01f, 0.8015f},   // 2.01 x 0.3 / 2 + 0.5
      {2, 5.0f, 1.25f},      // 5 x 0.3 / 2 + 0.5
      {2, 5.01f, 2.103f},    // 5.01 x 0.6 / 2 + 0.6
      {3, 1.51f, 0.7265f},   // 1.51 x 0.3 / 2 + 0.5
      {3, 4.99f, 1.2485f},   // 4.99 x 0.3 / 2 + 0.5
      {3, 5.01f, 2.003f},    // 5.01 x 0.6 / 2 + 0.5
      {5, 1.49f, 0.5f},      {5, 1.51f, 0.8775f},  // 1.51 x 0.5 / 2 + 0.5
      {6, 1.49f, 0.4f},      {6, 1.51f, 0.9f},     {6, 1.99f, 0.9f},  {6, 2.01f, 1.2f},
      {6, 2.99f, 1.2f},      {6, 3.01f, 1.5f},
      {0, 2.0f, 0.7f},       // 2 x 0.3 / 2 + 0.4
      {0, 2.01f, 0.0f},      {0, 5.0f, 0.0f},
      {0, 5.01f, 2.103f},    // 5.01 x 0.6 / 2 + 0.6
  };
  for (const Case& c : cases) {
    YoboriPattern = c.pattern;
    EXPECT_FLOAT_EQ(ExcavationAllowance(c.depth), c.width) << "pattern " << c.pattern << " depth " << c.depth;
  }
  YoboriPattern = 4;
  YoboriFixed = "0.5";
  for (float depth : {0.5f, 2.5f, 8.0f}) EXPECT_FLOAT_EQ(ExcavationAllowance(depth), 0.5f);
  // A fixed margin that is no number stops the run, naming the window
  // where it is set (it sent the user to 積算基準 alone).
  YoboriFixed = "0.5m";
  try {
    ExcavationAllowance(1.0f);
    ADD_FAILURE() << "no error";
  } catch (const TCalcError& e) {
    EXPECT_EQ(std::string(e.what()),
              "余掘（ﾊﾟﾀﾝ4）の固定値「0.5m」が数値ではありません。\r\n積算基準の余掘パタン説明の設定を確認してください。");
  }
}

TEST(ArcMeasure, LengthAndRiseOfQuarterAndThreeQuarterTurns) {
  const float pi = 3.14159265f;
  // Centre (0, 0), radius 2: from (2, 0) to (0, 2) is a quarter turn.
  EXPECT_NEAR(ArcLength_Calc(2, 0, 0, 0, 0, 2, 2), pi, 1e-5);
  EXPECT_NEAR(ArcRise_Calc(2, 0, 0, 0, 0, 2, 2), 2 - 2 * std::cos(pi / 4), 1e-5);
  // From (0, 2) to (2, 0) counter-clockwise is three quarters.
  EXPECT_NEAR(ArcLength_Calc(0, 2, 0, 0, 2, 0, 2), 3 * pi, 1e-4);
  EXPECT_FLOAT_EQ(ArcRise_Calc(0, 2, 0, 0, 2, 0, 2), 2.0f);
  // Half a turn: the rise is the radius.
  EXPECT_FLOAT_EQ(ArcRise_Calc(2, 0, 0, 0, -2, 0, 2), 2.0f);
}

TEST_F(SharedRoutinesTest, MiscPartOfSlabsAndWallsByNamePrefix) {
  ZatsuSlabName1 = "S";
  ZatsuSlabKind1 = 1;
  ZatsuSlabName2 = "V";
  ZatsuSlabKind2 = 2;
  ZatsuWallName1 = "PW";
  ZatsuWallKind1 = 3;
  struct Case {
    std::int32_t section;
    const char* name;
    std::int32_t kind;
  };
  const Case cases[] = {
      {skSlab, "S1", 1}, {skSlab, "V1", 2}, {skSlab, "s1", 1}, {skSlab, "T1", 0},  {skSlab, "PW1", 0},
      {skWall, "PW1", 3}, {skWall, "pw2", 3}, {skWall, "P", 0},  // shorter than the prefix
      {skWall, "S1", 0}, {skRPlate, "S1", 0}, {skGirder, "PW1", 0},
  };
  for (const Case& c : cases) {
    ws->CalcSection = c.section;
    EXPECT_EQ(ZatsuCode_Of(c.name), c.kind) << c.section << " " << c.name;
  }

  ws->CalcSection = skSlab;
  ZatsuSlabKind1 = 0;  // the first rule is not set: the second still applies
  EXPECT_EQ(ZatsuCode_Of("S1"), 0);
  EXPECT_EQ(ZatsuCode_Of("V1"), 2);
  ZatsuSlabName1 = "s";  // prefixes compare in upper case too
  ZatsuSlabKind1 = 3;
  EXPECT_EQ(ZatsuCode_Of("S1"), 3);
  ZatsuSlabName2.clear();  // an empty prefix is no rule
  EXPECT_EQ(ZatsuCode_Of("V1"), 0);
}

}  // namespace
}  // namespace vorn
