// Girders and walls along the run, and the passes that join the floors.

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/composite_section_lists.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_passes.h"
#include "composite/composite_section_run.h"
#include "section_plan.h"

namespace vorn::test {
namespace {

void ExpectPoints(const std::vector<GeomPoint>& got, std::vector<GeomPoint> expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-5) << what << " point " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-5) << what << " point " << i;
  }
}

std::vector<GeomPoint> WallPoints(const TComplexModel& m, std::int32_t floor, const TSectionPartRec& part) {
  std::vector<GeomPoint> out;
  for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) {
    const TSectionPointRec& p = m.SectionWallPoints[static_cast<std::size_t>(floor)].at(static_cast<std::size_t>(i));
    out.push_back({p.X, p.Y});
  }
  return out;
}

// The index of the first part of the floor named `name`.
std::size_t PartNamed(const TComplexModel& m, std::int32_t floor, const char* name) {
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].Name == name) return i;
  }
  ADD_FAILURE() << name << " has no part on floor " << floor;
  return 0;
}

// Four floors (story heights 0, 3.0, 3.5, 3.5) and a run of `nodes` nodes
// 3 m apart along X from the origin, line `name` on every floor.
SectionPlan LineRun(std::int32_t nodes, const char* name) {
  SectionPlan s(4, {0, 3.0f, 3.5f, 3.5f});
  for (std::int32_t i = 0; i < nodes; ++i) s.Node(3.0f * static_cast<float>(i), 0);
  for (std::int32_t i = 0; i + 1 < nodes; ++i) s.SegmentEverywhere(0, name, i, i + 1);
  return s;
}

void Build(SectionPlan& s, std::int32_t floor) {
  s.Pick(floor, 0);
  BuildGirderRun(s.m);
  BuildSectionModel(s.m, 1, s.m.FloorCount);
}

TEST(SectionGirders, RangeColourAndDepth) {
  struct Case {
    const char* name;
    std::vector<GeomPoint> outline;
    float u, sx;
    std::int32_t colour;
  };
  const Case cases[] = {
      // Overhanging 0.3 m behind its start node: U = P - 0.3.
      {"G1", {{-0.3f, -0.2f}, {6, -0.2f}, {6, 0.2f}, {-0.3f, 0.2f}}, -0.3f, 6.0f, kSectionColumnColour},
      // An end edge along the run misses it: its corner c1 (5, -0.2) is
      // measured, |c1 - S0| = sqrt(25.04) = 5.003998 forward.
      {"fG1", {{0, -0.2f}, {5, -0.2f}, {5.5f, -0.2f}, {0, 0.2f}}, 0.0f, 5.003998f, kSectionFootingColour},
  };
  for (const Case& c : cases) {
    SectionPlan s = LineRun(3, "");
    s.Member(2, kSectionGirder, c.name, 0, c.outline, -0.05f, -0.1f, 0, 2);
    s.GirderList(2, "G1", 0.7f);
    s.GirderList(1, "fG1", 1.1f);
    Build(s, 2);
    const std::size_t g = PartNamed(s.m, 2, c.name);
    const TSectionPartRec& part = s.m.SectionMembers[2][g];
    EXPECT_EQ(part.Kind, kSectionGirder) << c.name;
    EXPECT_EQ(part.Colour, c.colour) << c.name;
    EXPECT_EQ(part.SegmentCount, 2) << c.name;
    // Floor 2's girders carry its SL: 0 + 3.0 = 3.0; the depth from the
    // girder list of floor 2 (floor 1 for a name starting with "f").
    const float d = c.name[0] == 'f' ? 1.1f : 0.7f;
    ExpectPoints(PartPoints(s.m, 2, g), {{c.u, 2.95f}, {c.u, 2.95f - d}, {c.sx, 2.9f - d}, {c.sx, 2.9f}}, c.name);
  }
}

