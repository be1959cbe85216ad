// Adding plan lines: the arc from two nodes and a rise, and new lines that
// cross existing ones (new nodes, split crossed lines, the new line cut at
// its crossings, ordered by distance or by angle along a new arc).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/program_tables.h"
#include "plan/editor/plan_line_adding.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// Each test lays out its floor from nothing; nodes and lines are numbered from 0 in the order they
// are added, and several expectations use those numbers directly.
class LineAdding : public ::testing::Test {
 protected:
  void SetUp() override { SetFloors(3, 0, 2); }
  TFszModel& m() { return f.m(); }
  // Adds a new node for each point, even where one exists, and joins them to a line; returns its
  // row. Lines that are to share a node go through AddLine.
  std::int32_t Line(std::vector<std::pair<float, float>> points) {
    std::vector<std::int32_t> nodes;
    for (auto [x, y] : points) nodes.push_back(AddNode(m(), x, y));
    return AddLine(m(), nodes);
  }
  PlanFixture f;
  TPlanEditorState st;
};

// The chord is 8 long, so half of it is 4: rise 2 gives a radius of (16 + 4) / 4 = 5 with the
// centre 3 behind the chord, and rise 4 a half circle of radius 4 centred on it.
TEST_F(LineAdding, TheArcOfTwoNodesAndARiseBulgesToItsSide) {
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 0, 8);
  struct Case {
    float rise;
    std::int32_t side;
    float r, cx, cy, mx, my;
    std::int32_t start, end;  // anchor after the call
  } cases[] = {
      {2, 1, 5, -3, 4, 2, 4, 0, 1},
      {2, -1, 5, 3, 4, -2, 4, 1, 0},
      {4, 1, 4, 0, 4, 4, 4, 0, 1},
      // The half circle flipped: the stored mid point mirrored.
      {4, -1, 4, 0, 4, -4, 4, 1, 0},
  };
  // The nodes as picked: the first click and the release.
  st.ArcStartNode = a;
  st.ArcEndNode = b;
  for (const Case& c : cases) {
    // Set again for each case, as a flip in the case before has exchanged them.
    m().AnchorNode = a;
    m().EndNode = b;
    st.ArcSide = c.side;
    ASSERT_TRUE(PlanArc_Center(m(), st, c.rise, nullptr)) << c.rise << " " << c.side;
    // The preview sits in the row after the last line, which the line count does not take in yet;
    // with no lines here that is row 0.
    const TFszGBWRec& g = m().GBW[m().GBWGroupnumber][0];
    EXPECT_EQ(m().AnchorNode, c.start);
    EXPECT_NEAR(g.ArcRadius, c.r, 1e-4);
    EXPECT_NEAR(g.ArcCentreX, c.cx, 1e-4);
    EXPECT_NEAR(g.ArcCentreY, c.cy, 1e-4);
    EXPECT_NEAR(g.ArcMidX, c.mx, 1e-4) << c.rise << " " << c.side;
    EXPECT_NEAR(g.ArcMidY, c.my, 1e-4);
    EXPECT_EQ(g.Kind, 2);
    // A flip exchanges the anchor and end only: the member's ends stay as picked.
    EXPECT_EQ(g.StColumn, a) << c.rise << " " << c.side;
    EXPECT_EQ(g.EdColumn, b);
    EXPECT_EQ(g.StColumnW, a);
    EXPECT_EQ(g.EdColumnW, b);
    EXPECT_EQ(st.ArcPending, 1);
    // Counter-clockwise from start through the mid point to the end.
    const float sx = g.ArcCentreX + g.ArcRadius;
    auto turn = [&](std::int32_t n) {
      return ArcAngleRatio(sx, g.ArcCentreY, g.ArcCentreX, g.ArcCentreY, m().Column[n].X, m().Column[n].Y, g.ArcRadius);
    };
    const float tq = ArcAngleRatio(sx, g.ArcCentreY, g.ArcCentreX, g.ArcCentreY, g.ArcMidX, g.ArcMidY, g.ArcRadius);
    float ts = turn(g.ArcStNode), te = turn(g.ArcEdNode), tm = tq;
    // Angles are fractions of a full turn, so one that has passed the zero direction gets 1 added.
    // In the first case the start is at about 0.852, the mid point at 1 and the end at 0.148 + 1 =
    // 1.148.
    if (te < ts) te += 1;
    if (tm < ts) tm += 1;
    EXPECT_LT(ts, tm);
    EXPECT_LT(tm, te);
  }
}

