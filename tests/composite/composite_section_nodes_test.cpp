// The parts at the nodes of the run: levels, floor range, columns and
// footings cut by the run, set-back bases, crossings and node marks.

#include <gtest/gtest.h>

#include "composite/composite_section_model.h"
#include "composite/composite_section_run.h"
#include "section_plan.h"

namespace vorn::test {
namespace {

void ExpectPoints(const TComplexModel& m, std::int32_t floor, std::size_t part, std::vector<GeomPoint> expected,
                  float tolerance = 1e-5f) {
  const std::vector<GeomPoint> got = PartPoints(m, floor, part);
  ASSERT_EQ(got.size(), expected.size()) << "floor " << floor << " part " << part;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, tolerance) << "floor " << floor << " part " << part << " point " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, tolerance) << "floor " << floor << " part " << part << " point " << i;
  }
}

const TSectionPartRec& Part(const TComplexModel& m, std::int32_t floor, std::size_t i) {
  return m.SectionMembers[static_cast<std::size_t>(floor)].at(i);
}

// Three floors: story heights 0, 3.0, 3.5.
SectionPlan ThreeFloors() { return SectionPlan(3, {0, 3.0f, 3.5f}); }

void Build(SectionPlan& s, std::int32_t floor, std::int32_t row, std::int32_t first = 1, std::int32_t last = 3) {
  s.Pick(floor, row);
  BuildGirderRun(s.m);
  BuildSectionModel(s.m, first, last);
}

TEST(SectionNodes, FloorLevels) {
  SectionPlan s = ThreeFloors();
  struct Case {
    std::int32_t floor;
    float base, top;
  };
  // Floor n's top, where its girders lie, adds the story heights of floors
  // 1 ... n; its base is one storey (its own height) lower. The foundation
  // floor has no storey: its girders and base are at 0 (1SL).
  for (const Case& c : {Case{1, 0.0f, 0.0f}, Case{2, 0.0f, 3.0f}, Case{3, 3.0f, 6.5f}}) {
    EXPECT_FLOAT_EQ(FloorBaseLevel(s.m, c.floor), c.base) << c.floor;
    EXPECT_FLOAT_EQ(FloorTopLevel(s.m, c.floor), c.top) << c.floor;
  }
}

TEST(SectionNodes, TwoColumnsOnOneStraightSegment) {
  // The run is the same 6 m segment along X and along -Y: both columns'
  // ranges increase along the run, the second found through the closing mark.
  for (const bool alongY : {false, true}) {
    SectionPlan s = ThreeFloors();
    const std::int32_t a = alongY ? s.Node(0, 6) : s.Node(0, 0);
    const std::int32_t b = alongY ? s.Node(0, 0) : s.Node(6, 0);
    s.Segment(2, 0, "", a, b);
    s.Column(2, "C1", a, 0.3f, 2.8f);
    s.Column(2, "C1", b, 0.3f, 2.8f);
    Build(s, 2, 0);
    ASSERT_EQ(s.m.SectionMembers[2].size(), 2u) << alongY;
    // Base of floor 2 at 0, top of the column 0 + 2.8.
    ExpectPoints(s.m, 2, 0, {{-0.3f, 2.8f}, {-0.3f, 0}, {0.3f, 0}, {0.3f, 2.8f}});
    ExpectPoints(s.m, 2, 1, {{5.7f, 2.8f}, {5.7f, 0}, {6.3f, 0}, {6.3f, 2.8f}});
    const TSectionPartRec& c = Part(s.m, 2, 1);
    EXPECT_EQ(c.Kind, kSectionSupport);
    EXPECT_EQ(c.Name, "C1");
    EXPECT_EQ(c.LineId, b);
    EXPECT_EQ(c.Colour, kSectionColumnColour);
    EXPECT_EQ(c.SegmentCount, 0);
    EXPECT_FLOAT_EQ(c.Level1, 2.8f);
  }
}