TEST(SectionGirders, ThePickedGirderStaysYellowAndIsTheCurrentPart) {
  SectionPlan s = LineRun(3, "");
  s.Band(2, kSectionGirder, "G1", 0, {0, 0}, {3, 0}, 0.4f, 0, 0);
  const std::int32_t g2 = s.Band(2, kSectionGirder, "G2", 0, {3, 0}, {6, 0}, 0.4f, 0, 0);
  s.m.MembersOf(2)[static_cast<std::size_t>(g2)].FirstSeg = 1;
  s.m.CurSectionPart = 77;
  Build(s, 2);
  EXPECT_EQ(s.m.CurSectionPart, 77);  // nothing picked: kept
  s.m.MembersOf(2)[0].ColourMark = kMarkPicked;
  s.m.MembersOf(2)[1].ColourMark = kMarkPicked;
  Build(s, 2);
  // Three node marks, then G1 and G2; the later pick wins.
  const std::size_t i2 = PartNamed(s.m, 2, "G2");
  EXPECT_EQ(i2, 4u);
  EXPECT_EQ(s.m.CurSectionPart, 4);
  EXPECT_EQ(s.m.SectionMembers[2][3].Colour, kMarkPicked);
  EXPECT_EQ(s.m.SectionMembers[2][4].Colour, kMarkPicked);
  // G2 starts at node 1, 3 m along the run.
  const std::vector<GeomPoint> pts = PartPoints(s.m, 2, i2);
  EXPECT_FLOAT_EQ(pts[0].x, 3.0f);
  EXPECT_FLOAT_EQ(pts[3].x, 6.0f);
}

TEST(SectionGirders, BottomCornerLaidOnASlantedColumnSide) {
  // Named line: floor 2 column [-0.3, 0.3] at node 0 from 0 up to 3.0;
  // floor 3 column set back 0.1 m, standing on it, so its right side runs
  // from (0.3, 3.0) up to (0.4, 6.5).
  SectionPlan s = LineRun(3, "Y1");
  s.Column(2, "C1", 0, 0.3f, 3.0f);
  s.Offset(3, 0, 0.1f, 0);
  s.Column(3, "C1", 0, 0.3f, 3.5f);
  s.Column(3, "C2", 2, 0.3f, 3.5f);
  s.Band(3, kSectionGirder, "G1", 0, {0, 0}, {6, 0}, 0.4f, 0, 0);
  s.m.MembersOf(3).back().SegCount = 2;
  Build(s, 3);
  // Floor 3's girders: 3.0 + 3.5 = 6.5; default depth 0.6: bottom 5.9,
  // where the side is at x = 0.3 + 0.1 * (5.9 - 3.0) / 3.5 = 0.3828571. The
  // column at the end node has vertical sides: that corner stays.
  ExpectPoints(PartPoints(s.m, 3, PartNamed(s.m, 3, "G1")), {{0, 6.5f}, {0.3828571f, 5.9f}, {6, 5.9f}, {6, 6.5f}}, "G1");
}

TEST(SectionWalls, BandsFromTheFloorBase) {
  struct Case {
    std::int32_t floor;
    float level1, level2;
    float top1, bottom, top2;
  };
  const Case cases[] = {
      // Floor 3: base 3.0 (the SL of floor 2's girders), top 6.5; 9999 (and
      // 9000) up to the top.
      {3, 9999, 2.5f, 6.5f, 3.0f, 5.5f},
      {3, 9000, 8999, 6.5f, 3.0f, 9002.0f},
      // Foundation wall: base -(1.2 + 1.8) / 2 = -1.5, its levels from there.
      {1, 1.2f, 1.8f, -0.3f, -1.5f, 0.3f},
  };
  for (const Case& c : cases) {
    SectionPlan s = LineRun(3, "Y1");
    s.Band(c.floor, kSectionWall, "W1", 0, {0, 0}, {6, 0}, 0.2f, c.level1, c.level2);
    s.Pick(c.floor, 0);
    BuildGirderRun(s.m);
    ClearSectionMembers(s.m);
    ClearSectionWallPoints(s.m);
    PlaceRunWalls(s.m, SectionFloorRun(s.m, c.floor, {0, 0}));
    ASSERT_EQ(s.m.SectionMembers[static_cast<std::size_t>(c.floor)].size(), 1u);
    const TSectionPartRec& w = s.m.SectionMembers[static_cast<std::size_t>(c.floor)][0];
    EXPECT_EQ(w.Colour, kSectionWallColour);
    ExpectPoints(WallPoints(s.m, c.floor, w), {{0, c.top1}, {0, c.bottom}, {6, c.bottom}, {6, c.top2}},
                 std::to_string(c.floor) + "/" + std::to_string(c.level1));
  }
}

