// Pedestals: the height from the footing top to the foundation girders or
// the given top, the part of the node height above it, the girder joints
// above the footing top, DummyN nodes, and the driver's floor files.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc/members/column/column_work.h"
#include "calc/members/column/pedestal_main.h"
#include "fixtures/calc_project.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Builds a small project of one footing, one foundation girder and one column node, writes it to a
// temporary folder and loads it back through the real loaders before the pedestal code runs. SetUp
// fills the member lists, Place adds the plan nodes and Load makes the workspace, in that order.
// List changes meant for the files must therefore come before Load, and changes to workspace or
// cache values after it. Some tests call the placement search directly; the last runs the whole
// driver and reads its files.
class PedestalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    Bukken.KaiDaka[2] = 3.5f;
    project = std::make_unique<TCalcProject>(dir.path());
    ColumnWork() = TColumnWork{};
    TMemberLists& l = *project->Lists;
    l.ColumnLists[2].emplace_back();
    l.ColumnLists[2].back().Name = "C1";
    l.ColumnLists[2].back().Shape = 1;
    l.ColumnLists[2].back().SizeX = l.ColumnLists[2].back().SizeY = 0.6f;
    l.ColumnLists[2].back().CalcConcrete = l.ColumnLists[2].back().CalcForm = 1;
    l.ColumnHoopLists[2].emplace_back();
    l.ColumnAddLists[2].emplace_back();
    l.FootingList.emplace_back();
    l.FootingList.back().Name = "F1";
    l.FootingList.back().H1 = 0.5f;
    l.FootingList.back().CalcSoil = 1;
    l.GirderLists[1].emplace_back();
    l.GirderLists[1].back().Name = "FG1";
    l.GirderLists[1].back().WidthA = 0.4f;
    l.GirderLists[1].back().DepthA = 0.8f;
    l.NunoLists[1].emplace_back();
    l.NunoLists[1].back().StripFootingName = "なし";
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    ResetCalcDrivers();
    ws.reset();
  }

  // Footing (bottom -1.5, h1 0.5) and a foundation girder on floor 1, the node above on floor 2.
  void Place(float nodeHeight, const char* below = "F1") {
    // With h1 = 0.5 the footing top is at -1.5 + 0.5 = -1.0, the level from which the pedestal
    // heights below are measured.
    TFszColumnRec& f = project->AddNode(1, below, 0, 0);
    f.BottomLevel = -1.5f;
    f.GLLevel = 0;
    project->AddNode(1, "", 6, 0);
    TFszGBWRec& g = project->AddMember(1, 1, 0, "FG1");
    g.EndCodeEd = "A";
    // The girder top at 0 and its depth of 0.8 put its underside at -0.8, above the footing top.
    g.TopLevelEd = 0;
    project->AddNode(2, "C1", 0, 0).BottomLevel = nodeHeight;
  }
  void Load() {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
    BuildGasNames();
    ws->CalcSection = 2;
    ws->CalcFloor = 1;
    ws->CurMemberName = "C1";
    ws->CurListIndex = 0;
    ws->PanelMinusMode = 2;
    // This goes over the loaded nodes, so it has to follow LoadFramingPlans.
    for (TFszColumnRec& n : ws->PlanRecords->PlanNodes[2]) n.Status = 9999;
  }

  // Declared first so that it is destroyed last: the project and the workspace both hold its path.
  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
};

TEST_F(PedestalTest, HeightFromTheFootingTopToTheGirdersOrTheGivenTop) {
  struct Case {
    float node, givenTop, height, upper;
  } cases[] = {
      {3.0f, 9999.0f, 1.0f, 3.0f},   // up to the girder top 0, from the footing top -1.0
      {-5555.0f, 9999.0f, 1.0f, 0},  // a pedestal only
      {3.0f, 0.3f, 1.3f, 2.7f},      // its given top
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.node);
    // Drops the nodes of the previous case, as Place only adds to the plans.
    project->Plans.assign(4, TFszFile{});
    Place(k.node);
    Load();
    // Set in the loaded cache, since Load would replace it. 9999 stands for no given top; 0.3
    // gives 0.3 - (-1.0) = 1.3 and leaves 3.0 - 0.3 = 2.7 above.
    ws->ListCache->BColumnLst[2][0].TopLevel = k.givenTop;
    ASSERT_TRUE(BaseColumnPlacement_Find());
    EXPECT_EQ(ws->LowerName.str(), "F1");
    EXPECT_NEAR(ws->ColumnHeight, k.height, 1e-6);
    EXPECT_NEAR(ColumnWork().PedestalUpperPart, k.upper, 1e-6);
    // The single pedestal is reported once, so a caller can loop until the search returns false.
    EXPECT_FALSE(BaseColumnPlacement_Find());
  }
}

TEST_F(PedestalTest, GirderBelowTheFootingTopDeductsOnlyItsPartAbove) {
  project->Lists->GirderLists[1][0].DepthA = 1.2f;  // bottom -1.2, the footing top -1.0
  Place(3.0f);
  Load();
  ws->PanelMinusMode = 1;
  ASSERT_TRUE(BaseColumnPlacement_Find());
  // The joint is 0.4 wide and runs from 0 down to -1.0, giving 0.40 where the full depth would
  // give 0.48. TopGirderDepth keeps the full 1.2.
  EXPECT_NEAR(ws->KataDeduct, 0.4f * 1.0f, 1e-6);
  EXPECT_NEAR(ws->TopGirderDepth, 1.2f, 1e-6);
}

TEST_F(PedestalTest, DummyNodeSetsNoFootingValues) {
  Place(3.0f, "DummyN");
  Load();
  // Both values start nonzero, so the zeros checked below must come from the placement search.
  ws->FootingEarthOn = 1;
  ColumnWork().FootingShiyoValue = 0.07f;
  ASSERT_TRUE(BaseColumnPlacement_Find());
  EXPECT_EQ(ws->LowerName.str(), "DummyN");
  EXPECT_EQ(ws->FootingEarthOn, 0);
  EXPECT_EQ(ColumnWork().FootingShiyoValue, 0.0f);
}

TEST_F(PedestalTest, FloorOneComputesThePedestalsUnderFloorTwo) {
  Place(3.0f);
  Load();
  BaseColumnCalcMain();
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(ws->CalcLineList[0].Heading.str(), "0  角柱↓F1   柱高 = 1.00 m   ↑梁成 = 0.80 m");
  EXPECT_EQ(ws->CalcLineList[0].ConFormula.str(), "0.600*0.600*1.00");
  // The wall-joint member is there even with nothing to deduct.
  ASSERT_EQ(ws->BuzaiList.Count(), 2u);
  EXPECT_EQ(ws->BuzaiList[1].Name.str(), "壁接続");
  EXPECT_EQ(ws->BuzaiList[1].MemberCount, 99999);
  const std::string len = ReadBytes(dir / "BCAreaLen_1.vrn");
  // The file is one raw 4-byte float with no count in front, here the 1.00 height of the only
  // pedestal.
  ASSERT_EQ(len.size(), 4u);
  float sum = 0;
  std::memcpy(&sum, len.data(), 4);
  EXPECT_FLOAT_EQ(sum, 1.0f);
  EXPECT_EQ(pfs::ReadCountedFile<TLevel2Rec>(dir / "BC-Level2_1.vrn", 10)[0].KindCode, 2);
  // Floor 2 is above the pedestal floors (no basement).
  ws->CalcFloor = 2;
  // The same workspace still holds the line of the first run, so a count of 0 also shows that the
  // driver empties the list.
  BaseColumnCalcMain();
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
}

}  // namespace
}  // namespace vorn::test
