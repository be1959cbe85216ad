// OK of the beam-thickening mode: one record per girder of the pick, each
// at the picked offset from its own start with the picked length, or over
// its whole girder; nothing without a range or with a bad panel text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_checks.h"
#include "composite/section_plan.h"
#include "composite/window/edit/mashi_apply.h"

namespace vorn::test {
namespace {

struct Seen {
  std::int32_t member;
  float start, end;
};

// G1 on line "Y1" between the faces at 5.25 and 9.75 (segment start 5),
// G2 on an unnamed line between 0.25 and 3.75 (segment start 0).
class MashiApply : public ::testing::Test {
 protected:
  MashiApply() : plan(1, {0.0f}) {
    const std::int32_t n0 = plan.Node(0, 0), n1 = plan.Node(5, 0), n2 = plan.Node(10, 0);
    const std::int32_t n3 = plan.Node(0, 5), n4 = plan.Node(4, 5);
    plan.Segment(1, 0, "Y1", n0, n1);
    plan.Segment(1, 0, "Y1", n1, n2);
    plan.Segment(1, 1, "", n3, n4);
    g1 = plan.Band(1, 2, "G1", 0, {5.25f, 0}, {9.75f, 0}, 0.4f, 0, 0);
    m().MembersOf(1)[static_cast<std::size_t>(g1)].FirstSeg = 1;
    g2 = plan.Band(1, 2, "G2", 1, {0.25f, 5}, {3.75f, 5}, 0.4f, 0, 0);
    m().CurFloor = 1;
    m().MembersOf(1)[static_cast<std::size_t>(g1)].ColourMark = kMarkPicked;
    m().MembersOf(1)[static_cast<std::size_t>(g2)].ColourMark = kMarkGrouped;
    m().MembersOf(1)[static_cast<std::size_t>(g2)].GroupMarker = kGroupMarker;
    m().SelectedMember = g1;
    v.MashiGirderStart = 5.25f;
    v.MashiGirderEnd = 9.75f;
    v.WorkMashi.FaceCount = 1;
    v.WorkMashi.FaceCodes[0] = kFaceBottom;
    v.WorkMashi.FaceThick[0] = 0.1f;
  }
  TComplexModel& m() { return plan.m; }
  TMashiApplyResult Apply(float start, float end) {
    v.MashiStart = start;
    v.MashiEnd = end;
    return ApplyMashiRecords(m(), v, panel, [&] {
      seen.push_back({m().SelectedMember, v.MashiStart, v.MashiEnd});
      EXPECT_EQ(v.WorkMashi.DrawColour, 0x8000);
    });
  }
  SectionPlan plan;
  std::int32_t g1 = 0, g2 = 0;
  TComplexViewState v;
  TMashiPanel panel;
  std::vector<Seen> seen;
};

TEST_F(MashiApply, AFullRangeGivesEachGirderItsOwnLength) {
  const TMashiApplyResult r = Apply(5.25f, 9.75f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].member, g1);
  EXPECT_FLOAT_EQ(seen[0].start, 5.25f);
  EXPECT_FLOAT_EQ(seen[0].end, 9.75f);
  EXPECT_EQ(seen[1].member, g2);
  EXPECT_FLOAT_EQ(seen[1].start, 0.25f);
  EXPECT_FLOAT_EQ(seen[1].end, 3.75f);
  ASSERT_EQ(m().Data.MashiList.size(), 2u);
  const TMashiconRec& second = m().Data.MashiList[1];
  EXPECT_EQ(second.MemberIndex, g2);
  EXPECT_EQ(second.MemberName.str(), "G2");
  EXPECT_EQ(second.LineIndex, 1);
  EXPECT_EQ(second.DrawColour, 0x00FF0000);
  EXPECT_EQ(second.MashiStatus, 0);
  EXPECT_EQ(second.Pattern, 2);
  ASSERT_EQ(r.Lines.size(), 2u);
  EXPECT_EQ(r.Lines[0], "[Y1 2⇒ ]    G1      B100 ");
  EXPECT_EQ(r.Lines[1], "[** 1⇒ ]    G2      B100 ");  // an unnamed line lists as "**"
  // The editing state is as before.
  EXPECT_EQ(m().SelectedMember, g1);
  EXPECT_EQ(v.MashiGirderStart, 5.25f);
  EXPECT_EQ(v.WorkMashi.DrawColour, 0);
}

TEST_F(MashiApply, APartialRangeKeepsItsOffsetAndLengthOnEveryGirder) {
  Apply(6.25f, 7.25f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[1].start, 1.25f);  // 0.25 + 1
  EXPECT_FLOAT_EQ(seen[1].end, 2.25f);
  // Within 0.001 of both ends is the whole girder, each its own.
  seen.clear();
  Apply(5.2509f, 9.7491f);
  EXPECT_NEAR(seen[1].end, 3.75f, 1e-5);
  // Just beyond the snap at the start: the offset and length 4.4989 are
  // kept, so on the shorter girder the range runs past its end.
  seen.clear();
  Apply(5.2511f, 9.75f);
  EXPECT_NEAR(seen[1].start, 0.2511f, 1e-5);
  EXPECT_NEAR(seen[1].end, 4.75f, 1e-5);
  // A girder that already holds thickenings keeps them.
  EXPECT_EQ(m().Data.MashiList.size(), 6u);
}

TEST_F(MashiApply, WithoutARangeOrWithABadTextNothingIsStored) {
  TMashiApplyResult r = Apply(kNotSet, kNotSet);
  EXPECT_FALSE(r.RangeSet);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(m().Data.MashiList.empty());
  panel.Atsu2 = "1O";
  r = Apply(6.0f, 7.0f);
  EXPECT_TRUE(r.RangeSet);
  EXPECT_EQ(r.Message, FloatConversionMessage("1O"));
  EXPECT_TRUE(m().Data.MashiList.empty());
  // Only the start picked: the range runs to each girder's end.
  panel.Atsu2.clear();
  seen.clear();
  Apply(6.25f, kNotSet);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[1].start, 1.25f);
  EXPECT_FLOAT_EQ(seen[1].end, 1.25f + 3.5f);  // the picked girder's rest, 9.75 - 6.25
}

TEST_F(MashiApply, AGirderWhoseOutlineFailsIsSkipped) {
  v.MashiStart = 6.0f;
  v.MashiEnd = 7.0f;
  int calls = 0;
  const TMashiApplyResult r = ApplyMashiRecords(m(), v, panel, [&] {
    if (++calls == 1) v.WorkMashi.MashiStatus = -1;
  });
  ASSERT_EQ(m().Data.MashiList.size(), 1u);
  EXPECT_EQ(m().Data.MashiList[0].MemberIndex, g2);
  EXPECT_EQ(r.Lines.size(), 1u);
}

TEST_F(MashiApply, TheGroupIsCountedWithTheRepresentative) {
  bool representative = true;
  EXPECT_EQ(GroupedMemberCount(m(), representative), 1);
  EXPECT_FALSE(representative);
  m().MembersOf(1)[static_cast<std::size_t>(g1)].GroupMarker = 9000.5f;
  EXPECT_EQ(GroupedMemberCount(m(), representative), 2);
  EXPECT_TRUE(representative);
  m().MembersOf(1)[static_cast<std::size_t>(g1)].GroupMarker = 9000.0f;  // not above 9000
  EXPECT_EQ(GroupedMemberCount(m(), representative), 1);
}

}  // namespace
}  // namespace vorn::test