TEST(SectionWalls, AMemberWithFewerThanFourCornersGetsNoPart) {
  SectionPlan s = LineRun(3, "");
  s.Member(2, kSectionWall, "W1", 0, {{0, -0.1f}, {6, -0.1f}, {6, 0.1f}, {0, 0.1f}}, 9999, 9999, 0, 2, 3);
  s.Member(2, kSectionGirder, "G1", 0, {{0, -0.1f}, {6, -0.1f}, {6, 0.1f}, {0, 0.1f}}, 0, 0, 0, 2, 3);
  Build(s, 2);
  EXPECT_EQ(s.m.SectionMembers[2].size(), 3u);  // the node marks only
}

// Floor 1 girder FG1 (top 0, 1SL; depth 1.2) and floor 2 girder G1 (top
// 3.0; depth 0.7) along the run; wall W1 on `wallFloor`.
SectionPlan GirdersAndWall(std::int32_t wallFloor, float level1) {
  SectionPlan s = LineRun(3, "Y1");
  s.Band(1, kSectionGirder, "FG1", 0, {0, 0}, {6, 0}, 0.5f, 0, 0);
  s.Band(2, kSectionGirder, "G1", 0, {0, 0}, {6, 0}, 0.4f, 0, 0);
  s.GirderList(1, "FG1", 1.2f);
  s.GirderList(2, "G1", 0.7f);
  s.Band(wallFloor, kSectionWall, "W1", 0, {0, 0}, {6, 0}, 0.2f, level1, 9999);
  return s;
}

TEST(SectionWalls, WallsAreCutBetweenTheGirdersBelowAndAbove) {
  struct Case {
    float level1;
    float top1;
  };
  // Standing on FG1's top 0 under G1's bottom 2.3; a level below 1000 is
  // its height above the cut base.
  for (const Case& c : {Case{9999, 2.3f}, Case{1000, 2.3f}, Case{2.0f, 2.0f}, Case{999, 999.0f}}) {
    SectionPlan s = GirdersAndWall(2, c.level1);
    Build(s, 2);
    const std::size_t w = PartNamed(s.m, 2, "W1");
    const TSectionPartRec& part = s.m.SectionMembers[2][w];
    ExpectPoints(PartPoints(s.m, 2, w), {{0, c.top1}, {0, 0}, {6, 0}, {6, 2.3f}}, std::to_string(c.level1));
    // Moved into SectionPoints after the floor's other parts, with ordinals.
    EXPECT_EQ(part.FirstPoint, 4 * static_cast<std::int32_t>(w));
    for (std::int32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(s.m.SectionPoints[2][static_cast<std::size_t>(part.FirstPoint + k)].Code, k);
    }
  }
}

TEST(SectionWalls, AFoundationWallHangsFromItsGirder) {
  // Levels 1.0: the band -1.0 .. 0; the centre line meets FG1 (-1.2 .. 0),
  // so the top goes to FG1's bottom and the base hangs 1.0 below it.
  SectionPlan s = GirdersAndWall(1, 1.0f);
  s.m.MembersOf(1).back().Level2 = 1.0f;
  Build(s, 2);
  ExpectPoints(PartPoints(s.m, 1, PartNamed(s.m, 1, "W1")), {{0, -1.2f}, {0, -2.2f}, {6, -2.2f}, {6, -1.2f}}, "W1");
}

