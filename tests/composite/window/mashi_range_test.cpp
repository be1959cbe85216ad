// Where a beam thickening lies along its girder: the picked girder's extent,
// the range picks with their clamps, the step ruler, the girder located on
// its plan line, the thickening list's line and the floor recalculation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite/section_plan.h"
#include "composite/window/edit/mashi_range.h"
#include "composite/window/section_parts.h"

namespace vorn::test {
namespace {

// Line "Y1" (row 0) runs through nodes (0,0), (5,0), (10,0); girder G1 lies
// on its second segment between the column faces at 5.25 and 9.75, 0.4 wide.
class MashiRange : public ::testing::Test {
 protected:
  MashiRange() : plan(1, {0.0f}) {
    const std::int32_t n0 = plan.Node(0, 0), n1 = plan.Node(5, 0), n2 = plan.Node(10, 0);
    plan.Segment(1, 0, "Y1", n0, n1);
    plan.Segment(1, 0, "Y1", n1, n2);
    girder = plan.Band(1, 2, "G1", 0, {5.25f, 0}, {9.75f, 0}, 0.4f, 0, 0);
    member().FirstSeg = 1;
    plan.m.CurFloor = 1;
  }
  TComplexModel& m() { return plan.m; }
  TComplexRec& member() { return plan.m.MembersOf(1)[static_cast<std::size_t>(girder)]; }
  TMashiconRec Record(float code, float offset, float length, const char* text = "") {
    TMashiconRec r{};
    r.MemberIndex = girder;
    r.MemberName = "OLD";
    r.LengthCode = code;
    r.RangeOffset = offset;
    r.RangeLength = length;
    r.LengthText = text;
    return r;
  }
  SectionPlan plan;
  std::int32_t girder = 0;
  TComplexViewState v;
};

TEST_F(MashiRange, TheGirderExtentIsItsPartsLeastAndGreatestX) {
  m().SectionMembers[1].clear();
  AddSectionBox(m(), 1, kSectionSupport, 0, 0, 0.5f, 3);
  m().CurSectionPart = AddSectionBox(m(), 1, kSectionGirder, 5.25f, 2.4f, 9.75f, 3.0f, kMarkPicked);
  CalcMashiGirderExtent(m(), v);
  EXPECT_EQ(v.MashiGirderStart, 5.25f);
  EXPECT_EQ(v.MashiGirderEnd, 9.75f);
  // No such part: nothing changes.
  m().CurSectionPart = 7;
  v.MashiGirderStart = 1;
  CalcMashiGirderExtent(m(), v);
  EXPECT_EQ(v.MashiGirderStart, 1.0f);
  m().CurSectionPart = -1;
  CalcMashiGirderExtent(m(), v);
  EXPECT_EQ(v.MashiGirderStart, 1.0f);
}

TEST_F(MashiRange, StartsAreClampedAndSnappedToTheGirderStart) {
  struct Case {
    float x, start;
    const char* text;  // mm from the origin 0.5
  } cases[] = {
      {0.5f, 1.0f, "500"},         // left of the girder: its start
      {0.999f, 1.0f, "500"},       // just below
      {1.0f, 1.0f, "500"},         // at it
      {1.0009f, 1.0f, "500"},      // within 0.001: snapped
      {1.0011f, 1.0011f, "501"},   // beyond 0.001: taken (501.1 mm shown whole)
      {5.999f, 5.999f, "5499"},    // just inside the girder's end: taken
      {7.0f, 6.0f, "5500"},        // past the girder's end: its end
  };
  for (const Case& c : cases) {
    v.MashiGirderStart = 1.0f;
    v.MashiGirderEnd = 6.0f;
    v.MashiOrigin = 0.5f;
    v.MashiStart = v.MashiEnd = kNotSet;
    const TMashiRangeEntry e = SetMashiRange(v, c.x);
    EXPECT_EQ(e.Edit, 2) << c.x;
    EXPECT_EQ(v.MashiStart, c.start) << c.x;
    EXPECT_EQ(e.Text, c.text) << c.x;
    EXPECT_EQ(v.MashiEnd, kNotSet);
  }
}

TEST_F(MashiRange, EndsAreClampedToTheGirderEndAndAnEarlierPickBecomesTheStart) {
  struct Case {
    float first, second, start, end;
    const char* text;  // Edit3: the second pick as made, mm from 0.5
  } cases[] = {
      {3.0f, 6.5f, 3.0f, 6.0f, "5500"},     // right of the girder: its end
      {3.0f, 6.001f, 3.0f, 6.0f, "5500"},   // just above
      {3.0f, 5.9991f, 3.0f, 6.0f, "5500"},  // within 0.001 below: snapped
      {3.0f, 5.998f, 3.0f, 5.998f, "5498"},
      {3.0f, 2.0f, 2.0f, 3.0f, "1500"},     // left of the first: the two exchange
      {3.0f, 0.2f, 1.0f, 3.0f, "-300"},     // and the new start is clamped
      {7.0f, 3.0f, 3.0f, 6.0f, "2500"},     // a first pick past the girder's end ends the range there
  };
  for (const Case& c : cases) {
    v.MashiGirderStart = 1.0f;
    v.MashiGirderEnd = 6.0f;
    v.MashiOrigin = 0.5f;
    v.MashiStart = v.MashiEnd = kNotSet;
    SetMashiRange(v, c.first);
    const TMashiRangeEntry e = SetMashiRange(v, c.second);
    EXPECT_EQ(e.Edit, 3) << c.second;
    EXPECT_EQ(e.Text, c.text) << c.second;
    EXPECT_FLOAT_EQ(v.MashiStart, c.start) << c.second;
    EXPECT_FLOAT_EQ(v.MashiEnd, c.end) << c.second;
  }
}

TEST_F(MashiRange, TheStepRulerOffersTheStepsAroundThePointerAndReadsTheDigit) {
  v.MashiOrigin = 1.0f;
  v.HoverPos = 2.234f;  // 1.234 m from the origin
  // 100 mm: round(1.234) = 1 -> 0, 1, 2 hundreds; 10 mm: round(12.34) = 12;
  // 1 mm: round(123.4) = 123.
  EXPECT_EQ(StepRulerTexts(v, 0), (std::vector<std::string>{"0x00", "1x00", "2x00"}));
  EXPECT_EQ(StepRulerTexts(v, 1), (std::vector<std::string>{"11x0", "12x0", "13x0"}));
  EXPECT_EQ(StepRulerTexts(v, 2), (std::vector<std::string>{"122x", "123x", "124x"}));
  // Halves round to even: 2.5 -> 2, 7.5 -> 8 (10 mm steps).
  v.MashiOrigin = 0;
  v.HoverPos = 0.25f;
  EXPECT_EQ(StepRulerTexts(v, 1)[1], "2x0");
  v.HoverPos = 0.75f;
  EXPECT_EQ(StepRulerTexts(v, 1)[1], "8x0");
  // "12x0" with digit 3: 1230 mm from the origin 1.0.
  v.MashiOrigin = 1.0f;
  float x = 0;
  ASSERT_TRUE(StepRulerPosition(v, "12x0", 3, x));
  EXPECT_FLOAT_EQ(x, 2.23f);
  EXPECT_FALSE(StepRulerPosition(v, "", 3, x));
}

TEST_F(MashiRange, TheGirderIsLocatedOnItsLineFromItsVertices) {
  TGirderOnLine g = LocateGirderOnLine(m(), girder);
  EXPECT_EQ(g.LineName, "Y1");
  EXPECT_FLOAT_EQ(g.SegStart, 5.0f);      // node (0,0) to node (5,0)
  EXPECT_FLOAT_EQ(g.GirderStart, 5.25f);  // the near face lies along Y: |5.25 - 5|
  EXPECT_FLOAT_EQ(g.GirderEnd, 9.75f);
  // The vertex marks are cleared again.
  for (const TComplexPtRec& p : m().PointsOf(1)) EXPECT_EQ(p.WorkMark, 0);
  // A slanted line without a name: "**", faces measured to their middles.
  const std::int32_t a = plan.Node(0, 10), b = plan.Node(3, 14);
  plan.Segment(1, 1, "", a, b);
  const std::int32_t slanted = plan.Band(1, 2, "G2", 1, {0.3f, 10.4f}, {2.7f, 13.6f}, 0.4f, 0, 0);
  g = LocateGirderOnLine(m(), slanted);
  EXPECT_EQ(g.LineName, "**");
  EXPECT_FLOAT_EQ(g.SegStart, 0.0f);
  EXPECT_NEAR(g.GirderStart, 0.5f, 1e-5);  // (0.3, 0.4) from the node: 0.5
  EXPECT_NEAR(g.GirderEnd, 4.5f, 1e-5);
}

TEST_F(MashiRange, AGirderCutAtAnAngleIsLocatedWhereTheLineCrossesItsOutline) {
  // On Y1's first segment (0,0)-(5,0), 0.35 wide, its start cut by a
  // diagonal and its end by an arc: the two vertices nearest to the node
  // (-0.036, 0.175) and (0.39, 0.175) and the two farthest (5.36, 0.175) and
  // (5.262, 0.175) lie on the long side y = 0.175; taken as faces they put
  // both ends 0.175 from the node. The line y = 0 crosses the start edge
  // (-0.036, 0.175)-(-0.39, -0.175) half-way: x = -0.036 - 0.354 / 2 = -0.213;
  // and the end edge (5, -0.175)-(5.36, 0.175) at x = 5 + 0.36 / 2 = 5.18.
  const std::int32_t mitred =
      plan.Member(1, 2, "G9", 0,
                  {{-0.39f, -0.175f}, {5, -0.175f}, {5.36f, 0.175f}, {5.262f, 0.175f}, {5.063f, 0.175f},
                   {0.39f, 0.175f}, {-0.036f, 0.175f}},
                  0, 0, 0, 1);
  const TGirderOnLine g = LocateGirderOnLine(m(), mitred);
  EXPECT_FLOAT_EQ(g.SegStart, 0.0f);
  EXPECT_NEAR(g.GirderStart, -0.213f, 1e-5);
  EXPECT_NEAR(g.GirderEnd, 5.18f, 1e-5);
  // Only the end whose face lies along the line moves: with the start cut
  // square at x = 0.1 its near face (0.1, +-0.175) is taken as before, 0.1.
  const std::int32_t halfMitred =
      plan.Member(1, 2, "G8", 0, {{0.1f, -0.175f}, {5, -0.175f}, {5.36f, 0.175f}, {5.262f, 0.175f}, {0.1f, 0.175f}},
                  0, 0, 0, 1);
  const TGirderOnLine h = LocateGirderOnLine(m(), halfMitred);
  EXPECT_NEAR(h.GirderStart, 0.1f, 1e-6);
  EXPECT_NEAR(h.GirderEnd, 5.18f, 1e-5);
}

TEST_F(MashiRange, FindSegmentStartNodeTakesNegativeIndexesPlus10000) {
  std::int32_t node = 0;
  ASSERT_TRUE(FindSegmentStartNode(m(), 0, 1, node));
  EXPECT_EQ(node, 1);
  m().SegmentsOf(1)[1].StColumn = -9999;
  ASSERT_TRUE(FindSegmentStartNode(m(), 0, 1, node));
  EXPECT_EQ(node, 1);
  EXPECT_FALSE(FindSegmentStartNode(m(), 0, 2, node));
  EXPECT_FALSE(FindSegmentStartNode(m(), 5, 0, node));
}

TEST_F(MashiRange, TheListLineNamesLineSegmentGirderAndFaces) {
  TMashiconRec r{};
  r.MemberName = "G1";
  r.FaceCount = 2;
  r.FaceCodes[0] = kFaceBottom;
  r.FaceCodes[1] = kFaceLeft;
  r.FaceThick[0] = 0.1f;
  r.FaceThick[1] = 0.05f;
  // "[Y1 1⇒ ] " is 10 bytes (⇒ is two), padded to 13; "G1" to 8.
  EXPECT_EQ(MashiListLine("Y1", 0, r), "[Y1 1⇒ ]    G1      B100  + L50 ");
  // A head of 13 bytes or more and a name of 8 bytes get no blanks.
  r.MemberName = "GIRDER08";
  r.FaceCount = 1;
  r.FaceCodes[0] = kFaceTop;
  EXPECT_EQ(MashiListLine("ABCDEF", 10, r), "[ABCDEF 11⇒ ] GIRDER08T100 ");
  EXPECT_EQ(MashiListLine("ABCD", 1, r), "[ABCD 2⇒ ]  GIRDER08T100 ");  // 12 bytes + 1
}

TEST_F(MashiRange, RecalculationKeepsEachRecordsRangeRule) {
  // Girder 5.25 ... 9.75, segment start 5.
  struct Case {
    const char* what;
    float code, offset, length, start, end;
  } cases[] = {
      {"左付き", 11111.0f, 0.0f, 2.0f, 5.25f, 7.25f},
      {"右付き", 22222.0f, 2.75f, 0.0f, 7.75f, 9.75f},  // length |9.75 - 7.75| = 2
      {"全域", 55555.0f, 0.0f, 0.0f, 5.25f, 9.75f},
      {"offset", 1.0f, 1.0f, 1.5f, 6.0f, 7.5f},        // 5 + 1, + 1.5
  };
  for (const Case& c : cases) m().Data.MashiList.push_back(Record(c.code, c.offset, c.length));
  member().Level1 = 0.05f;
  std::vector<std::pair<float, float>> ranges;
  v.MashiStart = 42;
  v.WorkMashi.MemberIndex = 77;
  const std::vector<std::string> lines = RecalcFloorMashiRecords(m(), v, [&] {
    ranges.emplace_back(v.MashiStart, v.MashiEnd);
    EXPECT_EQ(m().SelectedMember, girder);
    EXPECT_EQ(v.MashiSegStart, 5.0f);
  });
  ASSERT_EQ(ranges.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(ranges[i].first, cases[i].start) << cases[i].what;
    EXPECT_FLOAT_EQ(ranges[i].second, cases[i].end) << cases[i].what;
    const TMashiconRec& r = m().Data.MashiList[i];
    EXPECT_EQ(r.MemberName.str(), "G1");
    EXPECT_EQ(r.RunLevelStart, 0.05f);
    EXPECT_EQ(r.DrawColour, 0x00FF0000);
  }
  EXPECT_FLOAT_EQ(m().Data.MashiList[1].RangeLength, 2.0f);
  EXPECT_EQ(lines.size(), 4u);
  // The editing state is as it was.
  EXPECT_EQ(v.MashiStart, 42.0f);
  EXPECT_EQ(v.WorkMashi.MemberIndex, 77);
}

TEST_F(MashiRange, ARightAttachedOneTypedShorterKeepsItsEnd) {
  m().Data.MashiList.push_back(Record(22222.0f, 2.75f, 2.0f, "1.500"));
  float start = 0, end = 0;
  auto capture = [&] { start = v.MashiStart, end = v.MashiEnd; };
  // Without the table's edit the text is not read.
  RecalcFloorMashiRecords(m(), v, capture);
  EXPECT_FLOAT_EQ(start, 7.75f);
  v.MashiLengthEdited = true;
  RecalcFloorMashiRecords(m(), v, capture);
  // Offset 2.75 - (1.5 - 2.0) = 3.25: start 8.25, the end stays at 9.75.
  EXPECT_FLOAT_EQ(start, 8.25f);
  EXPECT_FLOAT_EQ(end, 9.75f);
  EXPECT_FLOAT_EQ(m().Data.MashiList[0].RangeOffset, 3.25f);
  EXPECT_FLOAT_EQ(m().Data.MashiList[0].RangeLength, 1.5f);
  // A text equal to the length within half its last decimal changes nothing.
  m().Data.MashiList[0].LengthText = "1.5004";
  RecalcFloorMashiRecords(m(), v, capture);
  EXPECT_FLOAT_EQ(m().Data.MashiList[0].RangeOffset, 3.25f);
}

TEST_F(MashiRange, AWholeGirderOneTypedShorterKeepsItsStartAndTakesTheLength) {
  // Girder 5.25 ... 9.75, 4.5 long.
  struct Case {
    const char* text;
    float code, start, end;
  } cases[] = {
      {"2.000", 11111.0f, 5.25f, 7.25f},   // attached to the start from now on
      {"4.499", 11111.0f, 5.25f, 9.749f},  // 0.001 short is a length of its own
      {"4.5004", 55555.0f, 5.25f, 9.75f},  // within half the last decimal: whole
      {"4.500", 55555.0f, 5.25f, 9.75f},
      {"L", 55555.0f, 5.25f, 9.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    m().Data.MashiList = {Record(55555.0f, 0.0f, 4.5f, c.text)};
    float start = 0, end = 0;
    auto capture = [&] { start = v.MashiStart, end = v.MashiEnd; };
    // Without the table's edit the text is not read.
    v.MashiLengthEdited = false;
    RecalcFloorMashiRecords(m(), v, capture);
    EXPECT_FLOAT_EQ(end, 9.75f);
    EXPECT_EQ(m().Data.MashiList[0].LengthCode, 55555.0f);
    v.MashiLengthEdited = true;
    RecalcFloorMashiRecords(m(), v, capture);
    EXPECT_FLOAT_EQ(start, c.start);
    EXPECT_FLOAT_EQ(end, c.end);
    EXPECT_EQ(m().Data.MashiList[0].LengthCode, c.code);
  }
  // Once attached to the start it stays so: a later recalculation keeps the length.
  m().Data.MashiList = {Record(55555.0f, 0.0f, 4.5f, "2.000")};
  v.MashiLengthEdited = true;
  RecalcFloorMashiRecords(m(), v, nullptr);
  v.MashiLengthEdited = false;
  float end = 0;
  RecalcFloorMashiRecords(m(), v, [&] { end = v.MashiEnd; });
  EXPECT_FLOAT_EQ(end, 7.25f);
}

TEST_F(MashiRange, NegativeStatusRecordsAndArcGirdersKeepWhatTheyHold) {
  m().Data.MashiList.push_back(Record(11111.0f, 0, 1.0f));
  m().Data.MashiList.push_back(Record(11111.0f, 0, 1.0f));
  int calls = 0;
  const auto lines = RecalcFloorMashiRecords(m(), v, [&] {
    if (++calls == 2) v.WorkMashi.MashiStatus = -1;
  });
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(m().Data.MashiList[0].MemberName.str(), "G1");
  EXPECT_EQ(m().Data.MashiList[1].MemberName.str(), "OLD");  // left as it was
  // An arc girder keeps its stored range and outline; name and levels follow.
  m().Data.MashiList.clear();
  member().ShapeCode = 2;
  TMashiconRec arc = Record(1.0f, 1.0f, 1.5f);
  arc.RangeStartPos = 3;
  arc.PlanX[0][0] = 7;
  m().Data.MashiList.push_back(arc);
  calls = 0;
  RecalcFloorMashiRecords(m(), v, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(m().Data.MashiList[0].RangeStartPos, 3.0f);
  EXPECT_EQ(m().Data.MashiList[0].PlanX[0][0], 7.0f);
  EXPECT_EQ(m().Data.MashiList[0].MemberName.str(), "G1");
}

}  // namespace
}  // namespace vorn::test
