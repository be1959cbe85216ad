// The column driver: columns of a floor to line blocks and totals, the
// welds of different-diameter pairs, the wall-joint member, the floor files,
// and the note of the bars not computed yet in the run's end message.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/gas_names.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/column_work.h"
#include "../recording_dialogs.h"
#include "fixtures/calc_project.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Each test fills the project in memory, then Load writes it to the temp folder and reads it back
// into a fresh workspace. Entries added to the project after Load therefore do not reach the
// calculation, and values changed after it must be put into the workspace itself.
class ColumnMainTest : public ::testing::Test {
 protected:
  // The column work, the joint rule, the story table and the dialog are globals that outlive a
  // test, so each is put to a known state here.
  void SetUp() override {
    SetCalcProjectTables(3);
    Bukken.KaiDaka[2] = 3.5f;
    GasJointPtn = 0;
    project = std::make_unique<TCalcProject>(dir.path());
    ColumnWork() = TColumnWork{};
    SetCalcDialog(&dialog);
  }
  // The dialog is a member of the fixture, so the global pointer to it has to be cleared before
  // the fixture goes. The drivers are reset because the last test installs one.
  void TearDown() override {
    SetCalcDialog(nullptr);
    ResetCalcDrivers();
    GasJointPtn = 0;
    ws.reset();
  }
  // The size, hoop and additional lists run in parallel by index, so a column appends to all three
  // together.
  TColumnLstRec& AddColumn(const std::string& name, std::int32_t shape, float b, float d) {
    TMemberLists& l = *project->Lists;
    l.ColumnLists[2].emplace_back();
    l.ColumnHoopLists[2].emplace_back();
    l.ColumnAddLists[2].emplace_back();
    TColumnLstRec& c = l.ColumnLists[2].back();
    c.Name = name;
    c.Shape = shape;
    c.SizeX = b;
    c.SizeY = d;
    c.CalcConcrete = c.CalcForm = 1;
    return c;
  }
  // The new workspace gets its folder before the loaders run. Section and floor are set by hand,
  // because most tests call the column routines without the run that would choose them; floor 2 is
  // the one AddColumn fills.
  void Load() {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
    BuildGasNames();
    ws->CalcSection = 3;
    ws->CalcFloor = 2;
    ws->PanelMinusMode = 2;
  }
  std::string File(const std::string& name) const { return ReadBytes(dir / name); }
  template <class T>
  std::vector<T> Records(const std::string& name) const {
    return pfs::ReadCountedFile<T>(dir / name, 1000);
  }

  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
  AgreeingDialog dialog;
};

// Lines come out by member and not by node: both C1 columns, nodes 0 and 2, stand before the C2 of
// node 1. Three lines thus make two totals records.
TEST_F(ColumnMainTest, ColumnsOfTheFloorWithHeightSum) {
  AddColumn("C1", 1, 0.6f, 0.6f);
  AddColumn("C2", 2, 0.4f, 0);
  project->AddNode(2, "C1", 0, 0).BottomLevel = 3.2f;
  project->AddNode(2, "C2", 6, 0).BottomLevel = 3.0f;
  project->AddNode(2, "C1", 12, 0).BottomLevel = 3.2f;
  Load();
  ColumnCalcMain();
  ASSERT_EQ(ws->CalcLineList.Count(), 3u);
  EXPECT_EQ(ws->CalcLineList[0].Heading.str(), "0  角柱   柱高 = 3.20 m   ↑梁成 = 0.00 m");
  EXPECT_EQ(ws->CalcLineList[1].Heading.str(), "2  角柱   柱高 = 3.20 m   ↑梁成 = 0.00 m");
  EXPECT_EQ(ws->CalcLineList[2].KataFormula.str(), "2*3.14*0.40*3.00-0.00");
  const auto totals = Records<TLevel2Rec>("C-Level2_2.vrn");
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0].MemberCount, 2);
  EXPECT_EQ(totals[0].ConTotal[0].str(), "2.30");  // 2 x 0.600*0.600*3.20
  const std::string len = File("CAreaLen_2.vrn");
  ASSERT_EQ(len.size(), 4u);
  // The file is one raw float, the heights of all three columns together: 3.2 + 3.0 + 3.2 = 9.4.
  float sum = 0;
  std::memcpy(&sum, len.data(), 4);
  EXPECT_FLOAT_EQ(sum, 9.4f);
  EXPECT_EQ(File("C-HonsuNumberData2.vrn"), std::string(4, '\0'));
}