// Floor 2 of a two-node run with one support part at node 1 and the wall
// band given, ready for the trimming pass alone.
SectionPlan TrimSetUp(std::vector<GeomPoint> column, std::vector<GeomPoint> wall, std::int32_t wallFirst = 0) {
  SectionPlan s = LineRun(2, "Y1");
  s.m.SectionAllFloors = 1;
  TSectionPartRec support{};
  support.Kind = kSectionSupport;
  support.LineId = 1;
  support.EndPoint = static_cast<std::int32_t>(column.size());
  for (const GeomPoint& p : column) s.m.SectionPoints[2].push_back(SectionPointAt(p.x, p.y));
  s.m.SectionMembers[2].push_back(support);
  TSectionPartRec band{};
  band.Kind = kSectionWall;
  band.Name = "W1";
  band.SegmentCount = 1;
  band.Level1 = band.Level2 = 9999;
  band.FirstPoint = wallFirst;
  band.EndPoint = wallFirst + 4;
  for (const GeomPoint& p : wall) s.m.SectionWallPoints[2].push_back(SectionPointAt(p.x, p.y));
  s.m.SectionMembers[2].push_back(band);
  return s;
}

TEST(SectionWalls, WallEndsFitASlantedColumnSide) {
  // The column's left side runs from (2.8, 5.0) down to (2.6, 3.0). The
  // bottom line y = 3.0 meets it at (2.6, 3.0). The sloped top from (0, 6.5)
  // to (3, 5.5) misses it: the corner takes the side's first x, 2.8, and the
  // top line's level there, 6.5 - 1.0 * 2.8 / 3 = 5.5666667.
  SectionPlan s = TrimSetUp({{2.8f, 5.0f}, {2.6f, 3.0f}, {3.4f, 3.0f}, {3.2f, 5.0f}},
                            {{0, 6.5f}, {0, 3.0f}, {3, 3.0f}, {3, 5.5f}});
  SnapshotSection(s.m);
  TrimSectionWalls(s.m, 2, 2);
  ExpectPoints(PartPoints(s.m, 2, 1), {{0, 6.5f}, {0, 3.0f}, {2.6f, 3.0f}, {2.8f, 5.5666667f}}, "W1");
  EXPECT_EQ(s.m.SectionMembers[2][1].FirstPoint, 4);
  // A vertical side leaves the wall's end where it is.
  SectionPlan v = TrimSetUp({{2.8f, 5.0f}, {2.8f, 3.0f}, {3.4f, 3.0f}, {3.4f, 5.0f}},
                            {{0, 6.5f}, {0, 3.0f}, {3, 3.0f}, {3, 5.5f}});
  SnapshotSection(v.m);
  TrimSectionWalls(v.m, 2, 2);
  ExpectPoints(PartPoints(v.m, 2, 1), {{0, 6.5f}, {0, 3.0f}, {3, 3.0f}, {3, 5.5f}}, "vertical");
}

TEST(SectionWalls, AWallWhosePointsAreMissingIsDroppedAndTheBuildGoesOn) {
  ScriptedHost host;
  // The band claims points 4 ... 7 of a list of four.
  SectionPlan s = TrimSetUp({{2.8f, 5.0f}, {2.8f, 3.0f}, {3.4f, 3.0f}, {3.4f, 5.0f}},
                            {{0, 6.5f}, {0, 3.0f}, {3, 3.0f}, {3, 6.5f}}, 4);
  s.m.Host = &host;
  // A good band after it.
  TSectionPartRec good = s.m.SectionMembers[2][1];
  good.Name = "W2";
  good.FirstPoint = 0;
  good.EndPoint = 4;
  s.m.SectionMembers[2].push_back(good);
  SnapshotSection(s.m);
  TrimSectionWalls(s.m, 2, 2);
  EXPECT_EQ(host.status, (std::vector<std::string>{"MyListtp"}));
  ASSERT_EQ(s.m.SectionMembers[2].size(), 2u);
  EXPECT_EQ(s.m.SectionMembers[2][1].Name, "W2");
  EXPECT_EQ(s.m.SectionMembers[2][1].FirstPoint, 4);  // moved after the column's points
}

