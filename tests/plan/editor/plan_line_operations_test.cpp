// Spans and street merging, node rotation and face markers, slant heights
// and the names of plan data copied to or from the foundation floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/editor/floor_copy_naming.h"
#include "plan/editor/plan_node_rotation.h"
#include "plan/editor/plan_slant_heights.h"
#include "plan/editor/plan_spans.h"
#include "plan/editor/plan_street_merge.h"
#include "plan/model/plan_view_transform.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// Drives the plan editor's line tools on a small in-memory floor and checks both the floor data
// and the messages they leave. A test builds nodes and lines, sets the part, the selected row and
// the status marks that a user's picks would leave, then calls the tool. The tools take their
// input from those marks and from the editor state, so the marks must be set before the call.
// Joining, chaining, rotating, marker placing, slanting and renaming are covered, with refusals
// checked for what they leave behind as well as for their message.
class LineOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    // Girder tops are measured from this height: in the slant tests a node at 4.0 gives a top of
    // 4.0 - 3.0 = 1.0.
    Bukken.KaiDaka[2] = 3.0f;
  }
  TFszModel& m() { return f.m(); }
  // Adds a new node for each point, even where another node already stands there, and returns the
  // line's row. The first call in a test makes nodes 0, 1, 2 and so on, which is why tests can
  // write Column[1] for its second point.
  std::int32_t Line(std::vector<std::pair<float, float>> points) {
    std::vector<std::int32_t> nodes;
    for (auto [x, y] : points) nodes.push_back(AddNode(m(), x, y));
    return AddLine(m(), nodes);
  }
  // gtest constructs the fixture anew for each test, so no pick or chain in the editor state
  // carries over from one to the next.
  PlanFixture f;
  TPlanEditorState st;
};

TEST_F(LineOperations, SpanJointsMergeAndSplitRuns) {
  const std::int32_t r = Line({{0, 0}, {3, 0}, {6, 0}});
  m().GBW[r][0].Name = "G1";
  m().GBW[r][0].TopLevelSt = 0.1f;
  m().GBW[r][0].GFaceRule = 1;
  m().GBW[r][1].Name = "G2";
  m().CurPart = kPartGirders;
  m().SelRow = r;
  // Status -2 is the mark of a picked node. It is set once here, and the second toggle below works
  // from the same mark.
  m().Column[1].Status = -2;
  ASSERT_TRUE(ToggleSpanJoints(m(), nullptr));
  // A joined joint is stored as its node number less 10000, here 1 - 10000 = -9999, on both
  // segments that meet there. The node can still be recovered by adding 10000.
  EXPECT_EQ(m().GBW[r][0].EdColumn, 1 - 10000);
  EXPECT_EQ(m().GBW[r][1].StColumn, 1 - 10000);
  // The first segment's name, level and face rule overwrite those of the second, so "G2" is lost
  // and a later split does not bring it back.
  EXPECT_EQ(m().GBW[r][1].Name.str(), "G1");
  EXPECT_FLOAT_EQ(m().GBW[r][1].TopLevelSt, 0.1f);
  EXPECT_EQ(m().GBW[r][1].GFaceRule, 1);
  EXPECT_EQ(m().GBW[r][0].Status, -1) << "one run";
  EXPECT_EQ(m().GBW[r][1].Status, -1);
  // Splitting again changes only the encoding.
  m().GBW[r][1].Name = "G3";
  ASSERT_TRUE(ToggleSpanJoints(m(), nullptr));
  EXPECT_EQ(m().GBW[r][0].EdColumn, 1);
  EXPECT_EQ(m().GBW[r][1].StColumn, 1);
  EXPECT_EQ(m().GBW[r][1].Name.str(), "G3");
  EXPECT_EQ(m().GBW[r][1].Status, 1) << "two runs";
}

