// The cross-floor girder run: which floors get marks, the common origin,
// set-back splits, stretches, crossing names and arc lengths.

#include <cmath>

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/composite_section_lists.h"
#include "composite/composite_section_run.h"
#include "section_plan.h"

namespace vorn::test {
namespace {

std::vector<float> Positions(const TComplexModel& m, std::int32_t floor) {
  std::vector<float> out;
  for (const TGirderRunRec& r : m.SectionGridMarks[static_cast<std::size_t>(floor)]) out.push_back(r.Position);
  return out;
}

std::vector<std::string> Tags(const TComplexModel& m, std::int32_t floor) {
  std::vector<std::string> out;
  for (const TGirderRunRec& r : m.SectionGridMarks[static_cast<std::size_t>(floor)]) out.emplace_back(r.Tag.view());
  return out;
}

void ExpectPositions(const TComplexModel& m, std::int32_t floor, std::vector<float> expected) {
  const std::vector<float> got = Positions(m, floor);
  ASSERT_EQ(got.size(), expected.size()) << "floor " << floor;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4) << "floor " << floor << " mark " << i;
}

TEST(SectionRun, UnnamedLineMarksTheCurrentFloorOnly) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  m.StoryHeight = {0, 0, 3.0f, 3.5f, 3.5f};
  // The unnamed diagonal (line 4) of floor 2 from node 0 (0, 0) to node 3
  // (5, 5), whose node 3 is set back 0.1 m in X.
  m.CurFloor = 2;
  m.HoverAux = 4;
  BuildGirderRun(m);
  EXPECT_EQ(m.SectionAllFloors, 0);
  EXPECT_EQ(m.RunLineName, "");
  EXPECT_EQ(m.RunRefFloor, 2);
  for (const std::int32_t floor : {1, 3, 4}) EXPECT_TRUE(m.SectionGridMarks[static_cast<std::size_t>(floor)].empty());
  // Closing mark: the offset's foot on the line from B (5, 5) towards A is
  // (5.05, 5.05), 0.05 * sqrt 2 = 0.0707107 beyond B, so f = -0.0707107; the
  // stretch from A to B + dB = |(5.1, 5)| = sqrt 51.01 = 7.1421284;
  // p = 7.1421284 - 0.0707107 = 7.0714177 ("setbk"), its copy at p - f.
  ExpectPositions(m, 2, {0.0f, 7.0714177f, 7.1421284f});
  // Node 0 is where "Y1" starts, node 3 where "Y2" ends.
  EXPECT_EQ(Tags(m, 2), (std::vector<std::string>{"Y1", "setbk", "Y2"}));
  const auto& marks = m.SectionGridMarks[2];
  EXPECT_EQ(marks[0].Kind, kRunMarkNode);
  EXPECT_EQ(marks[2].Kind, kRunMarkClosing);
  // A closing mark holds the end node first.
  EXPECT_EQ(marks[2].Node1, 3);
  EXPECT_EQ(marks[2].Node2, 0);
  EXPECT_FLOAT_EQ(marks[2].DX1, 0.1f);
  EXPECT_FLOAT_EQ(marks[0].Level, 3.0f);  // base of floor 2: 0 + 3.0
}

// Grid lines 1, 2, 3 at x = 0, 6, 12 on y = 0; line "Y1" from `start` to 12
// on floors 2 and 3.
SectionPlan TwoStarts(std::int32_t startOn2, std::int32_t startOn3) {
  SectionPlan s(4, {0, 3, 3, 3});
  for (const float x : {0.0f, 6.0f, 12.0f}) s.Node(x, 0);
  for (const auto& [floor, start] : {std::pair{2, startOn2}, std::pair{3, startOn3}}) {
    for (std::int32_t n = start; n < 2; ++n) s.Segment(floor, 0, "Y1", n, n + 1);
  }
  return s;
}

