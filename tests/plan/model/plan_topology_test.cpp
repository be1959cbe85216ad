// Directions, point removal, segment deletion and line compaction.
#include <gtest/gtest.h>

#include <cmath>

#include "grid/plane_geometry.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_topology.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// Checks the direction helpers and the edits that change a plan's nodes and lines. The first test
// compares angles in turns; the others share a fixture model of 16 nodes and 5 lines, held in the
// parallel tables Line and GBW. Edits take two steps: a Status mark is set on a node or segment,
// then one call carries out the marked edits. The tests verify that counts, node numbers, flags
// and openings still agree afterwards.
TEST(Directions, LineAndTangentTurns) {
  struct Case {
    float x1, y1, x2, y2, turns;
  };
  // A line and its reverse have the same direction: (0,0) to (-2,0) gives 0 rather than 0.5, and
  // (1,1) to (0,0) gives the same 0.125 as (0,0) to (1,1).
  const Case lines[] = {{0, 0, 0, 3, 0.25f}, {0, 0, -2, 0, 0.0f}, {0, 0, 1, 1, 0.125f}, {0, 0, 1, -1, -0.125f},
                        {1, 1, 0, 0, 0.125f}};
  for (const Case& c : lines) EXPECT_FLOAT_EQ(LineAngleTurns(c.x1, c.y1, c.x2, c.y2), c.turns);
  // Tangent: perpendicular to the radius through P.
  const Case tangents[] = {{0, 0, 0, 2, 0.0f}, {0, 0, 2, 0, 0.25f}, {0, 0, 1, 1, -0.125f}};
  for (const Case& c : tangents) EXPECT_FLOAT_EQ(ArcTangentTurns(c.x1, c.y1, c.x2, c.y2), c.turns);
}

// Nodes: 0 (0,0), 1 (1,0), 2 (2,0), 3 (3,0), 4 (4,0) on line 0; 5 (1,1) ends
// line 1 (1-5); 6..8 a mirrored bend on line 2; 9 isolated; 10..12 straight
// then arc on line 3; 13..15 two arcs on line 4.
class Topology : public ::testing::Test {
 protected:
  void SetUp() override {
    TFszModel& m = f.m();
    for (float x : {0.f, 1.f, 2.f, 3.f, 4.f}) AddNode(m, x, 0);
    AddNode(m, 1, 1);
    const float rise = std::tan(0.2f * 3.14159265f);  // +0.1 and -0.1 turns
    AddNode(m, 5, 0);
    AddNode(m, 6, rise);
    AddNode(m, 7, 0);
    AddNode(m, 9, 9);
    AddNode(m, 0, 5);
    AddNode(m, 1, 5);
    AddNode(m, 2, 5);
    AddNode(m, 10, 0);
    AddNode(m, 11, 1);
    AddNode(m, 10, 2);
    AddLine(m, {0, 1, 2, 3, 4});
    AddLine(m, {1, 5});
    AddLine(m, {6, 7, 8});
    AddLine(m, {10, 11});
    m.Line[3][1] = m.Line[3][0];  // second segment of line 3: an arc 11-12
    AddLine(m, {11, 12}, 2, 1.0f, 1.5f, 5.0f);
    m.Line[3][1] = m.Line[4][0];
    m.GBW[3][1] = m.GBW[4][0];
    m.LineSegCount[3] = m.GBWMemberNum[3] = 2;
    m.LineCount = m.GBWGroupnumber = 4;
    AddLine(m, {13, 14, 15}, 2, 1.0f, 10.0f, 1.0f);
  }
  // Runs the check on one node and returns its mark: -99 for removable, 0 for refused. The
  // messages are cleared first so that each case sees only its own.
  std::int32_t Judge(std::int32_t node) {
    f.m().SelNode = node;
    f.messages.clear();
    CheckPointRemovable(f.m());
    return f.m().Column[node].Status;
  }
  PlanFixture f;
};

