// Footings through the calculation run: range 部位別 基礎 and then 全部 on a
// project with footings on floor 1 (two plain ones, one sloped under a
// column of floor 2, a strip-footing base left by a girder pass) and a
// footing option entry; the level-2 totals of floor 1 derived by hand.

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/check_names.h"
#include "calc/members/footing/footing_driver_install.h"
#include "../recording_dialogs.h"
#include "footing_fixture.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

class FootingRunTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    SetCalcDialog(&dialog);
    ResetCalcDrivers();
    InstallFootingDriver();
  }
  void TearDown() override {
    ResetCalcDrivers();
    SetCalcDialog(nullptr);
    FootingTest::TearDown();
  }

  const TLevel2Rec& Record(const std::vector<TLevel2Rec>& recs, const std::string& name) {
    for (const TLevel2Rec& r : recs)
      if (r.Name.view() == name) return r;
    ADD_FAILURE() << "no record " << name;
    return recs.front();
  }

  AgreeingDialog dialog;
};

TEST_F(FootingRunTest, FloorOneTotalsThroughTheRun) {
  RangeBelow.Parts[0].Items[0] = 1;  // 捨コン 0.05 under F1
  RangeBelow.Parts[0].Thickness[0] = 0.05f;
  project->Spec->Cell(0, 0, 0).F.BlindingDepth = 0.05f;
  project->Spec->Cell(0, 0, 0).FC.ExtraDepth = 0.05f;  // pedestal widening
  TFootingLstRec& f1 = AddFootingEntry("F1", 2.0f, 2.0f, 0.5f);
  f1.BelowKind = 1;
  f1.H3 = -1.5f;
  f1.BaseBarX = PitchRow(2, 200);
  f1.BaseBarY = PitchRow(2, 200);
  TFootingLstRec& f2 = AddFootingEntry("F2", 2.0f, 2.0f, 0.5f);
  f2.H2 = 0.3f;
  f2.H3 = -1.5f;
  AddFootingEntry("F3", 1.2f, 1.0f, 0.3f).H3 = -1.0f;
  project->Lists->ColumnLists[2].emplace_back();
  project->Lists->ColumnLists[2].back().Name = "C1";
  project->Lists->ColumnLists[2].back().SizeX = 0.6f;
  project->Lists->ColumnLists[2].back().SizeY = 0.6f;
  project->Lists->ColumnHoopLists[2].emplace_back();
  project->Lists->ColumnAddLists[2].emplace_back();
  project->AddNode(1, "F1", 0, 0);
  project->AddNode(1, "F1", 6, 0);
  project->AddNode(1, "F2", 0, 6);
  project->AddNode(2, "C1", 0, 6);
  TOptRec& e = project->AddOptEntry(skFooting, "F1", 1, 1);
  e.ConcreteRows[0].Kind = 0;
  e.ConcreteRows[0].Formula = "0.5";
  e.ConcreteRows[0].Multiplier = "1";
  project->Write();
  TNBaseDataRec base{};
  base.Name = "F3";
  base.Length = 6.0f;
  base.BarLength = 6.5f;
  base.GirderWidth = 0.4f;
  base.GirderDepth = 0.9f;
  base.GirderBottom = -1.0f;
  base.ExcavLength = 6.0f;
  pfs::WriteCountedFile(dir / "NBaseData.vrn", std::vector<TNBaseDataRec>{base});

  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFl = 2;
  TDataCheck check;
  for (std::int32_t type : {2, 0}) {  // 部位別 基礎, then 全部
    SCOPED_TRACE(type);
    c.rgCalcType = type;
    c.cbSection = 0;
    ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << (dialog.told.empty() ? "" : dialog.told.back());
    const auto recs = pfs::ReadCountedFile<TLevel2Rec>(dir / "F-Level2_1.vrn", 100);
    const TLevel2Rec& r1 = Record(recs, "F1");
    EXPECT_EQ(r1.MemberCount, 3);                   // two nodes and the option entry
    EXPECT_EQ(r1.ConTotal[0].str(), "4.50");        // 2 x 2.000*2.000*0.50 + 0.5
    EXPECT_EQ(r1.KataTotal[0].str(), "8.00");       // 2 x (2.00*2+2.00*2)*0.50
    EXPECT_EQ(r1.EarthTotal[0].str(), "0.44");      // 2 x 2.10*2.10*0.050
    EXPECT_EQ(r1.BarTotal[1].str(), "87.56");       // 2 x 2 x 2.00 m x 11 bars of D13, 0.995 kg/m
    const TLevel2Rec& r2 = Record(recs, "F2");
    EXPECT_EQ(r2.ConTotal[0].str(), "2.59");        // with the prismoid under the 0.7 top
    EXPECT_EQ(r2.KataTotal[0].str(), "7.89");
    const TLevel2Rec& r3 = Record(recs, "F3");
    EXPECT_EQ(r3.ConTotal[0].str(), "2.16");        // 1.200*0.30*6.00
    EXPECT_EQ(r3.KataTotal[0].str(), "3.60");       // (0.30+0)*6.00*2
    EXPECT_EQ(Record(recs, "梁接続").MemberCount, 99999);
    const auto lvl1 = pfs::ReadCountedFile<TLevel1Rec>(dir / "F-Level1_1.vrn", 1000);
    ASSERT_FALSE(lvl1.empty());
    EXPECT_EQ(lvl1[0].KindName.str(), "基礎");
  }
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
}


