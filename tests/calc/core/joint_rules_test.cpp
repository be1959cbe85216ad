#include "calc/core/joint_rules.h"

#include <gtest/gtest.h>

#include "calc/core/calc_errors.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

// Rows of the fixture: 1 D10, 2 D13, 3 D16, 4 D19, 5 D22; row 0 has no name.
constexpr std::int32_t kD10 = 1, kD13 = 2, kD16 = 3, kD19 = 4, kD22 = 5;

TEST_F(SharedRoutinesTest, JointCountByStockLengthAndWeldFlag) {
  struct Case {
    std::int32_t row;
    std::int32_t weldFrom;
    float length;
    std::int32_t joints;
    std::uint8_t welded;
  };
  const Case cases[] = {
      {kD13, 0, 13.0f, 2, 0},     // trunc(13 / 6); row 0 never welds
      {kD16, 0, 13.0f, 1, 0},     // thicker than 13: trunc(13 / 7)
      {kD13, 0, 5.99f, 0, 0},
      {kD19, kD19, 14.0f, 2, 1},  // from the weld-from size on: welded
      {kD22, kD19, 7.0f, 1, 1},
      {kD16, kD19, 7.0f, 1, 0},   // thinner than the weld-from size
  };
  for (const Case& c : cases) {
    std::uint8_t welded = 9;
    EXPECT_EQ(Joint_Count(c.row, c.weldFrom, welded, c.length), c.joints) << c.row << " " << c.length;
    EXPECT_EQ(welded, c.welded) << c.row << " " << c.length;
  }
}

TEST_F(SharedRoutinesTest, JointCountStockLengthsDefaultWhenEmptyAndRefuseBadTexts) {
  std::uint8_t welded = 0;
  JointStrings[1].clear();
  JointStrings[2].clear();
  EXPECT_EQ(Joint_Count(kD13, 0, welded, 12.5f), 2);  // 6.0
  EXPECT_EQ(Joint_Count(kD16, 0, welded, 13.9f), 1);  // 7.0
  JointStrings[0] = "16";
  EXPECT_EQ(Joint_Count(kD16, 0, welded, 13.9f), 2);  // 16 is not above 16: 6.0

  JointStrings[0] = "1３";
  EXPECT_THROW(Joint_Count(kD13, 0, welded, 13.0f), TCalcError);
  JointStrings[0] = "13.5";  // the threshold is an integer
  EXPECT_THROW(Joint_Count(kD13, 0, welded, 13.0f), TCalcError);
  JointStrings[0] = "13";
  JointStrings[1] = "0";  // would divide by zero
  EXPECT_THROW(Joint_Count(kD13, 0, welded, 13.0f), TCalcError);
}

void SetTexts(ShortString<6>* texts, std::initializer_list<const char*> values) {
  int i = 0;
  for (const char* v : values) texts[i++] = v;
}

TEST_F(SharedRoutinesTest, SingleGirderJointsByBrackets) {
  GJointTanMode = 1;  // by bar length
  // Both sets: L1 5, L2 8, L3 12, S 7, C1 1, C2 1.5, C3 2; D empty (999).
  SetTexts(GJointTanTexts, {"5", "8", "12", "7", "1", "1.5", "2", "", "5", "8", "12", "7", "1", "1.5", "2"});
  struct Case {
    float length;
    float joints;
  };
  const Case cases[] = {{4, 1}, {5, 1.5f}, {8, 1.5f}, {10, 2}, {12, 2}, {20, 3}, {12.004f, 2}, {18.99f, 2}, {19, 3}};
  std::uint8_t welded = 0;
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GJointTan_Count(kD19, kD19, welded, c.length), c.joints) << c.length;
    EXPECT_EQ(welded, 1);
  }
}