TEST(SectionJoins, FindColumnBelowSpansStrictly) {
  // Below: a column part from x -0.3 to 0.3 and a crossing part there too.
  SectionPlan s = LineRun(2, "Y1");
  for (const GeomPoint& p : std::vector<GeomPoint>{{-0.3f, 6}, {-0.3f, 3}, {0.3f, 3}, {0.3f, 6}}) {
    s.m.SectionPoints[1].push_back(SectionPointAt(p.x, p.y));
  }
  TSectionPartRec crossing{};
  crossing.Kind = kSectionSupport;
  crossing.Crossing = 1;
  crossing.EndPoint = 4;
  TSectionPartRec column = crossing;
  column.Crossing = 0;
  s.m.SectionMembers[1] = {crossing, column};
  struct Case {
    float b;
    std::int32_t found;
  };
  for (const Case& c : {Case{0, 1}, Case{0.2999f, 1}, Case{0.3f, kNoColumnBelow}, Case{-0.3f, kNoColumnBelow},
                        Case{-0.2999f, 1}, Case{0.31f, kNoColumnBelow}}) {
    s.m.SectionPoints[2].clear();
    // Its base corners (points 2 and 3) centred on b.
    for (const float x : {c.b, c.b, c.b, c.b}) s.m.SectionPoints[2].push_back(SectionPointAt(x, 0));
    s.m.SectionMembers[2] = {column};
    SnapshotSection(s.m);
    EXPECT_EQ(FindColumnBelow(s.m, 2, 0), c.found) << c.b;
  }
  EXPECT_EQ(FindColumnBelow(s.m, 1, 0), kNoColumnBelow);
  EXPECT_EQ(FindColumnBelow(s.m, 2, 5), kNoColumnBelow);
}

TEST(SectionJoins, AFootingsSlopeRunsUpToTheSetBackColumn) {
  // Footing F1 (h1 0.3, h2 0.2, 2 m wide, level -1.5) on floor 1 at node 0;
  // a column on floor 2 there, set back 0.1 m along the named run.
  SectionPlan s = LineRun(3, "Y1");
  s.FootingList("F1", 0.3f, 0.2f);
  s.Column(1, "F1", 0, 1.0f, -1.5f);
  s.Offset(2, 0, 0.1f, 0);
  s.Column(2, "C1", 0, 0.3f, 3.0f);
  Build(s, 2);
  // The column's base spans the footing part below from its first point's x
  // (-1) to its last point's (the slope point, 0); its own range
  // [-0.2, 0.4]. The slope's top points take the column's lower right x (0)
  // and upper left x (-0.2). Footing: b = 0 (1SL, floor 1's girders) - 1.5
  // = -1.5, top -1.2, slope -1.0; the column, 0 .. 3.0 on floor 2, then
  // stands on that -1.0.
  ExpectPoints(PartPoints(s.m, 1, 0), {{-1, -1.2f}, {-1, -1.5f}, {1, -1.5f}, {1, -1.2f}, {0, -1.0f}, {-0.2f, -1.0f}}, "F1");
  ExpectPoints(PartPoints(s.m, 2, 0), {{-0.2f, 3.0f}, {-1, -1.0f}, {0, -1.0f}, {0.4f, 3.0f}}, "C1");
}

}  // namespace
}  // namespace vorn::test