// Joints are handled in order along the line and written as they pass, with no rollback: a false
// result can still mean that the floor was changed.
TEST_F(LineOperations, SpanJointsStopAtTheFirstThatCannotJoin) {
  // Straight, straight on, then a turn at node 2.
  const std::int32_t r = Line({{0, 0}, {3, 0}, {6, 0}, {8, 2}});
  m().GBW[r][0].Name = "G1";
  m().CurPart = kPartGirders;
  m().SelRow = r;
  m().Column[1].Status = m().Column[2].Status = -2;
  EXPECT_FALSE(ToggleSpanJoints(m(), nullptr));
  EXPECT_EQ(f.messages, (std::vector<std::string>{"角度のある２直線は１スパンに統合できません"}));
  // The joint before the failing one stays joined; the failing one and the
  // run marks are as they were.
  EXPECT_EQ(m().GBW[r][0].EdColumn, 1 - 10000);
  EXPECT_EQ(m().GBW[r][1].StColumn, 1 - 10000);
  EXPECT_EQ(m().GBW[r][1].Name.str(), "G1");
  EXPECT_EQ(m().GBW[r][1].EdColumn, 2);
  EXPECT_EQ(m().GBW[r][2].StColumn, 2);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(m().GBW[r][s].Status, 0) << "runs not drawn again, segment " << s;
  // The turn at node 2 is still there, yet the message is now the one about differing kinds, so
  // kind is compared before direction.
  m().GBW[r][2].Kind = -1;
  f.messages.clear();
  ToggleSpanJoints(m(), nullptr);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"統合できる線の性質が異なります"}));
  // Two arcs of different circles.
  const std::int32_t a = AddNode(m(), 13, 0), b = AddNode(m(), 10, 3), c = AddNode(m(), 7, 0);
  const std::int32_t arc = AddLine(m(), {a, b, c}, 2, 3.0f, 10.0f, 0.0f);
  // Both segments keep the centre (10, 0), so the radius alone, 3.5 against 3.0, is enough to
  // refuse the join.
  m().GBW[arc][1].ArcRadius = 3.5f;
  m().SelRow = arc;
  m().Column[b].Status = -2;
  f.messages.clear();
  ToggleSpanJoints(m(), nullptr);
  EXPECT_EQ(f.messages.back(), "円の中心あるいは半径が異なります");
}

TEST_F(LineOperations, MergingTwoWallsDropsTheOpeningsOfTheSecond) {
  const std::int32_t r = Line({{0, 0}, {3, 0}, {6, 0}});
  m().GBW[r][0].WName = "W1";
  m().GBW[r][0].WallHeightEd = 2.7f;
  TFixAllRec o{};
  o.Row = r;
  o.Seg = 1;
  TFixAllRec keep = o;
  keep.Seg = 0;
  // The entries to drop stand on both sides of the one to keep, so a removal that stops at the
  // first match or loses its place in the list would fail.
  m().FixAllList = {o, keep, o};
  m().CurPart = kPartWalls;
  m().SelRow = r;
  m().Column[1].Status = -2;
  ASSERT_TRUE(ToggleSpanJoints(m(), nullptr));
  // Walls keep their joints in fields of their own, which lets a wall run over a node where the
  // girder run still ends. CurPart decides which pair is written.
  EXPECT_EQ(m().GBW[r][0].EdColumnW, 1 - 10000);
  EXPECT_EQ(m().GBW[r][0].EdColumn, 1) << "the girder run stays";
  EXPECT_EQ(m().GBW[r][1].WName.str(), "W1");
  EXPECT_FLOAT_EQ(m().GBW[r][1].WallHeightEd, 2.7f);
  ASSERT_EQ(m().FixAllList.size(), 1u);
  EXPECT_EQ(m().FixAllList[0].Seg, 0);
}