TEST(SectionRun, TheOriginIsTheStartReachingFurthestBack) {
  struct Case {
    std::int32_t startOn2, startOn3, pickFloor;
    std::vector<float> floor2, floor3;
    std::int32_t refFloor;
  };
  const Case cases[] = {
      // Floor 2 starts at grid line 2: its marks begin at the spacing, 6 m.
      {1, 0, 2, {6, 12}, {0, 6, 12}, 3},
      {0, 1, 3, {0, 6, 12}, {6, 12}, 2},
      // The same start on both: the origin stays, the later floor holding it
      // becomes the reference.
      {0, 0, 2, {0, 6, 12}, {0, 6, 12}, 3},
  };
  for (const Case& c : cases) {
    SectionPlan s = TwoStarts(c.startOn2, c.startOn3);
    s.Pick(c.pickFloor, 0);
    BuildGirderRun(s.m);
    EXPECT_EQ(s.m.SectionAllFloors, 1);
    EXPECT_EQ(s.m.RunLineName, "Y1");
    EXPECT_EQ(s.m.RunRefFloor, c.refFloor);
    ExpectPositions(s.m, 2, c.floor2);
    ExpectPositions(s.m, 3, c.floor3);
    EXPECT_TRUE(s.m.SectionGridMarks[1].empty());
    EXPECT_FLOAT_EQ(s.m.SectionGridMarks[3].front().Level, 6.0f);  // 0 + 3 + 3
  }
}

TEST(SectionRun, SetBackNodesSplitTheirMark) {
  // Nodes at x = 0, 5, 10; the line's start node set back 0.2 m into the
  // line, its middle node 0.2 m onwards, its end node 0.2 m beyond the end.
  SectionPlan s(2, {0, 3});
  for (const float x : {0.0f, 5.0f, 10.0f}) s.Node(x, 0);
  s.Segment(2, 0, "Y1", 0, 1);
  s.Segment(2, 0, "Y1", 1, 2);
  s.Offset(2, 0, 0.2f, 0);
  s.Offset(2, 1, 0.2f, 0);
  s.Offset(2, 2, 0.2f, 0);
  s.Pick(2, 0);
  BuildGirderRun(s.m);
  // Start node: f = 0.2, the grid mark at 0 and "setbk" 0.2 further.
  // Middle node: the stretch from 0.2 ends at its set-back position 5.2,
  // which is the "setbk" mark; its grid mark 0.2 before, at 5.0.
  // End node: f = -0.2 towards the start, the stretch 5.2 - 5.2 = 5.0 from
  // 5.2 is 10.2, p = 10.2 - 0.2 = 10.0 tagged "setbk", the copy at 10.2.
  ExpectPositions(s.m, 2, {0.0f, 0.2f, 5.0f, 5.2f, 10.0f, 10.2f});
  EXPECT_EQ(Tags(s.m, 2), (std::vector<std::string>{"", "setbk", "", "setbk", "setbk", ""}));
}

TEST(SectionRun, OnlyTheFirstStretchIsMarkedAndCrossingLinesNameTheirNode) {
  // "Y1" 0 -> 1, then "X3" from node 1 up, then "Y1" again 1 -> 2.
  SectionPlan s(2, {0, 3});
  for (const float x : {0.0f, 5.0f, 10.0f}) s.Node(x, 0);
  const std::int32_t up = s.Node(5, 5);
  s.Segment(2, 0, "Y1", 0, 1);
  s.Segment(2, 1, "X3", 1, up);
  s.Segment(2, 0, "Y1", 1, 2);
  s.Pick(2, 0);
  BuildGirderRun(s.m);
  ExpectPositions(s.m, 2, {0.0f, 5.0f});
  EXPECT_EQ(Tags(s.m, 2), (std::vector<std::string>{"", "X3"}));
}

