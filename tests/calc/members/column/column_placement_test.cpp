// Column placement and height, and the column working set: which nodes make
// columns, the girders at top and foot with their formwork deduction and
// joint zone, columns over pedestals, moved columns, the specification page
// by name, the concrete kind and a stud column's neighbour rows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc/core/spec_cache.h"
#include "calc/members/column/column_placement.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"
#include "fixtures/calc_project.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

// The placement and setup steps are called one at a time here, without a driver or dialog, so Load
// sets the member, list index and node states that these steps start from.
class ColumnPlacementTest : public ::testing::Test {
 protected:
  // The three floors get different story heights, so a height taken from the wrong floor would
  // show in the result.
  void SetUp() override {
    SetCalcProjectTables(3);
    Bukken.KaiDaka[1] = 1.0f;
    Bukken.KaiDaka[2] = 3.5f;
    Bukken.KaiDaka[3] = 3.2f;
    project = std::make_unique<TCalcProject>(dir.path());
    ColumnWork() = TColumnWork{};
  }
  void TearDown() override { ws.reset(); }

  TColumnLstRec& AddColumn(std::int32_t floor, const std::string& name, float b, float d) {
    TMemberLists& l = *project->Lists;
    l.ColumnLists[floor].emplace_back();
    l.ColumnHoopLists[floor].emplace_back();
    l.ColumnAddLists[floor].emplace_back();
    TColumnLstRec& c = l.ColumnLists[floor].back();
    c.Name = name;
    c.Shape = 1;
    c.SizeX = b;
    c.SizeY = d;
    c.CalcConcrete = c.CalcForm = 1;
    return c;
  }
  // The strip footing list runs parallel to the girder list, so each girder needs an entry in
  // both. The name なし means that it has no strip footing.
  void AddGirder(std::int32_t floor, const std::string& name, float width, float depth) {
    TMemberLists& l = *project->Lists;
    l.GirderLists[floor].emplace_back();
    l.NunoLists[floor].emplace_back();
    l.NunoLists[floor].back().StripFootingName = "なし";
    TGirderLstRec& g = l.GirderLists[floor].back();
    g.Name = name;
    g.WidthA = width;
    g.DepthA = depth;
  }
  // Nodes are numbered from 0 on each floor in the order they are added, and Girder refers to them
  // by these numbers. A height of 9999 leaves the column to the story height.
  TFszColumnRec& Node(std::int32_t floor, const std::string& name, float x, float height) {
    TFszColumnRec& n = project->AddNode(floor, name, x, 0);
    n.BottomLevel = height;
    n.GLLevel = 9999.0f;
    return n;
  }
  // A girder from node `from` into node `to` (its end mark A at `to`).
  void Girder(std::int32_t floor, std::int32_t from, std::int32_t to, const std::string& name, float top) {
    // Only the end at `to` gets a mark, so the girder joins the column there and not at `from`.
    // Mark A goes with the WidthA and DepthA that AddGirder fills.
    TFszGBWRec& m = project->AddMember(floor, from, to, name);
    m.EndCodeEd = "A";
    m.TopLevelEd = top;
  }

  // A test may call this repeatedly: each call writes the project again and starts from a new
  // workspace, which drops the nodes taken and the modes set before.
  void Load(std::int32_t floor = 2) {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
    ws->CalcSection = 3;
    ws->CalcFloor = floor;
    ws->CurMemberName = "C1";
    ws->CurListIndex = 0;
    ws->PanelMinusMode = 2;
    // Status 9999 leaves a node free. ColumnPlacement_Find sets it to 0 when it takes the node, so
    // successive calls walk through the columns and end with false.
    for (TFszColumnRec& n : ws->PlanRecords->PlanNodes[floor]) n.Status = 9999;
  }

  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
};

// Node 0 has no height of its own and takes the 3.5 of the story, with HeightFromStory set. Node 1
// is passed over, and node 2 keeps its own 3.2 with the flag cleared.
TEST_F(ColumnPlacementTest, StoryHeightAndPedestalOnlyNodes) {
  AddColumn(2, "C1", 0.6f, 0.6f);
  Node(2, "C1", 0, 9999.0f);
  Node(2, "C1", 6, -5555.0f);  // a pedestal only
  Node(2, "C1", 12, 3.2f);
  Load();
  ASSERT_TRUE(ColumnPlacement_Find());
  EXPECT_EQ(ws->CurNodeIndex, 0);
  EXPECT_FLOAT_EQ(ws->ColumnHeight, 3.5f);
  EXPECT_EQ(ws->HeightFromStory, 1);
  ASSERT_TRUE(ColumnPlacement_Find());
  EXPECT_EQ(ws->CurNodeIndex, 2);
  EXPECT_FLOAT_EQ(ws->ColumnHeight, 3.2f);
  EXPECT_EQ(ws->HeightFromStory, 0);
  EXPECT_FALSE(ColumnPlacement_Find());
}

