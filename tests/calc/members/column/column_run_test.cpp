// Columns and pedestals through the calculation run: a column on a footing
// with its pedestal on floor 2, a round column above it on floor 3, through
// a run of 全部 and one of 部位別 柱; the C- and BC- totals, heights and
// soil lines derived by hand, and the bars named as not computed.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "calc/members/footing/footing_driver_install.h"
#include "fixtures/calc_project.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

class Answers : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string&) override { return true; }
  bool AskYesNo(const std::string&) override { return true; }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

class ColumnRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    Bukken.KaiDaka[2] = 3.5f;
    Bukken.KaiDaka[3] = 3.0f;
    SetCalcDialog(&dialog);
    ResetCalcDrivers();
    InstallFootingDriver();
    InstallPedestalDriver();
    InstallColumnDriver();
  }
  void TearDown() override {
    ResetCalcDrivers();
    SetCalcDialog(nullptr);
  }
  float FloatFile(const std::string& name) const {
    const std::string bytes = ReadBytes(dir / name);
    float v = -1;
    if (bytes.size() == 4) std::memcpy(&v, bytes.data(), 4);
    return v;
  }
  std::vector<TLevel2Rec> Totals(const std::string& name) const {
    return pfs::ReadCountedFile<TLevel2Rec>(dir / name, 100);
  }
  TempFolder dir;
  Answers dialog;
};

TEST_F(ColumnRunTest, ColumnsAndPedestalsThroughTheRun) {
  TCalcProject p(dir.path());
  TMemberLists& l = *p.Lists;
  l.FootingList.emplace_back();
  l.FootingList.back().Name = "F1";
  l.FootingList.back().Shape = 1;
  l.FootingList.back().SizeX = l.FootingList.back().SizeY = 2.0f;
  l.FootingList.back().H1 = 0.5f;
  l.FootingList.back().CalcSoil = 1;
  const auto column = [&](int f, const char* name, std::int32_t shape, float b) {
    l.ColumnLists[f].emplace_back();
    TColumnLstRec& c = l.ColumnLists[f].back();
    c.Name = name;
    c.Shape = shape;
    c.SizeX = c.SizeY = b;
    c.CalcConcrete = c.CalcForm = 1;
    l.ColumnHoopLists[f].emplace_back();
    l.ColumnAddLists[f].emplace_back();
  };
  column(2, "C1", 1, 0.6f);
  column(3, "C2", 2, 0.4f);
  l.GirderLists[1].emplace_back();
  l.GirderLists[1].back().Name = "FG1";
  l.GirderLists[1].back().WidthA = 0.4f;
  l.GirderLists[1].back().DepthA = 0.8f;
  l.NunoLists[1].emplace_back();
  l.NunoLists[1].back().StripFootingName = "なし";
  TFszColumnRec& f1 = p.AddNode(1, "F1", 0, 0);
  f1.BottomLevel = -1.5f;
  f1.GLLevel = 9999.0f;
  p.AddNode(1, "", 6, 0).BottomLevel = 9999.0f;
  TFszGBWRec& g = p.AddMember(1, 1, 0, "FG1");
  g.EndCodeEd = "A";
  g.TopLevelEd = 0;
  p.AddNode(2, "C1", 0, 0).BottomLevel = 9999.0f;
  p.AddNode(3, "C2", 0, 0).BottomLevel = 3.0f;
  p.Write();

  TCalcWorkspace ws;
  ws.WorkDir = dir.path();
  ws.ProgDir = dir.path();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFl = 2;
  TDataCheck check;
  for (std::int32_t type : {0, 2}) {  // 全部, then 部位別 柱
    SCOPED_TRACE(type);
    c.rgCalcType = type;
    c.cbSection = 2;
    ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << dialog.told.back();
    // Floor 2: C1 on the footing, up from the foundation girder's top 0.
    const auto c2 = Totals("C-Level2_2.vrn");
    ASSERT_EQ(c2.size(), 1u);
    EXPECT_EQ(c2[0].ConTotal[0].str(), "1.26");   // 0.600*0.600*3.50
    EXPECT_EQ(c2[0].KataTotal[0].str(), "8.40");  // (0.60*2+0.60*2)*3.50
    EXPECT_FLOAT_EQ(FloatFile("CAreaLen_2.vrn"), 3.5f);
    // Floor 3: the round C2 on C1.
    const auto c3 = Totals("C-Level2_3.vrn");
    ASSERT_EQ(c3.size(), 1u);
    EXPECT_EQ(c3[0].ConTotal[0].str(), "1.50");   // 0.50*3.00
    EXPECT_EQ(c3[0].KataTotal[0].str(), "7.54");  // 2*3.14*0.40*3.00
    EXPECT_FLOAT_EQ(FloatFile("CAreaLen_3.vrn"), 3.0f);
  }
  // The pedestal under C1, computed with floor 1 by the run of 全部: from the
  // footing top -1.0 to the girder top 0, all of it below GL.
  const auto bc = Totals("BC-Level2_1.vrn");
  ASSERT_EQ(bc.size(), 2u);
  EXPECT_EQ(bc[0].Name.str(), "C1");
  EXPECT_EQ(bc[0].ConTotal[0].str(), "0.36");     // 0.600*0.600*1.00
  EXPECT_EQ(bc[0].EarthTotal[9].str(), "0.36");   // 残土
  EXPECT_EQ(bc[0].EarthTotal[8].str(), "-0.36");  // 埋戻
  EXPECT_EQ(bc[1].Name.str(), "壁接続");
  EXPECT_FLOAT_EQ(FloatFile("BCAreaLen_1.vrn"), 1.0f);
  EXPECT_EQ(dialog.told.back(), std::string(kCalcDoneMessage) +
                                    "\r\n\r\n未計算の部位: 壁, 柱の鉄筋\r\n集計は行われていません");
}

}  // namespace
}  // namespace vorn::test