TEST_F(LineOperations, StreetsChainAtEitherEndAndMergeIntoTheFirstPick) {
  // A: (3,0)-(6,0); B: (0,0)-(3,0); C: (0,0)-(-3,0) runs away from B's start.
  const std::int32_t n0 = AddNode(m(), 3, 0), n1 = AddNode(m(), 6, 0), n2 = AddNode(m(), 0, 0),
                     n3 = AddNode(m(), -3, 0), far = AddNode(m(), 20, 20);
  // This line takes a row below the merged ones and the last line a row above them. The rows are 0
  // for this one, 1 to 3 for A, B and C, and 4 for the last.
  const std::int32_t before = AddLine(m(), {far, AddNode(m(), 20, 25)});
  const std::int32_t a = AddLine(m(), {n0, n1});
  const std::int32_t b = AddLine(m(), {n2, n0});
  const std::int32_t c = AddLine(m(), {n2, n3});
  const std::int32_t after = AddLine(m(), {far, AddNode(m(), 25, 20)});
  m().GBW[c][0].GFaceRule = 1;
  m().GBW[c][0].TopLevelSt = 0.2f;
  m().GBW[c][0].Name = "GC";
  TFixAllRec o{};
  o.Row = c;
  o.Seg = 0;
  m().FixAllList = {o};
  m().SlabSR[c][0].RegionExcludeFlag = 1;
  m().RPlateSRDetail[c][0].OuterEnd = 1;
  PickMergeStreet(m(), st, a, nullptr);
  PickMergeStreet(m(), st, b, nullptr);  // its last end is A's first start: in its own direction
  PickMergeStreet(m(), st, c, nullptr);  // its first start is B's first start: reversed
  // A line touching no end is refused and leaves the chain as it was.
  const TStreetMergeSelection chain = st.StreetMerge;
  PickMergeStreet(m(), st, after, nullptr);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"指定された通りは統合できません！"}));
  ASSERT_EQ(st.StreetMerge.Streets.size(), 3u);
  EXPECT_EQ(st.StreetMerge.ChainStart, chain.ChainStart);
  EXPECT_EQ(st.StreetMerge.NextBefore, chain.NextBefore);
  EXPECT_EQ(st.StreetMerge.Streets[1].Direction, 1);
  EXPECT_EQ(st.StreetMerge.Streets[2].Direction, -1);
  // A line in the chain is marked -100 while picking goes on; finishing the pick turns the mark
  // into -99.
  EXPECT_EQ(m().GBW[c][0].Status, -100);
  FinishStreetPick(m(), nullptr);
  EXPECT_EQ(m().GBW[c][0].Status, -99);
  EXPECT_EQ(m().GBW[before][0].Status, 0);

  const std::int32_t lines = m().LineCount;
  ASSERT_TRUE(MergeStreets(m(), st, "通り１"));  // the 6 bytes the name box takes
  EXPECT_EQ(m().LineCount, lines - 2);
  EXPECT_EQ(m().LineNames[a].str(), "通り１");
  // The merged line stays in the row of the first pick, although A's own segment ends up last in
  // it.
  ASSERT_EQ(m().GBWMemberNum[a], 3);
  // Chain order: C reversed, B, A.
  EXPECT_EQ((std::vector<std::int32_t>{m().GBW[a][0].StColumn, m().GBW[a][0].EdColumn, m().GBW[a][1].EdColumn,
                                       m().GBW[a][2].EdColumn}),
            (std::vector<std::int32_t>{n3, n2, n0, n1}));
  EXPECT_EQ(m().GBW[a][0].GFaceRule, 2) << "rule 1 of a reversed line becomes 2";
  // C was drawn from n2 to n3 but is walked from n3 to n2, so the level set at its start becomes
  // the one at its end.
  EXPECT_FLOAT_EQ(m().GBW[a][0].TopLevelEd, 0.2f);
  EXPECT_EQ(m().GBW[a][0].Name.str(), "GC");
  EXPECT_EQ(m().SlabSR[a][0].RegionExcludeFlag, 1) << "flags go with their segment";
  EXPECT_EQ(m().RPlateSRDetail[a][0].OuterEnd, 1);
  ASSERT_EQ(m().FixAllList.size(), 1u);
  EXPECT_EQ(m().FixAllList[0].Row, a);
  // C supplies segment 0 of the merged line, so its opening changes row but keeps its segment
  // number.
  EXPECT_EQ(m().FixAllList[0].Seg, 0);
  // With rows 2 and 3 gone, the line of row 4 is now in row 2, which is a + 1.
  EXPECT_EQ(m().GBW[a + 1][0].StColumn, far) << "the later line moved down";
  EXPECT_TRUE(st.StreetMerge.empty());
}