// The girder ends measure 0.3 x 0.6 = 0.18 and 0.5 x 2.5 = 1.25. Mode 1 deducts both, 1.43, while
// mode 2 leaves out the small one. The girder depth at the top is the deeper 2.5 in either mode,
// so the rule touches the formwork only.
TEST_F(ColumnPlacementTest, GirderJointDeductionByPanelRule) {
  AddColumn(2, "C1", 0.6f, 0.6f);
  AddGirder(2, "G1", 0.3f, 0.6f);
  AddGirder(2, "G2", 0.5f, 2.5f);
  Node(2, "C1", 0, 3.0f);
  Node(2, "", 6, 3.0f);
  Node(2, "", 12, 3.0f);
  Girder(2, 1, 0, "G1", 0);
  Girder(2, 2, 0, "G2", 0);
  for (auto [mode, deduct] : {std::pair{2, 1.25f}, std::pair{1, 1.43f}}) {
    SCOPED_TRACE(mode);
    Load();
    // The mode is set after Load, which would put it back to 2.
    ws->PanelMinusMode = mode;
    ASSERT_TRUE(ColumnPlacement_Find());
    EXPECT_NEAR(ws->KataDeduct, deduct, 1e-6);
    EXPECT_FLOAT_EQ(ws->TopGirderDepth, 2.5f);
  }
}

// G3 reaches from 0 down to -0.8 and G4 from -0.2 down to -0.7, wholly inside it. Modes 0 and 1
// agree on 0.8 here; mode 2 gives 0.5, the part that both girders share.
TEST_F(ColumnPlacementTest, JointZoneByGirderRange) {
  AddColumn(2, "C1", 0.6f, 0.6f);
  AddGirder(2, "G3", 0.3f, 0.8f);
  AddGirder(2, "G4", 0.3f, 0.5f);
  Node(2, "C1", 0, 3.0f);
  Node(2, "", 6, 3.0f);
  Node(2, "", 12, 3.0f);
  Girder(2, 1, 0, "G3", 0);
  Girder(2, 2, 0, "G4", -0.2f);
  for (auto [mode, depth] : {std::pair{0, 0.8f}, std::pair{1, 0.8f}, std::pair{2, 0.5f}}) {
    SCOPED_TRACE(mode);
    Load();
    ws->GrangeMode = mode;
    ASSERT_TRUE(ColumnPlacement_Find());
    EXPECT_NEAR(ws->TopGirderDepth, depth, 1e-6);
  }
}

// With the pedestal top at 3.0 the column of height 3.0 has nothing left above it and is refused,
// yet its node is used up, so the next call does not meet it again.
TEST_F(ColumnPlacementTest, ColumnNotAboveItsPedestalTopUsesUpItsNode) {
  AddColumn(2, "C1", 0.6f, 0.6f);
  project->Lists->FootingList.emplace_back();
  project->Lists->FootingList.back().Name = "F1";
  Node(1, "F1", 0, 9999.0f);
  Node(2, "C1", 0, 3.0f);
  for (auto [top, accepted] : {std::pair{3.0f, false}, std::pair{0.3f, true}}) {
    SCOPED_TRACE(top);
    Load();
    // The pedestal under the column (the loader makes one per column).
    ASSERT_EQ(ws->ListCache->BColumnLst[2].Count(), 1u);
    // The pedestal comes from the loader, so its top can be changed only in the loaded list.
    ws->ListCache->BColumnLst[2][0].TopLevel = top;
    EXPECT_EQ(ColumnPlacement_Find(), accepted);
    EXPECT_EQ(ws->PlanRecords->PlanNodes[2][0].Status, 0);  // taken either way
    if (accepted) {
      EXPECT_EQ(ws->LowerName.str(), "F1");
      EXPECT_FLOAT_EQ(ws->LowerHeight, 0.3f);
      // ColumnPlacement_Find only records the pedestal's height; this step takes it off the
      // column: 3.0 - 0.3 = 2.7.
      ColumnHeight_Adjust();
      EXPECT_FLOAT_EQ(ws->ColumnHeight, 2.7f);
    }
    EXPECT_FALSE(ColumnPlacement_Find());
  }
}