TEST(SectionNodes, TheCurrentFloorsRunCutsTheFloorAboveWithoutItsGirders) {
  SectionPlan s = ThreeFloors();
  s.Node(0, 0);
  s.Node(6, 0);
  for (std::int32_t f = 2; f <= 3; ++f) {
    s.Column(f, "C1", 0, 0.3f, 2.8f);
    s.Band(f, kSectionGirder, "G1", 0, {0, 0}, {6, 0}, 0.4f, 0, 0);
  }
  s.Segment(2, 0, "", 0, 1);
  // Floor 2: its column, a node mark, its girder. Floor 3 (no run of its
  // own): the column and the node mark only.
  Build(s, 2, 0, 1, 3);
  EXPECT_EQ(s.m.SectionMembers[1].size(), 0u);
  ASSERT_EQ(s.m.SectionMembers[2].size(), 3u);
  EXPECT_EQ(Part(s.m, 2, 2).Kind, kSectionGirder);
  ASSERT_EQ(s.m.SectionMembers[3].size(), 2u);
  EXPECT_EQ(Part(s.m, 3, 1).Name, kNodeMarkName);
  // Picked on the top floor: the range is that floor alone.
  s.Segment(3, 0, "", 0, 1);
  Build(s, 3, 0, 2, 3);
  EXPECT_EQ(s.m.SectionMembers[2].size(), 0u);
  EXPECT_EQ(s.m.SectionMembers[3].size(), 3u);
}

TEST(SectionNodes, AGrazedCornerGivesANodeMarkAtTheMarksPosition) {
  SectionPlan s = ThreeFloors();
  s.Node(0, 0);
  s.Node(5, 0);
  s.Segment(2, 0, "", 0, 1);
  // A column standing on its corner at node 0: the run touches it once.
  s.Member(2, kSectionSupport, "C1", 0, {{0, 0}, {0.3f, 0.3f}, {0, 0.6f}, {-0.3f, 0.3f}}, 2.8f, 0);
  // Node 1 set back 0.2 m beyond the end: the closing mark used is its copy
  // at 5.2 while the node lies at 5.0 along the run.
  s.Offset(2, 1, 0.2f, 0);
  Build(s, 2, 0);
  ASSERT_EQ(s.m.SectionMembers[2].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TSectionPartRec& p = Part(s.m, 2, i);
    EXPECT_EQ(p.Name, kNodeMarkName);
    EXPECT_EQ(p.Kind, kSectionSupport);
    EXPECT_EQ(p.Code, kSectionPartPlain);
    EXPECT_EQ(p.LineId, static_cast<std::int32_t>(i));
    EXPECT_EQ(p.Colour, kSectionNodeMarkColour);
  }
  ExpectPoints(s.m, 2, 0, {{0, -200}, {0, 200}, {0, -200}, {0, 200}});
  ExpectPoints(s.m, 2, 1, {{5.2f, -200}, {5.2f, 200}, {5.2f, -200}, {5.2f, 200}});
}

TEST(SectionNodes, AFootingHasSlopePointsAboveOneCentimetre) {
  struct Case {
    const char* name;
    float h2;
    std::size_t points;
  };
  // Listed F1 with h1 0.3; F9 is not listed: no heights at all.
  const Case cases[] = {{"F1", 0.005f, 4}, {"F1", 0.01f, 4}, {"F1", 0.011f, 6}, {"F1", 0.02f, 6},
                        {"F1", -0.02f, 6}, {"F9", 0.02f, 4}};
  for (const Case& c : cases) {
    SectionPlan s = ThreeFloors();
    s.Node(0, 0);
    s.Node(6, 0);
    s.Segment(1, 0, "", 0, 1);
    s.FootingList("F1", 0.3f, c.h2);
    s.Column(1, c.name, 0, 1.0f, -1.5f);
    Build(s, 1, 0);
    const TSectionPartRec& f = Part(s.m, 1, 0);
    EXPECT_EQ(f.Colour, kSectionFootingColour) << c.h2;
    ASSERT_EQ(f.EndPoint - f.FirstPoint, static_cast<std::int32_t>(c.points)) << c.name << " " << c.h2;
    // b = top of floor 1 (0) + the footing's level -1.5 = -1.5.
    const float top = c.name[1] == '1' ? -1.2f : -1.5f;
    std::vector<GeomPoint> expected = {{-1, top}, {-1, -1.5f}, {1, -1.5f}, {1, top}};
    if (c.points == 6) expected.insert(expected.end(), 2, GeomPoint{0, -1.2f + c.h2});
    ExpectPoints(s.m, 1, 0, expected);
  }
}