TEST_F(LineOperations, APickRefusedForItsKindMovesTheChainEndAndTheMergeIsRefused) {
  // A straight (0,0)-(3,0); an arc from A's end to (6,0); a straight line on
  // from the arc's far end.
  const std::int32_t n0 = AddNode(m(), 0, 0), n1 = AddNode(m(), 3, 0), n2 = AddNode(m(), 6, 0),
                     n3 = AddNode(m(), 9, 0);
  const std::int32_t straight = AddLine(m(), {n0, n1});
  // Radius 1.5 about (4.5, 0) passes through (3, 0) and (6, 0), so the arc does touch the chain
  // end; it is its kind that gets it refused.
  const std::int32_t arc = AddLine(m(), {n1, n2}, 2, 1.5f, 4.5f, 0.0f);
  const std::int32_t on = AddLine(m(), {n2, n3});
  m().LineNames[straight] = "X1";
  PickMergeStreet(m(), st, straight, nullptr);
  PickMergeStreet(m(), st, arc, nullptr);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"指定された通りは統合できません！"}));
  ASSERT_EQ(st.StreetMerge.Streets.size(), 1u) << "the arc is not added";
  EXPECT_EQ(m().GBW[arc][0].Status, 0);
  // Its matching end moved the chain end to the arc's far end and used place 101.
  EXPECT_EQ(st.StreetMerge.ChainEnd, n2);
  EXPECT_EQ(st.StreetMerge.NextAfter, 102);
  // This line starts at n2, which is the chain end only because the refused arc moved it there.
  PickMergeStreet(m(), st, on, nullptr);
  ASSERT_EQ(st.StreetMerge.Streets.size(), 2u);
  EXPECT_EQ(st.StreetMerge.Streets[1].OrderKey, 102);
  // Places 100 and 102: the gap refuses the chain, nothing is joined.
  const std::int32_t lines = m().LineCount;
  EXPECT_FALSE(MergeStreets(m(), st, "NEW"));
  EXPECT_EQ(f.messages.back(), "指定方法が正しくありません。もう一度やり直してください。");
  EXPECT_EQ(m().LineCount, lines);
  EXPECT_EQ(m().GBWMemberNum[straight], 1);
  EXPECT_EQ(m().GBWMemberNum[on], 1);
  // The selection is emptied on refusal too, so the user starts again from a first pick.
  EXPECT_TRUE(st.StreetMerge.empty());
}

TEST_F(LineOperations, AChainWithAGapTakesTheNewNameButIsNotJoined) {
  // The name typed is the first picked line's before the chain is checked;
  // the gap then refuses the merge and joins nothing.
  const std::int32_t a = Line({{0, 0}, {3, 0}});
  const std::int32_t b = Line({{3, 0}, {6, 0}});
  m().LineNames[a] = "X1";
  m().LineNames[b] = "X2";
  const std::int32_t lines = m().LineCount;
  // The chain is written directly as row, direction and order key, with key 101 left out.
  st.StreetMerge.Streets = {{a, 1, 100}, {b, 1, 102}};
  EXPECT_FALSE(MergeStreets(m(), st, "NEW"));
  EXPECT_EQ(f.messages, (std::vector<std::string>{"指定方法が正しくありません。もう一度やり直してください。"}));
  EXPECT_EQ(m().LineNames[a].str(), "NEW");
  EXPECT_EQ(m().LineNames[b].str(), "X2");
  EXPECT_EQ(m().LineCount, lines);
  EXPECT_EQ(m().GBWMemberNum[a], 1);
  EXPECT_EQ(m().GBWMemberNum[b], 1);
  EXPECT_TRUE(st.StreetMerge.empty());
}