TEST_F(ColumnPlacementTest, MovedColumnIsMeasuredAlongItsSlope) {
  Load();
  ws->ColumnHeight = 3.0f;
  ws->CurNodePlace.MoveX = 0.3f;
  ws->CurNodePlace.VerticalLength = 1.0f;
  ColumnHeight_Adjust();
  EXPECT_NEAR(ws->ColumnHeight, 1.0 + std::sqrt(4.0 + 0.09), 1e-5);
}

TEST_F(ColumnPlacementTest, MissingGirderStandsAtTheFloorLevel) {
  AddGirder(2, "G1", 0.3f, 0.6f);
  project->Lists->GirderLists[2].back().TopLevel = 0.15f;
  Load();
  GirderSection_Find("G1", "A", 2);
  EXPECT_FLOAT_EQ(ws->JointGirderTop, 0.15f);
  // Looked up after G1 on purpose: a girder that is not listed must reset top and depth to 0 and
  // not leave the 0.15 of the previous search.
  GirderSection_Find("G9", "A", 2);
  EXPECT_FLOAT_EQ(ws->JointGirderTop, 0.0f);
  EXPECT_FLOAT_EQ(ws->JointGirderDepth, 0.0f);
}

// C1 and C both begin the name C1A, and the longer one wins. With c1 in its place nothing matches,
// since case counts, and the entry falls back to 0.
TEST_F(ColumnPlacementTest, SpecificationPageByLongestDesignatedName) {
  Load();
  ws->CurMemberName = "C1A";
  ws->ShiyoSmallTables[4][0][1] = "C1";
  ws->ShiyoSmallTables[4][0][2] = "C";
  ColumnShiyo_Load();
  EXPECT_EQ(ws->CurShiyoPage, 5);
  EXPECT_EQ(ws->CurShiyoEntry, 1);
  ws->ShiyoSmallTables[4][0][1] = "c1";
  ws->ShiyoSmallTables[4][0][2].clear();
  ColumnShiyo_Load();
  EXPECT_EQ(ws->CurShiyoEntry, 0);
}

// A column whose list kind is 0 takes the kind set for its floor, here 1. C2 has its own 3, which
// becomes kind 2 whatever the floor says.
TEST_F(ColumnPlacementTest, ConcreteKindFromTheListOrTheFloor) {
  project->Spec->ShiyoTypes.ConKind[2][1] = 1;  // columns of floor 2: Fc24
  AddColumn(2, "C1", 0.6f, 0.6f).ConcreteKind = 0;
  AddColumn(2, "C2", 0.6f, 0.6f).ConcreteKind = 3;
  Load();
  ColumnList_Load();
  EXPECT_EQ(ws->CurConcKind, 1);
  ws->CurListIndex = 1;
  ColumnList_Load();
  EXPECT_EQ(ws->CurConcKind, 2);
}

// The C1 above is listed with the same D1 value of 6, so its empty bar row comes from the stud
// setting and not from a missing neighbour. The column's own main bars are still loaded.
TEST_F(ColumnPlacementTest, StudColumnHasNoNeighbourBars) {
  for (std::int32_t f = 1; f <= 3; ++f) {
    if (f >= 2) AddColumn(f, "C1", 0.6f, 0.6f).MainBarA.Dia1 = 6;
    Node(f, f == 1 ? "C0" : "C1", 0, 3.0f);
  }
  // The stud setting goes into all ten cells of entry 0, the entry used when no designated name
  // matches.
  for (int g = 0; g < 10; ++g) project->Spec->Cell(g, 0, 0).C.StudColumn = 1;
  Load();
  ASSERT_TRUE(ColumnPlacement_Find());
  EXPECT_EQ(ws->UpperName.str(), "C1");
  ColumnLower_Load();
  ColumnUpper_Load();
  EXPECT_EQ(ColumnWork().UpperBarRows[0].Dia1, 0);
  EXPECT_EQ(ColumnWork().LowerBarRows[0].Dia1, 0);
  EXPECT_EQ(ColumnWork().ColBarRows[kMainX].Dia1, 6);
}

}  // namespace
}  // namespace vorn::test