TEST(SectionNodes, ASetBackColumnStandsOnTheColumnBelow) {
  // Line "Y1" on every floor; columns at node 0 on floors 2 and 3, the one
  // of floor 3 set back 0.1 m along the run.
  SectionPlan s = ThreeFloors();
  s.Node(0, 0);
  s.Node(6, 0);
  s.SegmentEverywhere(0, "Y1", 0, 1);
  s.Column(2, "C1", 0, 0.3f, 2.8f);
  s.Offset(3, 0, 0.1f, 0);
  s.Column(3, "C1", 0, 0.3f, 3.5f);
  Build(s, 3, 0);
  // Floor 2: [-0.3, 0.3] from 0 up to 2.8.
  ExpectPoints(s.m, 2, 0, {{-0.3f, 2.8f}, {-0.3f, 0}, {0.3f, 0}, {0.3f, 2.8f}});
  // Floor 3: the column's own range [-0.2, 0.4] at its top (3.0 + 3.5), its
  // base spans the column below, on that column's top 2.8.
  ExpectPoints(s.m, 3, 0, {{-0.2f, 6.5f}, {-0.3f, 2.8f}, {0.3f, 2.8f}, {0.4f, 6.5f}});
  // Without the set-back the base spans its own range.
  s.Offset(3, 0, 0, 0);
  s.m.MembersOf(3).clear();
  s.m.PointsOf(3).clear();
  s.Column(3, "C1", 0, 0.3f, 3.5f);
  Build(s, 3, 0);
  ExpectPoints(s.m, 3, 0, {{-0.3f, 6.5f}, {-0.3f, 2.8f}, {0.3f, 2.8f}, {0.3f, 6.5f}});
}