TEST_F(LineOperations, RotationStepsByQuarterTurnsAndAxesFollowTheCandidates) {
  const std::int32_t r = Line({{0, 0}, {3, 4}});
  st.RotNode = 0;
  std::vector<float> turns;
  for (int i = 0; i < 4; ++i) {
    RotateQuarterTurn(m(), st, nullptr);
    turns.push_back(m().Column[0].Rotation);
  }
  // Rotation is held in turns and wraps: 0.75 + 0.25 gives 0.0 and not 1.0.
  EXPECT_EQ(turns, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.0f}));
  // A candidate axis is either the horizontal or a segment packed as 1000000 + row * 1000 +
  // segment. The list holds floats, which are exact for whole numbers up to 16777216, so such
  // codes come back unchanged for the rows used here.
  st.RotRefList = {kHorizontalAxis, static_cast<float>(1000000 + r * 1000 + 0)};
  st.RotRefIdx = 0;
  NextRotationAxis(m(), st, nullptr);
  EXPECT_NEAR(m().Column[0].AxisAngle, LineAngleTurns(0, 0, 3, 4), 1e-6);
  // The second step runs past the last of the two candidates and wraps to the horizontal.
  NextRotationAxis(m(), st, nullptr);
  EXPECT_FLOAT_EQ(m().Column[0].AxisAngle, 0.0f);
  // At the end of an arc the axis is the tangent.
  const std::int32_t a = AddNode(m(), 13, 0), b = AddNode(m(), 10, 3);
  const std::int32_t arc = AddLine(m(), {a, b}, 2, 3.0f, 10.0f, 0.0f);
  st.RotNode = b;
  st.RotRefList = {kHorizontalAxis, static_cast<float>(1000000 + arc * 1000)};
  st.RotRefIdx = 0;
  NextRotationAxis(m(), st, nullptr);
  EXPECT_FLOAT_EQ(m().Column[b].AxisAngle, 0.0f) << "the tangent at the top of the circle is horizontal";
  // Several marked nodes along a straight line take its direction.
  st.RotNode = 9999;
  // With RotNode at 9999 no single node is chosen, and RotRefIdx then carries the row of the line
  // and not a place in the candidate list.
  st.RotRefIdx = r;
  m().Column[0].Status = m().Column[1].Status = -2;
  m().Column[1].Rotation = 0.5f;
  RotateQuarterTurn(m(), st, nullptr);
  // Node 0 stood at 0.0 after its four turns, yet it ends at 0.75: the step is taken from node 1's
  // 0.5, and the marked nodes share the result.
  EXPECT_FLOAT_EQ(m().Column[0].Rotation, 0.75f);
  EXPECT_NEAR(m().Column[1].AxisAngle, LineAngleTurns(0, 0, 3, 4), 1e-6);
}