// Sub-base layers with a node's rubble height, an additional formula, and a
// strip base with a lapped and a welded bar, through a run of 全部.
TEST_F(FootingRunTest, SubBaseRubbleAdditionalFormulaAndStripBaseBars) {
  RangeBelow.Parts[1].Items[0] = 2;  // row 2: 地業 0.10
  RangeBelow.Parts[1].Thickness[0] = 0.1f;
  TShiyoFRec& spec = project->Spec->Cell(0, 0, 0).F;
  spec.SubBaseDepth = 0.1f;
  spec.RubbleDepth = 0.1f;
  spec.LapLength = "40d";
  spec.WeldFrom = 5;  // D22 and thicker weld
  TFootingLstRec& f5 = AddFootingEntry("F5", 1.0f, 1.0f, 0.4f);
  f5.BelowKind = 2;
  f5.H3 = -1.0f;
  f5.AddPart.ConFormula[0] = "0.3";
  f5.AddPart.ConTimes[0] = "1";
  TFootingLstRec& f3 = AddFootingEntry("F3", 1.2f, 1.0f, 0.3f);
  f3.SkirtBarY = CountRow(2, 2);  // 縦ハカマ D13 along the strip: lapped
  f3.BaseBarY = CountRow(5, 4);   // 配力筋 D22: welded
  project->AddNode(1, "F5", 0, 0);
  project->Rubble[1] = {0.5f};
  project->Write();
  TNBaseDataRec base{};
  base.Name = "F3";
  base.Length = 6.0f;
  base.BarLength = 7.5f;
  base.GirderWidth = 0.4f;
  base.GirderDepth = 0.9f;
  base.GirderBottom = -1.0f;
  base.ExcavLength = 6.0f;
  pfs::WriteCountedFile(dir / "NBaseData.vrn", std::vector<TNBaseDataRec>{base});

  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFl = 2;
  TDataCheck check;
  ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << (dialog.told.empty() ? "" : dialog.told.back());
  const auto recs = pfs::ReadCountedFile<TLevel2Rec>(dir / "F-Level2_1.vrn", 100);
  const TLevel2Rec& r5 = Record(recs, "F5");
  EXPECT_EQ(r5.ConTotal[0].str(), "0.70");    // 1.000*1.000*0.40 and the added 0.3
  EXPECT_EQ(r5.EarthTotal[2].str(), "0.14");  // 地業 1.20*1.20*0.100
  EXPECT_EQ(r5.EarthTotal[3].str(), "0.72");  // the node's rubble 1.20*1.20*0.50
  EXPECT_EQ(r5.EarthTotal[4].str(), "2.40");  // its formwork (1.20*2+1.20*2)*0.50
  const TLevel2Rec& r3 = Record(recs, "F3");
  EXPECT_EQ(r3.BarTotal[1].str(), "17.15");   // (0.30*2+7.50 + 0.52 lap) x 2 = 17.24 m of D13
  EXPECT_EQ(r3.BarTotal[4].str(), "91.20");   // 4 x 7.50 m of D22 at 3.04 kg/m
  EXPECT_EQ(r3.WeldTotal[4].str(), "4.00");   // one weld per D22 bar
  // The detail texts follow the line blocks; the Buzai file is the same before options.
  EXPECT_EQ(pfs::ReadCountedFile<TSubRec>(dir / "F-Sub_1.vrn", 100).size(), 2u);
  EXPECT_EQ(pfs::ReadCountedFile<TLevel2Rec>(dir / "FBuzai_1.vrn", 100).size(), recs.size());
  EXPECT_EQ(File("F-HonsuNumberData1.vrn"), std::string(4, '\0'));
}

}  // namespace
}  // namespace vorn::test