TEST_F(Topology, PointRemovalCheck) {
  struct Case {
    const char* what;
    std::int32_t node;
    bool removable;
  };
  // The bend at node 7 passes although it is not straight: +0.1 and -0.1 turns count as matching.
  // Node 11 is refused although just two segments meet there, one straight and one an arc.
  const Case cases[] = {{"node 0", 0, false},           {"crossing of three segments", 1, false},
                        {"between collinear segments", 2, true}, {"end of a single line", 5, false},
                        {"mirrored directions", 7, true},      {"isolated point", 9, true},
                        {"straight next to arc", 11, false},    {"between two arcs", 14, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(c.node), c.removable ? -99 : 0) << c.what;
    const std::vector<std::string> expected =
        c.removable ? std::vector<std::string>{}
                    : std::vector<std::string>{"指定不可！軸交点、単独線の終点、複数線の交点、関係線間の角度など"};
    EXPECT_EQ(f.messages, expected) << c.what;
  }
}

TEST_F(Topology, RemovingAPointJoinsItsSegmentsAndRenumbers) {
  TFszModel& m = f.m();
  m.GBW[0][1].Name = "G1";
  m.GBW[0][1].TopLevelSt = 0.5f;
  m.GBW[0][2].Name = "G2";
  m.GBW[0][3].WName = "W4";
  m.SlabSRDetail[0][3].OuterEnd = 1;
  m.RPlateSR[0][3].RegionExcludeFlag = 1;
  m.RubbleHeight[3] = 1.5f;
  m.NodeIron[3].Bar1 = 7;
  JoinRun(m, 2, 0, 1);  // girder run through node 7
  TFixAllRec o1{}, o2{}, o3{};
  o1.Row = 0, o1.Seg = 1, o2.Row = 0, o2.Seg = 2, o3.Row = 0, o3.Seg = 3;
  o1.Name = "ON1", o2.Name = "ON2", o3.Name = "ON3";
  m.FixAllList = {o1, o2, o3};

  // The mark is set by hand, without CheckPointRemovable, so this test covers the removal alone.
  m.Column[2].Status = -99;
  RemoveMarkedPoints(m);

  EXPECT_EQ(m.ColumnCount, 15);
  EXPECT_EQ(m.PointCount, 15);
  ASSERT_EQ(m.GBWMemberNum[0], 3);
  EXPECT_EQ(m.LineSegCount[0], 3);
  // Segment 1 now runs from node 1 to old node 3 (now 2), with its own values.
  EXPECT_EQ(m.Line[0][1].StColumn, 1);
  EXPECT_EQ(m.Line[0][1].EdColumn, 2);
  EXPECT_EQ(m.GBW[0][1].EdColumn, 2);
  EXPECT_EQ(m.GBW[0][1].Name.str(), "G1");
  EXPECT_EQ(m.GBW[0][1].TopLevelSt, 0.5f);
  // Old node 3 is still an inner node of the line, so the joined end carries C; an end facing a
  // deleted segment gets A, as the deletion test shows.
  EXPECT_EQ(m.GBW[0][1].EndCodeEd.str(), "C");
  // The old last segment moved down one slot with its wall, flags and opening.
  EXPECT_EQ(m.GBW[0][2].WName.str(), "W4");
  EXPECT_EQ(m.Line[0][2].StColumn, 2);
  EXPECT_EQ(m.Line[0][2].EdColumn, 3);
  EXPECT_EQ(m.SlabSRDetail[0][2].OuterEnd, 1);
  EXPECT_EQ(m.RPlateSR[0][2].RegionExcludeFlag, 1);
  EXPECT_EQ(m.SlabSRDetail[0][3].OuterEnd, 0);
  ASSERT_EQ(m.FixAllList.size(), 2u) << "the opening of the dropped segment goes";
  EXPECT_EQ(m.FixAllList[0].Name.str(), "ON1");
  EXPECT_EQ(m.FixAllList[0].Seg, 1);
  EXPECT_EQ(m.FixAllList[1].Name.str(), "ON3");
  EXPECT_EQ(m.FixAllList[1].Seg, 2);
  EXPECT_EQ(m.FixAllList[1].Mark, 0);
  // Node data follows the renumbering.
  EXPECT_EQ(m.RubbleHeight[2], 1.5f);
  EXPECT_EQ(m.NodeIron[2].Bar1, 7);
  EXPECT_EQ(m.Column[2].X, 3.0f);
  // Every reference above the removed node is one lower, encoded ones too.
  EXPECT_EQ(m.Line[1][0].EdColumn, 4);
  EXPECT_EQ(m.GBW[1][0].EdColumnW, 4);
  EXPECT_EQ(m.GBW[2][0].StColumn, 5);
  // Inside a joined run a node is stored as its number minus 10000, so node 7, held as -9993, must
  // become -9994. A plain test for numbers above 2 would pass over the negative value.
  EXPECT_EQ(m.GBW[2][0].EdColumn, 6 - 10000);
  EXPECT_EQ(m.GBW[2][1].StColumnW, 6 - 10000);
  EXPECT_EQ(m.GBW[4][1].ArcEdNode, 14);
  EXPECT_EQ(m.Line[4][1].ArcEd, 14);
}