TEST_F(LineOperations, FaceMarkersSitOnTheChosenFace) {
  auto f1 = Named<TFootingLstRec>("F1");
  f1.SizeX = 2.0f;
  f1.SizeY = 1.0f;
  m().FootingCache = {f1};
  const std::int32_t n = AddNode(m(), 5, 5);
  m().Column[n].Name = "F1";
  m().ViewScale = 0.1f;  // 100 pixels a metre
  m().ViewOriginX = 0;
  m().ViewOriginY = 1000;
  // Expected points are half the footing's size plus a gap of 0.2 from the centre (5, 5). Marker 1
  // sits to the right, at 5 + 2.0 / 2 + 0.2 = 6.2, and marker 2 below, at 5 - 1.0 / 2 - 0.2 = 4.3.
  // After a quarter turn the halves swap, so marker 1 is at 5 + 0.5 + 0.2 = 5.7.
  struct Case {
    float rotation;
    // q picks the place along the side: 1 and 2 are its two corners and 3 its middle.
    std::int32_t marker, q;
    float x, y;
  } cases[] = {
      {0, 1, 1, 6.2f, 5.5f},  {0, 1, 2, 6.2f, 4.5f},  {0, 1, 3, 6.2f, 5.0f},
      {0, 2, 1, 4.0f, 4.3f},  {0, 2, 2, 6.0f, 4.3f},  {0, 2, 3, 5.0f, 4.3f},
      // A quarter turn swaps the sizes across X and Y.
      {0.25f, 1, 1, 5.7f, 6.0f}, {0.25f, 2, 3, 5.0f, 3.8f},
  };
  for (const Case& c : cases) {
    m().Column[n].Rotation = c.rotation;
    // The call takes q before the marker, the reverse of the table's order. Both are 32-bit
    // integers, so a swap would compile.
    const auto mk = PlaceNodeFaceMarkers(m(), n, c.q, c.marker);
    ASSERT_TRUE(mk.has_value());
    EXPECT_EQ(mk->Marker, c.marker);
    EXPECT_EQ(mk->Pixel.X, PlanToScreenX(m(), c.x)) << c.rotation << " " << c.marker << " " << c.q;
    EXPECT_EQ(mk->Pixel.Y, PlanToScreenY(m(), c.y)) << c.rotation << " " << c.marker << " " << c.q;
  }
  // A girder 0.4 wide along X: rule 1 marks its upper face, rule 2 the lower.
  auto g = Named<TGirderLstRec>("G1");
  g.WidthB = 0.4f;
  m().GirderCache[2] = {g};
  const std::int32_t r = Line({{0, 0}, {4, 0}});
  m().GBW[r][0].Name = "G1";
  m().GBW[r][0].GFaceRule = 3;
  m().CurPart = kPartGirders;
  // The segment's own rule stays at 3 throughout, so the marker follows the rule passed in. The
  // offsets are half the width, 0.4 / 2 = 0.2.
  for (auto [q, y] : {std::pair{1, 0.2f}, std::pair{2, -0.2f}, std::pair{3, 0.0f}}) {
    const TFaceMarker mk = PlaceMemberFaceMarker(m(), r, 0, q);
    // The middle of the girder is at 2.0 m, which is 200 pixels at 100 a metre.
    EXPECT_EQ(mk.Pixel.X, 200);
    EXPECT_EQ(mk.Pixel.Y, PlanToScreenY(m(), y)) << q;
  }
  // On an arc the marker moves along the radius through the mid point.
  const std::int32_t a = AddNode(m(), 13, 0), b = AddNode(m(), 7, 0);
  const std::int32_t arc = AddLine(m(), {a, b}, 2, 3.0f, 10.0f, 0.0f);
  m().GBW[arc][0].Name = "G1";
  // The mid point is set by hand to the top of the circle; rule 1 then moves outward by half the
  // width, from 3.0 to 3.2.
  m().GBW[arc][0].ArcMidX = 10.0f;
  m().GBW[arc][0].ArcMidY = 3.0f;
  const TFaceMarker mk = PlaceMemberFaceMarker(m(), arc, 0, 1);
  EXPECT_EQ(mk.Pixel.Y, PlanToScreenY(m(), 3.2f));
  // The 面ｾｯﾄ button steps the rule and places the marker.
  st.FaceRow = r;
  st.FaceSeg = 0;
  st.FaceChoice1 = 3;
  ASSERT_TRUE(CycleFaceChoice1(m(), st).has_value());
  // The choice runs 1, 2, 3 and returns to 1.
  EXPECT_EQ(st.FaceChoice1, 1);
}