// No column is calculated here. The test fills the current line by hand and ColumnTotals_Add books
// it. Of the three D22 joints, the note D19//2 moves two to the D19/D22 pair and leaves one with
// D22. Weld numbers count from 1, hence the - 1 in the indexes, and the line carries the pair's
// number after the percent sign.
TEST_F(ColumnMainTest, DifferentDiameterWeldsGoToTheirPair) {
  Load();
  ws->CurMemberName = "C1";
  GasJointPtn = 1;
  CalcLine_ClearInit();
  CurCalcLine.BarSize[0] = "D22";
  CurCalcLine.BarResult[0] = "3.00";
  CurCalcLine.BarJoints[0] = "3.00";
  ColumnWork().BarWeldNote[0] = "D19//2";
  CurCalcLine.BarSize[1] = "D25";
  CurCalcLine.BarJoints[1] = "0.00";  // books nothing, reserves nothing
  ColumnTotals_Add();
  const TBuzaiRec& b = ws->BuzaiList[0];
  EXPECT_EQ(b.WeldTotal[5 - 1].str(), "1.00");   // D22
  EXPECT_EQ(b.WeldTotal[27 - 1].str(), "2.00");  // D19/D22
  EXPECT_EQ(ws->CalcLineList[0].BarJoints[0].str(), "3.00%27");
  EXPECT_EQ(ws->GasUsed[6], 0);
}

// No columns are placed, so the wall joint gives the only line. The positive 0.5 is booked as
// -0.50 in the total of the same index, while the negative -0.2 yields no line.
TEST_F(ColumnMainTest, WallJointDeductionOfTheFloorOnly) {
  Load();
  ws->WallJointKata[0][1] = 0.5f;
  ws->WallJointKata[0][2] = -0.2f;
  ws->WallPassFloor = 2;
  ColumnCalcMain();
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(ws->CalcLineList[0].Name.str(), "控除");
  EXPECT_EQ(ws->CalcLineList[0].KataFormula.str(), "-0.50");
  EXPECT_EQ(ws->CalcLineList[0].KataQty.str(), "=-0.50*1");
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].MemberCount, 99999);
  EXPECT_EQ(ws->BuzaiList[0].KataTotal[1].str(), "-0.50");

  ws->WallPassFloor = 3;  // left by another floor's wall pass
  // The amount is set again so that only the differing floor can explain the empty result. The
  // empty list also shows that a second call does not keep the totals of the first.
  ws->WallJointKata[0][1] = 0.5f;
  ColumnCalcMain();
  EXPECT_EQ(ws->BuzaiList.Count(), 0u);
}

// This goes through RunCalculation with only the column driver installed. The end message must
// equal the plain done message, with no note added to it.
TEST_F(ColumnMainTest, RunNoLongerNamesTheColumnBars) {
  AddColumn("C1", 1, 0.6f, 0.6f);
  project->AddNode(2, "C1", 0, 0).BottomLevel = 3.2f;
  Load();
  ResetCalcDrivers();
  InstallColumnDriver();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgCalcType = 2;  // 部位別 柱
  c.cbSection = 2;
  c.cbCalcFl = 1;
  TDataCheck check;
  ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed);
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
  EXPECT_EQ(Records<TLevel2Rec>("C-Level2_2.vrn").size(), 1u);
}

}  // namespace
}  // namespace vorn::test