TEST_F(LineAdding, NoCentreMeansNoPreviewAndNothingToAdd) {
  m().AnchorNode = AddNode(m(), 0, 0);
  m().EndNode = AddNode(m(), 3, 2);
  // With no lines on the floor, row 0 is where the preview would be written.
  const TFszGBWRec before = m().GBW[0][0];
  st.ArcPending = 1;
  EXPECT_FALSE(PlanArc_Center(m(), st, 0.0f, nullptr));
  EXPECT_EQ(f.messages, (std::vector<std::string>{"中心点を求められません"}));
  EXPECT_EQ(st.ArcPending, 0);
  EXPECT_EQ(std::memcmp(&before, &m().GBW[0][0], sizeof before), 0);
}

TEST_F(LineAdding, AStraightLineAcrossAnotherMakesANodeAndSplitsBoth) {
  const std::int32_t v = Line({{4, -3}, {4, 3}});
  m().GBW[v][0].Name = "G1";
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 10, 0);
  m().AnchorNode = a;
  m().EndNode = b;
  m().SlabCount = 3 - 10000;
  // False takes the straight line from anchor to end; with true the arc comes from the preview
  // row.
  ASSERT_TRUE(PlanLine_Add(m(), false));
  const std::int32_t n = m().ColumnCount - 1;
  EXPECT_FLOAT_EQ(m().Column[n].X, 4.0f);
  EXPECT_FLOAT_EQ(m().Column[n].Y, 0.0f);
  EXPECT_FLOAT_EQ(m().Column[n].BottomLevel, 9999.0f);
  // The crossed line: one member over two segments, "C" at the new node.
  ASSERT_EQ(m().GBWMemberNum[v], 2);
  // Inside a run that stays one member, the new node 4 is stored less 10000, as -9996; the Line
  // table and the new line's own members hold the plain index.
  EXPECT_EQ(m().GBW[v][0].EdColumn, n - 10000);
  EXPECT_EQ(m().GBW[v][1].StColumn, n - 10000);
  EXPECT_EQ(m().GBW[v][0].EndCodeEd.str(), "C");
  EXPECT_EQ(m().GBW[v][1].EndCodeSt.str(), "C");
  EXPECT_EQ(m().GBW[v][1].Name.str(), "G1");
  EXPECT_EQ(m().Line[v][0].EdColumn, n);
  EXPECT_EQ(m().Line[v][1].StColumn, n);
  // The new line: two members, A ... C and C ... A.
  const std::int32_t l = m().GBWGroupnumber - 1;
  ASSERT_EQ(m().GBWMemberNum[l], 2);
  EXPECT_EQ(m().LineCount, m().GBWGroupnumber);
  EXPECT_EQ((std::vector<std::int32_t>{m().GBW[l][0].StColumn, m().GBW[l][0].EdColumn, m().GBW[l][1].EdColumn}),
            (std::vector<std::int32_t>{a, n, b}));
  EXPECT_EQ(m().GBW[l][0].EndCodeSt.str() + m().GBW[l][0].EndCodeEd.str() + m().GBW[l][1].EndCodeSt.str() +
                m().GBW[l][1].EndCodeEd.str(),
            "ACCA");
  EXPECT_FLOAT_EQ(m().GBW[l][1].TopLevelSt, 9999.0f);
  EXPECT_EQ(m().GBW[l][0].GFaceRule, 3);
  EXPECT_EQ(m().SlabSR[l][0].Value, 1) << "slab regions are stale";
  EXPECT_EQ(m().RPlateSR[l][0].Value, 0);
}