TEST_F(SharedRoutinesTest, SingleGirderJointRuleChoosesSetModeAndFallback) {
  // Set for bars up to D 16: one bracket (L1 5, C1 1) and no step; above 16:
  // two brackets (L1 4, L2 6, C1 1, C2 2) and step 3.
  SetTexts(GJointTanTexts, {"5", "", "", "", "1", "", "", "16", "4", "6", "", "3", "1", "2", ""});
  std::uint8_t welded = 0;
  GJointTanMode = 1;
  EXPECT_FLOAT_EQ(GJointTan_Count(kD16, 0, welded, 4.0f), 1);
  EXPECT_FLOAT_EQ(GJointTan_Count(kD16, 0, welded, 9.0f), 1);   // above the top bracket, no step
  EXPECT_FLOAT_EQ(GJointTan_Count(kD19, 0, welded, 5.0f), 2);   // larger bars: L1 <= 5 <= L2
  EXPECT_FLOAT_EQ(GJointTan_Count(kD19, 0, welded, 12.5f), 4);  // trunc(6.5 / 3) + 2
  GJointTanMode = 2;  // by the girder span
  ws->MemberLength = 12.5f;
  EXPECT_FLOAT_EQ(GJointTan_Count(kD19, 0, welded, 1.0f), 4);
  GJointTanMode = 0;  // no rule: the general count
  EXPECT_FLOAT_EQ(GJointTan_Count(kD19, 0, welded, 15.0f), 2);
  GJointTanMode = 1;
  GJointTanTexts[7] = "D16";
  EXPECT_THROW(GJointTan_Count(kD19, 0, welded, 5.0f), TCalcError);
}

TEST_F(SharedRoutinesTest, ContinuousGirderJointsPerSpan) {
  std::uint8_t welded = 0;
  struct Case {
    float span;
    float joints;
  };
  const Case standard[] = {{4.99f, 0.5f}, {4.994f, 0.5f}, {4.996f, 1.0f}, {5.0f, 1.0f},
                           {9.99f, 1.0f}, {9.99995f, 2.0f}, {10.0f, 2.0f}, {15.0f, 2.0f}};
  for (const Case& c : standard) EXPECT_FLOAT_EQ(GJointRen_Count(kD19, 0, welded, c.span), c.joints) << c.span;

  // Special rule: L1 6 C1 3 only, no step. At 6 no bracket applies and the
  // start value trunc(6 / 5) x 0.5 + 0.5 stays; above 6 the top count.
  GJointRenFlag = 1;
  SetTexts(GJointRenTexts, {"6", "", "", "", "3", "", ""});
  const Case special[] = {{5.0f, 3.0f}, {6.0f, 1.0f}, {13.0f, 3.0f}};
  for (const Case& c : special) EXPECT_FLOAT_EQ(GJointRen_Count(kD19, 0, welded, c.span), c.joints) << c.span;
  // Without any bracket the top step (0, 0) replaces the start value for
  // every span above 0.
  SetTexts(GJointRenTexts, {"", "", "", "", "", "", ""});
  EXPECT_FLOAT_EQ(GJointRen_Count(kD19, 0, welded, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(GJointRen_Count(kD19, 0, welded, 11.0f), 0.0f);
}

TEST_F(SharedRoutinesTest, PedestalAndSlabJoints) {
  std::uint8_t welded = 0;
  struct Case {
    std::int32_t mode;
    float length;
    std::int32_t joints;
  };
  const Case pedestal[] = {{0, 2.9f, 0}, {0, 3.0f, 1}, {0, 5.9f, 1}, {0, 13.0f, 2},
                           {1, 13.0f, 0}, {2, 0.5f, 1}, {2, 13.0f, 1}};
  for (const Case& c : pedestal) {
    ws->PedestalJointMode = c.mode;
    EXPECT_EQ(BaseColumnJoint_Count(kD13, 0, welded, c.length), c.joints) << c.mode << " " << c.length;
  }
  const float slab[][2] = {{0.0f, 0.5f}, {4.49f, 0.5f}, {4.5f, 1.0f}, {9.0f, 1.5f}};
  for (const auto& c : slab) EXPECT_FLOAT_EQ(SlabJoint_Count(kD10, kD10, welded, c[0]), c[1]) << c[0];
  EXPECT_EQ(welded, 1);
}

}  // namespace
}  // namespace vorn
