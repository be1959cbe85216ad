// Placement of girder and wall runs in plan and their slope geometry, on the
// three-floor girder project as the run loads it.

#include <cmath>
#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/excavation.h"
#include "calc/members/girder/geometry/adjacent_members.h"
#include "calc/members/girder/geometry/line_member_placement.h"
#include "calc/members/girder/geometry/member_slope.h"
#include "calc/members/girder/girder_setup.h"
#include "../girder_fixture.h"

namespace vorn::test {
namespace {

// Places girder and wall runs in plan and checks where supports cut them, how deep the supports
// are and how slope changes the length. Helpers extend the project before Load(); afterwards RunOf
// selects segments of the loaded plan and Place takes a girder through set-up, placement and slope
// in that order. Results land in LineWork() and ws->MemberLength, which persist between
// placements, so some tests place two members in a row to catch leftovers. Segments are numbered
// through the floor's lines: the project's own two on floor 2 are 0 and 1, and added lines go on
// from 2.
class PlacementTest : public GirderTest {
 protected:
  // A run of the given segments of one line; first and last end nodes real.
  void RunOf(int floor, int first, int last) {
    // Needs a loaded workspace, since the end nodes are read from ws->PlanMembers.
    ws->CalcFloor = floor;
    ws->CalcSection = 4;
    ws->GirderRunElem = first;
    LineWork().GirderRunEndIdx = last;
    LineWork().LineMemberMode = kLineGirder;
    ws->GirderNode1 = RealNode(ws->PlanMembers[floor][static_cast<std::size_t>(first)].StColumn);
    ws->GirderNode2 = RealNode(ws->PlanMembers[floor][static_cast<std::size_t>(last)].EdColumn);
  }
  // Set-up, placement and slope of a girder run, as the driver does.
  void Place(int floor, int first, int last = -1) {
    // Without a last segment the run is the single segment `first`.
    RunOf(floor, first, last < 0 ? first : last);
    GirderRunContext();
    // A fatal assertion leaves just this helper; the calling test goes on, and its own
    // expectations then fail on unplaced values.
    ASSERT_TRUE(GirderListLookup());
    GirderSpecLookup();
    GirderEndNodes();
    GirderEndFootings();
    // Placement precedes slope, because the slope step works on the run that has just been cut at
    // its supports.
    LineMemberPlacement();
    MemberSlopeGeometry();
  }
  // A line of its own on the floor: nodes by index, inner ones run through.
  void AddLine(int floor, std::vector<std::int32_t> nodes, const std::string& girder, const std::string& wall = "") {
    TFszFile& plan = Plan(floor);
    std::vector<TFszGBWRec> row;
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      TFszGBWRec m{};
      // Inner nodes are stored less 10000 to mark that the line runs through: {a, n, b} gives (a,
      // n - 10000) and (n - 10000, b).
      m.StColumn = k == 0 ? nodes[k] : nodes[k] - 10000;
      m.EdColumn = k + 2 == nodes.size() ? nodes[k + 1] : nodes[k + 1] - 10000;
      m.Name = girder;
      m.TopLevelSt = m.TopLevelEd = 9999.0f;
      m.WName = wall;
      // Without a wall name both wall nodes are -1, so the segment carries a girder alone.
      m.StColumnW = wall.empty() ? -1 : m.StColumn;
      m.EdColumnW = wall.empty() ? -1 : m.EdColumn;
      m.WallHeightSt = m.WallHeightEd = 9999.0f;
      m.GFaceRule = m.WFaceRule = 3;
      row.push_back(m);
    }
    plan.Members.push_back(row);
    // Lines and LineNames are kept in step with Members: one row per plan line, and in Lines one
    // entry per segment.
    plan.Lines.emplace_back(row.size());
    plan.LineNames.emplace_back();
  }
  std::int32_t Node(int floor, const std::string& name, float x, float y) {
    TFszColumnRec& n = project->AddNode(floor, name, x, y);
    n.FaceRuleX = n.FaceRuleY = 3;
    n.BottomLevel = n.GLLevel = 9999.0f;
    // The new node is last in the list, so its index is the size less one; AddLine takes these
    // indices.
    return static_cast<std::int32_t>(Plan(floor).Nodes.size()) - 1;
  }
  void AddGirder(int floor, const std::string& name, float width, float depth) {
    TGirderLstRec g = *GirderEntry(*project, floor == 1 ? 1 : 2, floor == 1 ? "FG1" : "G1");
    g.Name = name;
    // Equal sizes in all three sections keep haunches out of the tests that use this girder.
    g.WidthA = g.WidthB = g.WidthC = width;
    g.DepthA = g.DepthB = g.DepthC = depth;
    project->Lists->GirderLists[floor].push_back(g);
    // NunoLists runs parallel to GirderLists, so the copy gets a row of its own, marked as having
    // no strip footing.
    project->Lists->NunoLists[floor].emplace_back();
    project->Lists->NunoLists[floor].back().StripFootingName = kNoStripFooting;
  }
  void SetUp() override {
    // The base set-up creates the project, so it has to run before the face rules are changed.
    GirderTest::SetUp();
    for (int f = 1; f <= 3; ++f)
      for (auto& row : Plan(f).Members)
        for (auto& m : row) m.GFaceRule = m.WFaceRule = 3;
  }
  static float Corner(const float* c, int i) { return c[i]; }
};

TEST_F(PlacementTest, GirderBetweenTwoColumnsIsCutAtTheirFaces) {
  Load();
  Place(2, 0);
  const TLineMemberWork& l = LineWork();
  // Start face 0, start face 1, end face 0, end face 1 (X, Y each).
  const float expected[8] = {0.3f, -0.15f, 0.3f, 0.15f, 5.3f, -0.15f, 5.3f, 0.15f};
  // The nodes are 5.6 m apart: 0.6 m columns put the faces at 0.3 and 5.3, and the 0.3 m width
  // puts the sides at y -0.15 and 0.15.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(l.ClearCorners[i], expected[i], 1e-5) << i;
  EXPECT_NEAR(l.SupportDepthSt, 0.6f, 1e-5);
  EXPECT_NEAR(l.SupportDepthEd, 0.6f, 1e-5);
  EXPECT_NEAR(ws->MemberLength, 5.0f, 1e-5);
  EXPECT_FLOAT_EQ(l.SlopeFactor, 1.0f);
  EXPECT_FLOAT_EQ(l.TopFormLength, 0.0f);
  EXPECT_NEAR(l.SupportShiftSt, 0.0f, 1e-5);  // the same column stands above
}

TEST_F(PlacementTest, FootingEndTakesTheColumnAboveAndOnTheTopFloorNothing) {
  Load();
  Place(1, 0);
  const TLineMemberWork& l = LineWork();
  EXPECT_NEAR(l.ClearCorners[0], 1.0f, 1e-5);   // the 2.0 footing on floor 1
  EXPECT_NEAR(l.ClearCornersUp[0], 0.3f, 1e-5);  // the column of floor 2
  EXPECT_NEAR(l.ClearStCorners[0], 0.3f, 1e-5);
  EXPECT_NEAR(l.SupportDepthSt, 0.6f, 1e-5);
  // Measured between the columns above, 5.6 - 0.6 = 5.0, not between the 2.0 m footings, which
  // would leave 3.6.
  EXPECT_NEAR(ws->MemberLength, 5.0f, 1e-5);
  // Distance from the footing's face to the column's face: 1.0 - 0.3 = 0.7.
  EXPECT_NEAR(l.SupportShiftSt, 0.7f, 1e-5);
}

TEST_F(PlacementTest, TopFloorFootingEndHasNoDepthAndNoShift) {
  Plan(3).Nodes[0].Name = "F1";
  Load();
  Place(3, 0);
  const TLineMemberWork& l = LineWork();
  EXPECT_FLOAT_EQ(l.SupportDepthSt, 0.0f);
  EXPECT_NEAR(l.SupportDepthEd, 0.6f, 1e-5);
  // No floor above: the shifts are 0, not distances to the plan origin.
  EXPECT_FLOAT_EQ(l.SupportShiftSt, 0.0f);
  EXPECT_FLOAT_EQ(l.SupportShiftEd, 0.0f);
  // With no column above to take over, the start corner stays at the footing's own face.
  EXPECT_NEAR(l.ClearStCorners[0], 1.0f, 1e-5);
}

TEST_F(PlacementTest, BeamEndingAgainstAGirderStopsAtItsNearFace) {
  // Girder G2 (0.3 x 0.7) runs through node n on x = 3; beam B1 from the
  // column at (0, 10) ends at n.
  AddGirder(2, "G2", 0.3f, 0.7f);
  AddGirder(2, "B1", 0.3f, 0.5f);
  const std::int32_t a = Node(2, "C1", 3.0f, 7.0f), n = Node(2, "", 3.0f, 10.0f), b = Node(2, "C1", 3.0f, 13.0f);
  const std::int32_t c = Node(2, "C1", 0.0f, 10.0f);
  // G2 takes segments 2 and 3, which makes B1 segment 4.
  AddLine(2, {a, n, b}, "G2");
  AddLine(2, {c, n}, "B1");
  Load();
  Place(2, 4);
  const TLineMemberWork& l = LineWork();
  // G2's centre line less half its width: 3.0 - 0.15 = 2.85. The clear length below is then 2.85 -
  // 0.3 = 2.55.
  EXPECT_NEAR(l.ClearCorners[4], 2.85f, 1e-5);
  EXPECT_NEAR(l.SupportDepthEd, 0.3f, 1e-5);
  EXPECT_EQ(l.SupportGirderEd.str(), "G2");
  EXPECT_EQ(l.ContGirderEd.str(), "G2");
  EXPECT_NEAR(ws->MemberLength, 2.55f, 1e-5);
}

TEST_F(PlacementTest, LCornerOfEqualGirdersEarlierLineSupports) {
  // Lines 2 and 3 meet at node n without a column: line 2 supports line 3,
  // line 2 runs to line 3's far face with depth 0.
  const std::int32_t a = Node(2, "C1", 0.0f, 20.0f), n = Node(2, "", 6.0f, 20.0f), b = Node(2, "C1", 6.0f, 26.0f);
  AddLine(2, {a, n}, "G1");
  AddLine(2, {n, b}, "G1");
  Load();
  Place(2, 3);  // line 3, from n
  EXPECT_NEAR(LineWork().ClearCorners[1], 20.15f, 1e-5);  // line 2's near face
  EXPECT_NEAR(LineWork().SupportDepthSt, 0.3f, 1e-5);
  Place(2, 2);  // line 2, to n
  EXPECT_NEAR(LineWork().ClearCorners[4], 6.15f, 1e-5);  // line 3's far face
  EXPECT_FLOAT_EQ(LineWork().SupportDepthEd, 0.0f);
}

TEST_F(PlacementTest, EccentricGirderAndCentredWall) {
  GirderEntry(*project, 2, "G1")->WidthB = 0.4f;
  Segment(2, 0).GFaceRule = 1;
  // The offset equals the new width of 0.4, so the girder lies wholly on one side of the line,
  // from y 0 to 0.4.
  Segment(2, 0).GFaceOffset = 0.4f;
  Segment(2, 0).WName = "W1";
  Segment(2, 0).StColumnW = 0;
  Segment(2, 0).EdColumnW = 1;
  Load();
  Place(2, 0);
  EXPECT_NEAR(LineWork().MemberOutlineY[0], 0.0f, 1e-6);
  EXPECT_NEAR(LineWork().MemberOutlineY[7], 0.4f, 1e-6);

  TLineMemberWork& l = LineWork();
  // Walls take their run from the Run fields and not from the girder ones, so these are filled by
  // hand here.
  l.LineMemberMode = kLineWall;
  l.CentreLineMode = kCentreLineOn;
  l.RunStartIdx = l.RunEndIdx = 0;
  l.RunStartNode = 0;
  l.RunEndNode = 1;
  l.WallThick1 = 0.15f;
  LineMemberPlacement();
  // Centre-line mode puts both sides of the wall on the line itself, whatever its thickness of
  // 0.15.
  EXPECT_FLOAT_EQ(l.MemberOutlineY[0], 0.0f);
  EXPECT_FLOAT_EQ(l.MemberOutlineY[7], 0.0f);
  // Switched off again, since the mode stays in the shared work data.
  l.CentreLineMode = 0;
}

TEST_F(PlacementTest, FaceBesideTheColumnIsRerunAgainstTheLengthenedEdge) {
  Segment(2, 0).GFaceRule = 3;
  Segment(2, 0).GFaceOffset = 0.3f;  // faces at y 0.15 and 0.45; the column ends at 0.3
  Load();
  Place(2, 0);
  const TLineMemberWork& l = LineWork();
  EXPECT_NEAR(l.ClearCorners[0], 0.3f, 1e-5);
  // At y 0.45 this side passes the column, which ends at 0.3, and would find no cut without the
  // lengthened edge.
  EXPECT_NEAR(l.ClearCorners[2], 0.3f, 1e-5);  // face 1 cut at the same column face
  // Averaging in a 0 for the side that misses would give 0.3.
  EXPECT_NEAR(l.SupportDepthSt, 0.6f, 1e-5);   // the hitting face's depth, not the mean
}

TEST_F(PlacementTest, ArcProbeIsLengthenedByThreeMetresOfArc) {
  const std::int32_t a = Node(2, "C1", 10.0f, 0.0f), b = Node(2, "C1", 0.0f, 10.0f);
  AddLine(2, {a, b}, "G1");
  TFszGBWRec& m = Plan(2).Members.back()[0];
  m.Kind = 2;
  m.ArcRadius = 10.0f;
  // A quarter circle about the origin from (10, 0) to (0, 10), matching the radius of 10 at both
  // end nodes.
  m.ArcCentreX = m.ArcCentreY = 0;
  m.ArcStNode = a;
  m.ArcEdNode = b;
  Load();
  Place(2, 2);
  const TLineMemberWork& l = LineWork();
  EXPECT_FLOAT_EQ(l.LineShape, 2.0f);
  // The inner side of the 0.3 m girder: 10 - 0.15.
  EXPECT_NEAR(l.FaceRadius0, 9.85f, 1e-5);
  // Arc length along side 0 from the probe's start to the member's own start, which is the amount
  // added for finding supports.
  const float probe = ArcLength_Calc(l.ProbeOutlineX[0], l.ProbeOutlineY[0], 0, 0, l.MemberOutlineX[0],
                                     l.MemberOutlineY[0], l.FaceRadius0);
  EXPECT_NEAR(probe, 3.0f, 1e-3);
  EXPECT_EQ(l.SupportGirderSt.str(), "");
}

TEST_F(PlacementTest, EarthworkWidensAnAdjacentFoundationGirder) {
  YoboriPattern = 1;
  Bukken.GLine[1] = 0.0f;
  Load();
  // Set once more so that the ground level is 0 whatever loading leaves in it.
  Bukken.GLine[1] = 0.0f;
  RunOf(1, 1, 1);  // X1 meets Y1 at node 0
  GirderRunContext();
  ASSERT_TRUE(GirderListLookup());
  // The mode must be on for both the search and the outline, and is switched off straight after so
  // that later placements get plain widths.
  LineWork().EarthworkMode = 1;
  AdjacentMembers_Find(1, 1, 0, "FG1");
  ASSERT_EQ(LineWork().Adjacent.size(), 1u);
  ASSERT_EQ(AdjacentOutline_Build(0), 1);
  LineWork().EarthworkMode = 0;
  // Depth: GL 0 less the bottom (0 - 1.2) plus the sub-base 0.11.
  const float w = 0.4f + 2 * ExcavationAllowance(1.31f);
  const TLineMemberWork& l = LineWork();
  // Points 0 and 9 are the two corners at one end of the outline, so their distance is the widened
  // width.
  const float width = std::hypot(l.SupportOutlineX[9] - l.SupportOutlineX[0], l.SupportOutlineY[9] - l.SupportOutlineY[0]);
  EXPECT_NEAR(width, w, 1e-4);
  // A global that outlives the workspace, put back for the tests that run after this one.
  YoboriPattern = 0;
}

TEST_F(PlacementTest, EveryMemberMeetingANodeIsSeen) {
  for (int k = 0; k < 21; ++k) {
    const std::int32_t far = Node(2, "C1", 30.0f + k, 40.0f);
    AddLine(2, {2, far}, "G1");
  }
  Load();
  RunOf(2, 1, 1);
  GirderRunContext();
  ASSERT_TRUE(GirderListLookup());
  AdjacentMembers_Find(1, 1, 2, "G1");
  // The run's own segment 1 also ends at node 2 but is left out of the list, so just the 21 added
  // girders count.
  EXPECT_EQ(LineWork().Adjacent.size(), 21u);
}

TEST_F(PlacementTest, ThreeSupportsTheDeeperThanTheFirstLastWins) {
  AddGirder(2, "G2", 0.3f, 0.8f);
  AddGirder(2, "G3", 0.3f, 0.9f);
  AddGirder(2, "G4", 0.3f, 0.85f);
  AddGirder(2, "G5", 0.3f, 0.6f);
  const std::int32_t n = Node(2, "", 50.0f, 50.0f);
  int k = 0;
  for (const char* g : {"G2", "G3", "G4"}) {
    // Each pair of ends lies symmetrically about (50, 50), so all three lines really cross at n.
    const std::int32_t a = Node(2, "C1", 40.0f + k, 40.0f), b = Node(2, "C1", 60.0f - k, 60.0f);
    AddLine(2, {a, n, b}, g);
    ++k;
  }
  const std::int32_t c = Node(2, "C1", 50.0f, 30.0f);
  AddLine(2, {c, n}, "G5");
  Load();
  // Segments 0 and 1 plus two for each of the three crossing lines put G5 at 8.
  RunOf(2, 8, 8);
  GirderRunContext();
  ASSERT_TRUE(GirderListLookup());
  AdjacentMembers_Find(8, 8, n, "G5");
  const auto& adj = LineWork().Adjacent;
  ASSERT_EQ(adj.size(), 6u);  // two segments of each line meet n
  int chosen = -1;
  for (std::size_t i = 0; i < adj.size(); ++i)
    if (adj[i].AdjFlag == kAdjChosen) chosen = static_cast<int>(i);
  ASSERT_GE(chosen, 0);
  // Later supports are compared with the first one's depth of 0.8, not with the deepest so far: G3
  // (0.9) replaces G2, then G4 (0.85) replaces G3 although it is shallower.
  EXPECT_EQ(adj[static_cast<std::size_t>(chosen)].AdjName.str(), "G4");
}

// Slope geometry.

TEST_F(PlacementTest, LevelGirderOfSixMetresClear) {
  Load();
  Place(2, 1);  // X1: 6.6 m centres
  EXPECT_FLOAT_EQ(LineWork().SlopeFactor, 1.0f);
  EXPECT_NEAR(ws->MemberLength, 6.0f, 1e-5);
  EXPECT_FLOAT_EQ(LineWork().TopFormLength, 0.0f);
}

TEST_F(PlacementTest, TopFormworkOnlyAboveThreeTenths) {
  struct Case {
    float rise;
    // Over 6.6 m a rise of 2.0 is a slope of 0.303, just above the limit, and 1.8 is 0.273, below
    // it.
    bool topForm;
  } cases[] = {{2.0f, true}, {1.8f, false}};
  for (const Case& c : cases) {
    Segment(2, 1).TopLevelSt = 0.0f;
    Segment(2, 1).TopLevelEd = c.rise;
    Load();
    Place(2, 1);
    // The sloped node-to-node length less the parts inside the columns.
    const float length = static_cast<float>(std::sqrt(6.6L * 6.6L + c.rise * c.rise) - 0.6L);

    EXPECT_NEAR(ws->MemberLength, length, 1e-4) << c.rise;
    EXPECT_FLOAT_EQ(LineWork().TopFormLength, c.topForm ? ws->MemberLength : 0.0f) << c.rise;
  }
}

TEST_F(PlacementTest, BrokenProfileSumsItsPieces) {
  const std::int32_t a = Node(2, "C1", 0.0f, 20.0f), m = Node(2, "", 3.3f, 20.0f), b = Node(2, "C1", 6.6f, 20.0f);
  AddLine(2, {a, m, b}, "G1");
  auto& row = Plan(2).Members.back();
  row[0].TopLevelSt = 0.0f;
  row[0].TopLevelEd = 1.5f;
  row[1].TopLevelSt = 1.5f;
  row[1].TopLevelEd = 1.5f;
  Load();
  Place(2, 2, 3);
  // The first piece is 3.3 - 0.3 = 3.0 m long in plan and takes the full rise of 1.5, about 3.35 m
  // along the slope. The column part comes off before sloping here, while the single-segment test
  // above takes it off the sloped length.
  const float steep = static_cast<float>(std::sqrt(9.0L + 2.25L));
  EXPECT_NEAR(ws->MemberLength, steep + 3.0f, 1e-4);
  // The level second piece adds 3.0 m to the length but no top formwork.
  EXPECT_NEAR(LineWork().TopFormLength, steep, 1e-4);
}

TEST_F(PlacementTest, HaunchTextInL) {
  // Section A is now wider than the 0.3 m middle, and end code A at the start of X1 makes that end
  // a haunch.
  GirderEntry(*project, 2, "G1")->WidthA = 0.4f;
  Segment(2, 1).EndCodeSt = "A";
  Load();
  Place(2, 1);
  EXPECT_EQ(GirderWork().HaunchTextSt.str(), "L/4");
  // A quarter of the clear length: 6.0 / 4 = 1.5. The other end has no haunch and stays 0.
  EXPECT_NEAR(LineWork().HaunchLenSt, 1.5f, 1e-5);
  EXPECT_FLOAT_EQ(LineWork().HaunchLenEd, 0.0f);
}

TEST_F(PlacementTest, WallAfterASlopedGirderKeepsItsClearLength) {
  Segment(2, 1).TopLevelEd = 2.0f;
  Segment(2, 0).WName = "W1";
  Segment(2, 0).StColumnW = 0;
  Segment(2, 0).EdColumnW = 1;
  Load();
  Place(2, 1);
  // Confirms that the girder really sloped, so its length and slope are there to leak into the
  // wall placed next.
  ASSERT_GT(ws->MemberLength, 6.0f);
  TLineMemberWork& l = LineWork();
  l.LineMemberMode = kLineWall;
  l.RunStartIdx = l.RunEndIdx = 0;
  l.RunStartNode = 0;
  l.RunEndNode = 1;
  l.WallThick1 = 0.15f;
  LineMemberPlacement();
  MemberSlopeGeometry();
  // The wall lies on segment 0, which is level: 5.6 - 0.6 = 5.0 with no slope factor from the
  // girder.
  EXPECT_NEAR(ws->MemberLength, 5.0f, 1e-5);
  EXPECT_FLOAT_EQ(l.TopFormLength, 0.0f);
}

TEST_F(PlacementTest, CoincidingEndNodesGiveNoLength) {
  const std::int32_t a = Node(2, "C1", 30.0f, 30.0f), b = Node(2, "C1", 30.0f, 30.0f);
  AddLine(2, {a, b}, "G1");
  Load();
  Place(2, 1);
  // A non-zero length must be in place first; otherwise the 0 expected below could be a value that
  // was never written.
  ASSERT_GT(ws->MemberLength, 5.0f);
  Place(2, 2);
  EXPECT_FLOAT_EQ(ws->MemberLength, 0.0f);
}

}  // namespace
}  // namespace vorn::test