// The new line passes 0.00024 above node 1 at (4, 0), near enough to count as meeting it. Three
// segments end there, yet it must give one crossing.
TEST_F(LineAdding, ACrossingAtANodeUsesItOnce) {
  Line({{4, -3}, {4, 0}, {4, 3}});
  AddLine(m(), {AddNode(m(), 2, -2), 1});  // ends at the same node
  const std::int32_t nodes = m().ColumnCount;
  const std::int32_t a = AddNode(m(), 0, 0.0004f), b = AddNode(m(), 10, 0);
  m().AnchorNode = a;
  m().EndNode = b;
  ASSERT_TRUE(PlanLine_Add(m(), false));
  EXPECT_EQ(m().ColumnCount, nodes + 2) << "no new node";
  const std::int32_t l = m().GBWGroupnumber - 1;
  ASSERT_EQ(m().GBWMemberNum[l], 2);
  EXPECT_EQ(m().GBW[l][0].EdColumn, 1);
  // Row 0 already has a joint at that node, so nothing is split.
  EXPECT_EQ(m().GBWMemberNum[0], 2);
}

// The arc is the upper half circle about (5, 0), and the line at Y 2 cuts it at X 5 minus and plus
// the root of 5, about 2.764 and 7.236. The line meets the left one first, the arc the right one.
TEST_F(LineAdding, AnArcLineCrossedTwiceSplitsIntoThreeArcs) {
  const std::int32_t s = AddNode(m(), 8, 0), e = AddNode(m(), 2, 0);
  const std::int32_t arc = AddLine(m(), {s, e}, 2, 3.0f, 5.0f, 0.0f);
  const std::int32_t a = AddNode(m(), 0, 2), b = AddNode(m(), 10, 2);
  m().AnchorNode = a;
  m().EndNode = b;
  ASSERT_TRUE(PlanLine_Add(m(), false));
  const std::int32_t l = m().GBWGroupnumber - 1;
  ASSERT_EQ(m().GBWMemberNum[l], 3);
  const std::int32_t n1 = m().GBW[l][0].EdColumn, n2 = m().GBW[l][1].EdColumn;
  EXPECT_NEAR(m().Column[n1].X, 5 - std::sqrt(5.0f), 1e-3) << "nearer the first end first";
  EXPECT_NEAR(m().Column[n2].X, 5 + std::sqrt(5.0f), 1e-3);
  ASSERT_EQ(m().GBWMemberNum[arc], 3);
  // Counter-clockwise from (8, 0): the right crossing first.
  EXPECT_EQ(DecodeNode(m().GBW[arc][0].ArcEdNode), n2);
  EXPECT_EQ(DecodeNode(m().GBW[arc][1].ArcEdNode), n1);
  for (int k = 0; k < 3; ++k) {
    const TFszGBWRec& g = m().GBW[arc][k];
    EXPECT_EQ(g.Kind, 2);
    EXPECT_NEAR(std::hypot(g.ArcMidX - 5.0f, g.ArcMidY), 3.0f, 1e-3) << k;
    EXPECT_GT(g.ArcRise, 0.0f);
  }
  // The middle part lies evenly about X 5, so its mid point is the top of the circle.
  EXPECT_NEAR(m().GBW[arc][1].ArcMidX, 5.0f, 1e-3);
  EXPECT_NEAR(m().GBW[arc][1].ArcMidY, 3.0f, 1e-3);
}