TEST_F(LineOperations, SlantHeightsRunBetweenAnchorsAndSetTheGirderTops) {
  // A picked line 0-2-4-6 m meeting picked cross lines at both ends.
  const std::int32_t r = Line({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
  // Nodes 0 and 3 are the ends of the first line, so the cross lines share those nodes and do not
  // merely lie on the same spot.
  const std::int32_t c1 = AddLine(m(), {0, AddNode(m(), 0, 3)});
  const std::int32_t c2 = AddLine(m(), {3, AddNode(m(), 6, 3)});
  for (std::int32_t row : {r, c1, c2}) m().GBW[row][0].Status = -100;
  MarkSlantNodes(m(), nullptr);
  // Here 10004 marks the anchors, where picked lines meet, and 10002 a node between them whose
  // height is to be worked out.
  EXPECT_EQ(m().Column[0].Status, 10004);
  EXPECT_EQ(m().Column[1].Status, 10002);
  EXPECT_EQ(m().Column[3].Status, 10004);
  m().Column[0].BottomLevel = 3.0f;
  m().Column[3].BottomLevel = 4.0f;
  ApplySlantHeights(m());
  // Heights go by distance between the anchors: node 1 is 2 m along 6 m, so it gets 3 + (4 - 3) *
  // 2 / 6, about 3.333.
  EXPECT_NEAR(m().Column[1].BottomLevel, 3.0f + 1.0f / 3, 1e-5);
  EXPECT_NEAR(m().Column[2].BottomLevel, 3.0f + 2.0f / 3, 1e-5);
  EXPECT_EQ(m().Column[1].Status, 20000);
  EXPECT_NEAR(m().GBW[r][0].TopLevelSt, 0.0f, 1e-6);
  EXPECT_NEAR(m().GBW[r][1].TopLevelSt, 1.0f / 3, 1e-5);
  EXPECT_NEAR(m().GBW[r][2].TopLevelEd, 1.0f, 1e-5);
  // Girders that were given tops go from -100 to -101, and interpolated nodes to 20000.
  EXPECT_EQ(m().GBW[r][1].Status, -101);
  // The cross lines' far ends are no anchors: their girders keep their tops.
  EXPECT_FLOAT_EQ(m().GBW[c1][0].TopLevelEd, 9999.0f);
}

TEST_F(LineOperations, AnAnchorWithoutHeightStandsAtTheStoryHeight) {
  const std::int32_t r = Line({{0, 0}, {3, 0}});
  AddLine(m(), {0, AddNode(m(), 0, 3)});
  AddLine(m(), {1, AddNode(m(), 3, 3)});
  for (std::int32_t row = 0; row < 3; ++row) m().GBW[row][0].Status = -100;
  MarkSlantNodes(m(), nullptr);
  ApplySlantHeights(m());
  // No BottomLevel was given, so both anchors count as 3.0, the story height, and the tops come
  // out as 0.
  EXPECT_FLOAT_EQ(m().GBW[r][0].TopLevelSt, 0.0f);
  EXPECT_FLOAT_EQ(m().GBW[r][0].TopLevelEd, 0.0f);
  // Anchors on one spot: no division by zero, the start anchor's height.
  const std::int32_t a = AddNode(m(), 10, 0), b = AddNode(m(), 11, 0), c = AddNode(m(), 10, 0);
  const std::int32_t loop = AddLine(m(), {a, b, c});
  // The marks are written by hand, without MarkSlantNodes. 10003 serves as an anchor just as 10004
  // does above.
  m().Column[a].Status = m().Column[c].Status = 10003;
  m().Column[b].Status = 10002;
  m().Column[a].BottomLevel = 3.5f;
  m().Column[c].BottomLevel = 4.5f;
  m().GBW[loop][0].Status = -100;
  ApplySlantHeights(m());
  EXPECT_FLOAT_EQ(m().Column[b].BottomLevel, 3.5f);
}

TEST_F(LineOperations, NamesConvertBetweenTheFoundationAndUpperFloors) {
  const std::int32_t r = Line({{0, 0}, {3, 0}, {6, 0}, {9, 0}});
  // These cover a name that already has the prefix, one that gains it, and one that outgrows the
  // field: "FG12345" has 7 characters and is cut to "FG1234".
  const char* girders[] = {"FG1", "G1", "G12345"};
  for (int s = 0; s < 3; ++s) m().GBW[r][s].Name = girders[s];
  m().Column[0].Name = "C1";
  m().Column[1].Name = "c2";
  m().Column[2].Name = "DummyN";
  m().Column[0].GLLevel = 0.3f;
  m().SlabCount = 2;
  m().SlabRegion[0].Name = "S1";
  m().SlabRegion[1].Name = "DS2";
  ToFoundationFloorNames(m());
  EXPECT_EQ(m().GBW[r][0].Name.str(), "FG1");
  EXPECT_EQ(m().GBW[r][1].Name.str(), "FG1");
  EXPECT_EQ(m().GBW[r][2].Name.str(), "FG1234");
  // The leading letter is exchanged and its case kept, so "c2" becomes "f2"; the dummy node's name
  // is emptied.
  EXPECT_EQ(m().Column[0].Name.str(), "F1");
  EXPECT_EQ(m().Column[1].Name.str(), "f2");
  EXPECT_EQ(m().Column[2].Name.str(), "");
  EXPECT_FLOAT_EQ(m().Column[0].GLLevel, 9999.0f);
  EXPECT_EQ(m().SlabRegion[0].Name.str(), "DS1");
  EXPECT_EQ(m().SlabRegion[0].BelowCode, 10);
  EXPECT_EQ(m().SlabRegion[1].Name.str(), "DS2");

  m().Column[0].BottomLevel = m().Column[0].GLLevel = 1.0f;
  m().RubbleHeight[0] = 0.2f;
  m().GBW[r][0].TopLevelSt = 0.1f;
  m().RPlateCount = 1;
  m().RPlateRegion[0].Name = "FS1";
  ToUpperFloorNames(m());
  EXPECT_EQ(m().GBW[r][0].Name.str(), "G1");
  // 9999 stands for a level that is not set. Levels belong to the floor they were entered on, so
  // the conversion clears them along with the names.
  EXPECT_FLOAT_EQ(m().GBW[r][0].TopLevelSt, 9999.0f);
  EXPECT_EQ(m().Column[0].Name.str(), "C1");
  EXPECT_FLOAT_EQ(m().Column[0].BottomLevel, 9999.0f);
  EXPECT_FLOAT_EQ(m().Column[0].GLLevel, 9999.0f);
  EXPECT_FLOAT_EQ(m().RubbleHeight[0], 9999.0f);
  EXPECT_EQ(m().SlabRegion[0].Name.str(), "S1");
  // A mat slab has no counterpart on an upper floor, so its name is emptied, whereas "DS1" just
  // loses its "D".
  EXPECT_EQ(m().RPlateRegion[0].Name.str(), "");
  EXPECT_EQ(m().RPlateCount, 0);
  // Stale regions convert none, and the mat-slab count still becomes 0.
  m().SlabCount = 2 - 10000;
  // Stale counts are shifted by 10000, here 1 - 10000 = -9999. Setting the count to 0 therefore
  // also removes the stale mark, while the region's name stays in its slot.
  m().RPlateCount = 1 - 10000;
  m().RPlateRegion[0].Name = "FS1";
  m().SlabRegion[1].Name = "DS2";
  ToUpperFloorNames(m());
  EXPECT_EQ(m().SlabRegion[1].Name.str(), "DS2");
  EXPECT_EQ(m().RPlateRegion[0].Name.str(), "FS1");
  EXPECT_EQ(m().RPlateCount, 0);
}

}  // namespace
}  // namespace vorn::test