TEST_F(Topology, RemovingAPointBetweenArcsRecomputesTheMidPoint) {
  TFszModel& m = f.m();
  m.Column[14].Status = -99;
  RemoveMarkedPoints(m);
  // One arc from (10,0) to (10,2) around (10,1): the mid point lies at (11,1).
  ASSERT_EQ(m.GBWMemberNum[4], 1);
  EXPECT_EQ(m.GBW[4][0].EdColumn, 14);
  // The mid point cannot be taken over from either half: the first quarter arc has its own near
  // (10.707, 0.293). The rise of 1 is the distance from the chord's middle (10,1) to (11,1).
  EXPECT_NEAR(m.GBW[4][0].ArcMidX, 11.0f, 1e-5);
  EXPECT_NEAR(m.GBW[4][0].ArcMidY, 1.0f, 1e-5);
  EXPECT_NEAR(m.GBW[4][0].ArcRise, 1.0f, 1e-5);
  EXPECT_NEAR(m.Line[4][0].MidX, 11.0f, 1e-5);
}

TEST_F(Topology, DeletingSegmentsAndWholeLines) {
  TFszModel& m = f.m();
  m.GBW[0][2].Name = "G1";
  m.GBW[0][2].Status = kSegmentChosen;
  m.GBW[1][0].Status = kSegmentChosen;  // the whole of line 1
  m.LineNames[2] = "Y3";
  m.SlabSR[2][1] = TFszSRRec{4, 1};
  m.RPlateSRDetail[2][1].OuterEnd = 1;
  TFixAllRec a{}, b{}, c{};
  a.Row = 0, a.Seg = 2, b.Row = 1, b.Seg = 0, c.Row = 2, c.Seg = 1;
  c.Name = "KEEP";
  m.FixAllList = {a, b, c};
  DeleteMarkedSegments(m);

  EXPECT_EQ(m.GBW[0][2].Kind, -1);
  EXPECT_EQ(m.Line[0][2].Kind, -1);
  EXPECT_TRUE(m.GBW[0][2].Name.empty());
  EXPECT_EQ(m.GBW[0][1].EndCodeEd.str(), "A");
  EXPECT_EQ(m.GBW[0][3].EndCodeSt.str(), "A");
  EXPECT_EQ(m.GBWMemberNum[0], 4) << "a deleted segment keeps its slot";
  // Line 1 is gone; the lines behind it moved down with names, flags, openings.
  EXPECT_EQ(m.LineCount, 4);
  EXPECT_EQ(m.GBWGroupnumber, 4);
  EXPECT_EQ(m.LineNames[1].str(), "Y3");
  EXPECT_EQ(m.Line[1][0].StColumn, 6);
  EXPECT_EQ(m.SlabSR[1][1].RegionExcludeFlag, 1);
  // The move carries the exclude flag but not the number stored beside it: 4 was set above, 0 is
  // expected.
  EXPECT_EQ(m.SlabSR[1][1].Value, 0);
  EXPECT_EQ(m.RPlateSRDetail[1][1].OuterEnd, 1);
  EXPECT_TRUE(m.LineNames[4].empty());
  EXPECT_EQ(m.GBWMemberNum[4], 0);
  EXPECT_EQ(m.SlabSR[2][1].RegionExcludeFlag, 0) << "old slot cleared";
  // The openings on the deleted segment and on the removed line go with them; the third follows
  // its line from row 2 to row 1.
  ASSERT_EQ(m.FixAllList.size(), 1u);
  EXPECT_EQ(m.FixAllList[0].Name.str(), "KEEP");
  EXPECT_EQ(m.FixAllList[0].Row, 1);
}

}  // namespace
}  // namespace vorn::test
