// Outlines of the footings, columns and pedestals on the nodes, as the
// placement of girders and walls cuts them.

#include <string>

#include "calc/members/girder/geometry/node_support_outline.h"
#include "../girder_fixture.h"

namespace vorn::test {
namespace {

// Checks the twelve-point outline a column, footing or pedestal makes in plan around its node. A
// test changes the project, then calls Load(), which writes it out and builds a new workspace, so
// ws->CalcFloor has to be set after Load(). NodeSupportOutline takes a section name, floor and
// node and leaves points, shape and offset in LineWork(), where the next call replaces them.
// NodeSection_Lookup is called directly where just the section's sizes and cuts matter. Expected
// points follow by hand from 0.6 m columns and 2.0 m footings.
class NodeOutlineTest : public GirderTest {
 protected:
  // Adds node 3 of floor 2 at (10, 5) carrying `name`, centred.
  TFszColumnRec& AddNodeAt(const std::string& name) {
    TFszColumnRec& n = project->AddNode(2, name, 10.0f, 5.0f);
    n.FaceRuleX = n.FaceRuleY = 3;
    // The reference lets a test alter rules, set-back or rotation; changes must come before Load()
    // to reach the calculation.
    return n;
  }
  void ExpectPoint(int i, float x, float y) {
    EXPECT_NEAR(LineWork().SupportOutlineX[i], x, 1e-5) << "point " << i;
    EXPECT_NEAR(LineWork().SupportOutlineY[i], y, 1e-5) << "point " << i;
  }
};

TEST_F(NodeOutlineTest, SquareColumnCentredOnItsNode) {
  AddNodeAt("C1");
  Load();
  ws->CalcFloor = 2;
  NodeSupportOutline("C1", 2, 3);
  ExpectPoint(0, 9.7f, 4.7f);
  ExpectPoint(1, 10.3f, 4.7f);
  ExpectPoint(2, 10.3f, 5.3f);
  ExpectPoint(3, 9.7f, 5.3f);
  // A rectangle needs four of the twelve points; the last slot repeats the fourth corner.
  ExpectPoint(11, 9.7f, 5.3f);
  EXPECT_EQ(LineWork().ColumnShape, 1);
}

TEST_F(NodeOutlineTest, EccentricityRulesMoveTheCentre) {
  TFszColumnRec& n = AddNodeAt("C1");
  // Rule 1 shifts the centre by half the width less the offset: 0.6 / 2 - 0.1 = 0.2.
  n.FaceRuleX = 1;
  n.FaceOffsetX = 0.1f;
  n.SetBackX = 0.5f;  // moves count on the calculation floor
  Load();
  ws->CalcFloor = 2;
  NodeSupportOutline("C1", 2, 3);
  EXPECT_NEAR(LineWork().NodeOffsetX, 0.2f, 1e-6);
  // Set-back and rule offset add up: 10 + 0.5 + 0.2 = 10.7, so the column spans 10.4 to 11.0,
  // while NodeOffsetX holds the 0.2 alone.
  ExpectPoint(0, 10.5f + 0.2f - 0.3f, 4.7f);
  ExpectPoint(2, 10.5f + 0.2f + 0.3f, 5.3f);
}

TEST_F(NodeOutlineTest, QuarterTurnedSectionSwapsItsSizes) {
  project->Lists->ColumnLists[2].push_back(project->Lists->ColumnLists[2][0]);
  project->Lists->ColumnLists[2].back().Name = "C2";
  project->Lists->ColumnLists[2].back().SizeY = 0.4f;
  // ColumnHoopLists and ColumnAddLists run parallel to ColumnLists, so the new entry needs a row
  // in both.
  project->Lists->ColumnHoopLists[2].emplace_back();
  project->Lists->ColumnAddLists[2].emplace_back();
  TFszColumnRec& n = AddNodeAt("C2");
  n.FaceRuleX = 1;
  n.FaceOffsetX = 0.1f;
  n.Rotation = 0.25f;
  Load();
  ws->CalcFloor = 2;
  NodeSupportOutline("C2", 2, 3);
  // Across X the turned section is 0.4 wide: offset 0.2 - 0.1.
  EXPECT_NEAR(LineWork().NodeOffsetX, 0.1f, 1e-6);
  // (cx - 0.3, cy - 0.2) turned a quarter about the centre (10.1, 5).
  ExpectPoint(0, 10.1f + 0.2f, 5.0f - 0.3f);
  ExpectPoint(2, 10.1f - 0.2f, 5.0f + 0.3f);
}

TEST_F(NodeOutlineTest, FootingCutsAreNotchesForShapeThreeAndChamfersOtherwise) {
  for (const int shape : {3, 1}) {
    TFootingLstRec& f1 = *FootingEntry(*project, "F1");
    f1.Shape = shape;
    f1.CutAX = f1.CutAY = f1.CutBX = f1.CutBY = f1.CutCX = f1.CutCY = f1.CutDX = f1.CutDY = 0.2f;
    Load();
    ws->CalcFloor = 1;
    NodeSupportOutline("F1", 1, 0);
    ExpectPoint(0, -1.0f, -0.8f);
    // The middle point of a corner tells the shapes apart: a notch has its inner corner at (-0.8,
    // -0.8), a chamfer stays on the footing's edge at (-0.8, -1.0).
    ExpectPoint(1, -0.8f, shape == 3 ? -0.8f : -1.0f);
    ExpectPoint(4, 0.8f, shape == 3 ? -0.8f : -1.0f);
    ExpectPoint(7, 0.8f, shape == 3 ? 0.8f : 1.0f);
    ExpectPoint(10, -0.8f, shape == 3 ? 0.8f : 1.0f);
    ExpectPoint(11, -1.0f, 0.8f);
  }
}

TEST_F(NodeOutlineTest, StepFootingIsRewrittenAsCuts) {
  TFootingLstRec& f1 = *FootingEntry(*project, "F1");
  f1.Shape = 5;
  f1.SizeZ = 1.5f;
  Load();
  ws->CalcFloor = 1;
  NodeSection_Lookup("F1", 1);
  // SizeZ is below the 2.0 m width, so the cut is on the upper side: 2.0 - 1.5 = 0.5.
  EXPECT_FLOAT_EQ(LineWork().FootCutUpper[2], 0.5f);
  EXPECT_FLOAT_EQ(LineWork().FootCutUpper[3], 2.0f);
  // With SizeZ above 2.0 the section itself grows to 2.5 and the cut of 2.5 - 2.0 = 0.5 changes to
  // the lower side.
  f1.SizeZ = 2.5f;
  Load();
  ws->CalcFloor = 1;
  NodeSection_Lookup("F1", 1);
  EXPECT_FLOAT_EQ(LineWork().FootCutLower[2], 0.5f);
  EXPECT_FLOAT_EQ(LineWork().SectionX, 2.5f);
}

TEST_F(NodeOutlineTest, PedestalListOnTheFloorAboveTheFoundation) {
  Load();
  // The pedestal standing on column entry C1 of floor 2.
  ASSERT_EQ(ws->ListCache->BColumnLst[2].Count(), 1u);
  // Changed in the loaded cache, so no Load() may follow: it would build a new workspace without
  // the 0.8.
  ws->ListCache->BColumnLst[2][0].SizeX = ws->ListCache->BColumnLst[2][0].SizeY = 0.8f;
  struct Case {
    // The pedestal's 0.8 applies when floor 2 is looked up from floor 1; with floor 2 as the
    // calculation floor the column's 0.6 counts.
    int calcFloor, floor;
    float size;
  } cases[] = {{1, 2, 0.8f}, {2, 2, 0.6f}, {2, 3, 0.6f}};
  for (const Case& c : cases) {
    ws->CalcFloor = c.calcFloor;
    NodeSection_Lookup("C1", c.floor);
    EXPECT_FLOAT_EQ(LineWork().SectionX, c.size) << c.calcFloor << " " << c.floor;
  }
  // From the foundation floor the pedestal above node 0 cuts a footing end.
  ws->CalcFloor = 1;
  NodeSupportOutline("C1", 2, 0);
  ExpectPoint(0, -0.4f, -0.4f);
}

TEST_F(NodeOutlineTest, UnknownNameCollapsesOntoTheCentreAndMissingNodeGivesZeros) {
  AddNodeAt("C9");
  Load();
  ws->CalcFloor = 2;
  NodeSupportOutline("C9", 2, 3);
  for (int i = 0; i < 12; ++i) ExpectPoint(i, 10.0f, 5.0f);
  // No node at (10, 5) on floor 3.
  NodeSupportOutline("C1", 3, 3);
  // The call before left (10, 5) in these slots, so zeros show that they are rewritten and not
  // kept.
  for (int i = 0; i < 12; ++i) ExpectPoint(i, 0.0f, 0.0f);
}

TEST_F(NodeOutlineTest, RoundAndArcSidedColumns) {
  TColumnLstRec round = project->Lists->ColumnLists[2][0];
  round.Name = "C3";
  round.Shape = 2;
  round.SizeX = 0.4f;
  TColumnLstRec arc = round;
  arc.Name = "C4";
  arc.Shape = 3;
  arc.SizeX = 0.8f;
  arc.SizeY = 0.6f;
  arc.SizeZ = 0.0f;
  for (const TColumnLstRec& c : {round, arc}) {
    project->Lists->ColumnLists[2].push_back(c);
    project->Lists->ColumnHoopLists[2].emplace_back();
    project->Lists->ColumnAddLists[2].emplace_back();
  }
  AddNodeAt("C3");
  Load();
  ws->CalcFloor = 2;
  // A round column is stored as centre and size, not as corners: slot 0 is the centre and X slot 1
  // holds SizeX.
  NodeSupportOutline("C3", 2, 3);
  ExpectPoint(0, 10.0f, 5.0f);
  EXPECT_FLOAT_EQ(LineWork().SupportOutlineX[1], 0.4f);
  // An arc-sided column without rise is a rectangle.
  NodeSupportOutline("C4", 2, 3);
  EXPECT_EQ(LineWork().ColumnShape, 1);
  // The node carries C3, yet the size is C4's: the section comes from the name passed in, the
  // centre from the node.
  ExpectPoint(0, 9.6f, 4.7f);
  ExpectPoint(2, 10.4f, 5.3f);
}

TEST_F(NodeOutlineTest, NodeOnAnotherFloorWithinOneCentimetre) {
  // Node 3 of floor 3 lies 5 mm off and node 4 exactly on the spot; the search takes the first
  // within tolerance, not the nearest.
  project->AddNode(3, "C1", 10.005f, 5.0f);
  project->AddNode(3, "C1", 10.0f, 5.0f);
  AddNodeAt("C1");
  project->AddNode(2, "C1", 20.0f, 5.0f);
  Load();
  EXPECT_EQ(NodeOnFloor_Find(2, 3, 3), 3);  // the first in list order
  EXPECT_EQ(NodeOnFloor_Find(2, 4, 3), 9999);
  // A node index beyond the list gives the same 9999 as a node without a match.
  EXPECT_EQ(NodeOnFloor_Find(2, 99, 3), 9999);
}

}  // namespace
}  // namespace vorn::test