// The arc runs counter-clockwise from 0 to 270 degrees. Ordered by distance from the start the two
// crossings would change places, and the parts would not follow the arc.
TEST_F(LineAdding, ANewArcOrdersItsCrossingsByAngle) {
  Line({{1, 1.5f}, {3, 1.5f}});         // crossed at 150 degrees, 5.8 m from the start
  Line({{4.48f, -4}, {4.48f, -2.5f}});  // crossed at 260 degrees, 4.6 m from the start
  const std::int32_t s = AddNode(m(), 8, 0), e = AddNode(m(), 5, -3);
  TFszGBWRec& p = m().GBW[m().GBWGroupnumber][0];
  p = TFszGBWRec{};
  p.Kind = 2;
  p.ArcStNode = s;
  p.ArcEdNode = e;
  p.ArcRadius = 3;
  p.ArcCentreX = 5;
  p.ArcCentreY = 0;
  ASSERT_TRUE(PlanLine_Add(m(), true));
  const std::int32_t l = m().GBWGroupnumber - 1;
  ASSERT_EQ(m().GBWMemberNum[l], 3);
  const std::int32_t n1 = m().GBW[l][0].ArcEdNode, n2 = m().GBW[l][1].ArcEdNode;
  EXPECT_NEAR(m().Column[n1].Y, 1.5f, 1e-3);
  EXPECT_NEAR(m().Column[n2].X, 4.48f, 1e-3);
  EXPECT_EQ(m().GBW[l][2].ArcEdNode, e);
  EXPECT_EQ(m().Line[l][0].Kind, 2);
  EXPECT_NEAR(std::hypot(m().Line[l][1].MidX - 5.0f, m().Line[l][1].MidY), 3.0f, 1e-3);
}

TEST_F(LineAdding, ARevivedStretchIsReplacedWholeByTheLineCutAtItsCrossings) {
  // Row 0: two segments the line check brought back, (0,0)-(5,0.5)-(10,0),
  // with a later segment and its opening.
  const std::int32_t r = Line({{0, 0}, {5, 0.5f}, {10, 0}, {12, 0}});
  TFixAllRec o{};
  o.Row = r;
  o.Seg = 2;
  m().FixAllList = {o};
  m().GBW[r][2].Name = "G3";
  Line({{4, -3}, {4, 3}});
  m().AnchorNode = 0;
  m().EndNode = 2;
  // Names the stretch to replace: from segment 0 of row r, up to the end node 2.
  m().RevRow = r;
  m().RevSeg = 0;
  const std::int32_t rows = m().GBWGroupnumber;
  ASSERT_TRUE(PlanLine_Add(m(), false));
  EXPECT_EQ(m().GBWGroupnumber, rows) << "no new line";
  const std::int32_t n = m().ColumnCount - 1;
  ASSERT_EQ(m().GBWMemberNum[r], 3);
  EXPECT_EQ((std::vector<std::int32_t>{m().Line[r][0].StColumn, m().Line[r][0].EdColumn, m().Line[r][1].EdColumn}),
            (std::vector<std::int32_t>{0, n, 2}));
  EXPECT_EQ(m().GBW[r][2].Name.str(), "G3");
  // Two segments went and two came, so the opening's segment number stays 2.
  EXPECT_EQ(m().FixAllList[0].Seg, 2);
}

TEST_F(LineAdding, ACapacityRefusalChangesNothing) {
  const std::int32_t v = Line({{4, -3}, {4, 3}});
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 10, 0);
  m().AnchorNode = a;
  m().EndNode = b;
  // Only the counts are raised; the one node the crossing needs is then one too many.
  m().ColumnCount = m().PointCount = kFszNodeCapacity;  // the table is full
  // Takes in row 0, the line that would be split, and row 1, where the new line would go.
  const std::vector<char> before(reinterpret_cast<const char*>(m().GBW[0]),
                                 reinterpret_cast<const char*>(m().GBW[0] + 2 * kFszSegmentCapacity));
  EXPECT_FALSE(PlanLine_Add(m(), false));
  EXPECT_EQ(f.messages, (std::vector<std::string>{"交点の数が上限（10001）を超えるため、これ以上追加できません。"}));
  EXPECT_EQ(std::memcmp(before.data(), m().GBW[0], before.size()), 0);
  EXPECT_EQ(m().GBWGroupnumber, 1);
  EXPECT_EQ(m().GBWMemberNum[v], 1);
}

}  // namespace
}  // namespace vorn::test