TEST(SectionNodes, CrossingGirderAndWallOfTheFirstOtherLine) {
  // The run "Y1" from node 0 (0, 0) to node 1 (6, 0) on floors 1 and 2;
  // "X1" from node 0 up carries girder G9 and wall W9, "X0" from node 2
  // below ends at node 0 too with wall W8, but only "X1" is searched.
  SectionPlan s = ThreeFloors();
  s.Node(0, 0);
  s.Node(6, 0);
  s.Node(0, 6);
  s.Node(0, -6);
  s.SegmentEverywhere(0, "Y1", 0, 1);
  s.SegmentEverywhere(1, "X1", 0, 2);
  s.SegmentEverywhere(2, "X0", 3, 0);
  for (std::int32_t f = 1; f <= 2; ++f) {
    s.Band(f, kSectionGirder, "G9", 1, {0, -0.3f}, {0, 6}, 0.4f, -0.05f, -0.05f);
    s.Band(f, kSectionWall, "W8", 2, {0, -6}, {0, 0.3f}, 0.2f, 9999, 9999);
  }
  s.Band(2, kSectionWall, "W9", 1, {0, -0.3f}, {0, 6}, 0.2f, 9999, 9999);
  s.GirderList(1, "G9", 0.9f);
  s.GirderList(2, "G9", 0.7f);
  Build(s, 2, 0, 1, 2);
  EXPECT_EQ(s.m.CurFloor, 2);
  // Floor 1: the girder crossing, then the node mark at node 1.
  ASSERT_EQ(s.m.SectionMembers[1].size(), 2u);
  const TSectionPartRec& g1 = Part(s.m, 1, 0);
  EXPECT_EQ(g1.Code, kSectionCrossGirder);
  EXPECT_EQ(g1.Crossing, 1);
  EXPECT_EQ(g1.Kind, kSectionSupport);
  EXPECT_EQ(g1.LineId, 1);
  EXPECT_EQ(g1.Colour, kSectionCrossingColour);
  EXPECT_FLOAT_EQ(g1.Level1, -0.05f);
  // Top of floor 1 (0) - 0.05 = -0.05, down by floor 1's G9, 0.9.
  ExpectPoints(s.m, 1, 0, {{-0.2f, -0.05f}, {-0.2f, -0.95f}, {0.2f, -0.95f}, {0.2f, -0.05f}});
  // Floor 2: the girder (3.0 - 0.05 = 2.95 down by 0.7), then the wall,
  // filling from the girder below's top to its own floor's girder bottom.
  ASSERT_EQ(s.m.SectionMembers[2].size(), 3u);
  ExpectPoints(s.m, 2, 0, {{-0.2f, 2.95f}, {-0.2f, 2.25f}, {0.2f, 2.25f}, {0.2f, 2.95f}});
  const TSectionPartRec& w = Part(s.m, 2, 1);
  EXPECT_EQ(w.Code, kSectionCrossWall);
  EXPECT_EQ(w.Name, "W9");
  EXPECT_FLOAT_EQ(w.Level1, 9999.0f);
  ExpectPoints(s.m, 2, 1, {{-0.1f, 2.25f}, {-0.1f, -0.05f}, {0.1f, -0.05f}, {0.1f, 2.25f}});
  EXPECT_EQ(Part(s.m, 2, 2).Name, kNodeMarkName);
}

TEST(SectionNodes, ARoundColumnIsCutWhereverTheRunCrossesIt) {
  SectionPlan s = ThreeFloors();
  s.Node(0, 0);
  s.Node(6, 0);
  s.Segment(2, 0, "", 0, 1);
  // As exported: one point at the centre, carrying centre and radius.
  const std::int32_t c = s.Member(2, kSectionSupport, "C2", 1, {{6, 0}}, 2.8f, 0);
  s.m.MembersOf(2)[static_cast<std::size_t>(c)].ShapeCode = 12;
  TComplexPtRec& p = s.m.PointsOf(2).back();
  p.ArcCentreX = 6;
  p.ArcCentreY = 0;
  p.ArcRadius = 0.25f;
  Build(s, 2, 0);
  ASSERT_EQ(s.m.SectionMembers[2].size(), 2u);
  ExpectPoints(s.m, 2, 1, {{5.75f, 2.8f}, {5.75f, 0}, {6.25f, 0}, {6.25f, 2.8f}});
}

TEST(SectionNodes, AColumnOnAnArcRun) {
  // A quarter of radius 5 round (0, 0), counter-clockwise from (5, 0) to
  // (0, 5); a 0.6 m column on (5, 0). The arc meets its sides y = -0.3 and
  // 0.3 at x = sqrt(25 - 0.09) = 4.991; along the run from (5, 0) they lie
  // 5 * atan(0.3 / 4.991) = 0.30018 m back (beyond the pushed arc's second
  // end, so counted back from a full turn) and forward.
  SectionPlan s = ThreeFloors();
  s.Node(5, 0);
  s.Node(0, 5);
  s.Segment(2, 0, "", 0, 1, 5, 0, 0);
  s.Column(2, "C1", 0, 0.3f, 2.8f);
  Build(s, 2, 0);
  ASSERT_FALSE(s.m.SectionMembers[2].empty());
  ExpectPoints(s.m, 2, 0, {{-0.30018f, 2.8f}, {-0.30018f, 0}, {0.30018f, 0}, {0.30018f, 2.8f}}, 1e-3f);
}

}  // namespace
}  // namespace vorn::test