TEST(SectionRun, ALineUnnamedOnTheCurrentFloorStaysThere) {
  SectionPlan s(3, {0, 3, 3});
  s.Node(0, 0);
  s.Node(5, 0);
  s.Segment(2, 0, "", 0, 1);
  s.Segment(3, 0, "Y1", 0, 1);
  s.Segment(1, 0, "Y1", 0, 1);
  s.Pick(2, 0);
  BuildGirderRun(s.m);
  EXPECT_EQ(s.m.SectionAllFloors, 0);
  ExpectPositions(s.m, 2, {0, 5});
  EXPECT_TRUE(s.m.SectionGridMarks[1].empty());
  EXPECT_TRUE(s.m.SectionGridMarks[3].empty());
  // A line id not on the current floor: nothing at all.
  s.Pick(2, 7);
  BuildGirderRun(s.m);
  EXPECT_TRUE(s.m.SectionGridMarks[2].empty());
}

// A half circle of radius 5 round (0, 0) in two quarters run clockwise
// (negative radius) from (-5, 0) over (0, 5) to (5, 0): the first quarter
// on floor 2, the second on `second`.
SectionPlan HalfCircle(std::int32_t floors, std::int32_t second) {
  SectionPlan s(floors, std::vector<float>(static_cast<std::size_t>(floors), 3.0f));
  s.Node(-5, 0);
  s.Node(0, 5);
  s.Node(5, 0);
  s.Segment(2, 0, "C", 0, 1, -5, 0, 0);
  s.Segment(second, 0, "C", 1, 2, -5, 0, 0);
  s.Pick(2, 0);
  BuildGirderRun(s.m);
  return s;
}

TEST(SectionRun, ArcStretchesRunInTheArcsStoredDirection) {
  // Each quarter is 2 pi 5 / 4 = 7.8539816 long, measured counter-clockwise
  // from its end.
  SectionPlan s = HalfCircle(2, 2);
  ExpectPositions(s.m, 2, {0.0f, 7.8539816f, 15.707963f});
  EXPECT_FLOAT_EQ(s.m.SectionGridMarks[2][1].ArcRadius, -5.0f);

  // Floor 3 carries the second quarter only. Floor 2's start (-5, 0) is
  // not on it, so floor 3 is placed by its own start (0, 5) on floor 2's
  // quarter, measured from that arc's first end in its stored direction,
  // which is the quarter's end node (0, 5) itself: 0.
  SectionPlan t = HalfCircle(3, 3);
  EXPECT_EQ(t.m.RunRefFloor, 2);
  ExpectPositions(t.m, 3, {0.0f, 7.8539816f});
}

TEST(SectionRun, ClearingRoutinesEmptyEveryFloor) {
  SectionPlan s(3, {0, 3, 3});
  s.m.SectionGridMarks[2].push_back({});
  s.m.SectionMembers[3].push_back({});
  s.m.SectionPoints[1].push_back({});
  s.m.SectionMembersCopy[2].push_back({});
  s.m.SectionPointsCopy[2].push_back({});
  s.m.SectionWallPoints[3].push_back({});
  s.m.SimilarList.push_back({});
  s.m.PlanCursorMarks.push_back({});
  ClearSectionGridMarks(s.m);
  ClearSectionMembers(s.m);
  ClearSectionPoints(s.m);
  ClearSectionMembersCopy(s.m);
  ClearSectionPointsCopy(s.m);
  ClearSectionWallPoints(s.m);
  ClearSimilarMembers(s.m);
  ClearPlanCursorMarks(s.m);
  for (std::int32_t f = 1; f <= 3; ++f) {
    const auto i = static_cast<std::size_t>(f);
    EXPECT_TRUE(s.m.SectionGridMarks[i].empty() && s.m.SectionMembers[i].empty() && s.m.SectionPoints[i].empty() &&
                s.m.SectionMembersCopy[i].empty() && s.m.SectionPointsCopy[i].empty() &&
                s.m.SectionWallPoints[i].empty());
  }
  EXPECT_EQ(s.m.SectionGridMarks.size(), 4u);
  EXPECT_TRUE(s.m.SimilarList.empty());
  EXPECT_TRUE(s.m.PlanCursorMarks.empty());
}

}  // namespace
}  // namespace vorn::test
