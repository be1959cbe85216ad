// A floor of one mat slab through a whole run, with footings, sub-base,
// earthwork and a mesh: its level-1 lines and totals by hand, with the
// footing deduction on and off.

#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/level_records.h"
#include "calc/core/option_controls.h"
#include "calc/members/matslab/matslab_driver.h"
#include "../added_letters.h"
#include "../slab/slab_bars_fixture.h"
#include "matslab_fixture.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// R1 clear 5.60 x 4.60 (0.4 thick, bottom -0.4) between FG1 girders 0.4
// wide, FGS1 under its bottom edge; sub-base row 6: 捨コン 0.05, 地業 0.10,
// ラップル 0.20; floor GL 0.25, so dug 1.00 deep; an allowance of 0.1 on
// each side (dug to 0.1 beyond the girders' outer faces: 6.60 x 5.60).
// Footings on the slab bottom, 0.5 high: F1 2.0 x 2.0 inside, F2 1.0 x 1.0
// across the bottom edge, F3 1.0 x 1.0 turned an eighth inside; their
// page's margins 0.1 (捨コン) and 0.2 (地業). A mesh of D13 at 250 anchored
// by 0.30 (top) and 0.20 (bottom) into the girders, by 0.40 and 0.25 into GS
// girders.
class MatSlabRunEndTest : public MatSlabFootingTest {
 protected:
  void SetUp() override {
    MatSlabFootingTest::SetUp();
    YoboriFixed = "0.1";
    TGirderLstRec gs = project->Lists->GirderLists[1][0];
    gs.Name = "FGS1";
    project->Lists->GirderLists[1].push_back(gs);
    project->Lists->NunoLists[1].emplace_back();
    Member(1, 0).Name = "FGS1";

    TRangeBelowPart& row = RangeBelow.Parts[5];
    row = TRangeBelowPart{};
    const std::int32_t items[] = {1, 2, 3};
    const float thickness[] = {0.05f, 0.10f, 0.20f};
    for (int k = 0; k < 3; ++k) row.Items[k] = items[k], row.Thickness[k] = thickness[k];
    Plan(1).RPlates[0].BelowCode = 6;
    Bukken.GLine[1] = 0.25f;

    project->Spec->Cell(0, 0, 0).F.BlindingDepth = 0.1f;
    project->Spec->Cell(0, 0, 0).F.SubBaseDepth = 0.2f;
    for (int j = 0; j < 10; ++j) {
      TShiyoSlabRec& r = project->Spec->Cell(j, 0, 0).R;
      r.AnchorTopInner = "0.30";
      r.AnchorBottomInner = "0.20";
      r.AnchorTopGS = "0.40";
      r.AnchorBottomGS = "0.25";
      r.ExtraTop = "0.15";
      r.LapLength = "0";
    }
    TVoidSlabLstRec& c = project->Lists->RPlateVoidList[0];
    MeshRows(MatSlab("R1"), c, PitchRow(D13, 250));
    c.Flag0 = 1;  // 土

    Entry("F1");
    Entry("F2", 1.0f, 1.0f);
    Entry("F3", 1.0f, 1.0f);
    Node("F1", 3.5f, 2.0f);
    Node("F2", 4.5f, 0.2f);
    Node("F3", 1.5f, 3.5f).Rotation = 0.125f;
  }
  void TearDown() override {
    RangeBelow.Parts[5] = TRangeBelowPart{};
    MatSlabFootingTest::TearDown();
  }
  std::vector<std::string> Run(bool deduct, std::int32_t kgOrM) {
    TCalcOptionControls controls = RunControls();
    controls.rgCalcType = 2;  // 部位別
    controls.cbSection = 4;   // 耐圧版
    controls.cbRMinusF = deduct;
    controls.rgKgOrM = kgOrM;
    controls.rgYobori = 3;  // パタン4 (fixed)
    EXPECT_EQ(RunWith(InstallRPlateDriver, controls), TCalcRunEnd::Completed);
    std::vector<std::string> lines;
    for (const TLevel1Rec& r : platform::fs::ReadCountedFile<TLevel1Rec>(File("R-Level1_1.vrn"), 1000))
      if (r.ItemCode != 0)
        lines.push_back(std::to_string(r.ItemCode) + " " + r.Name2.str() + " " + r.Name3.str() + " " +
                        r.FormulaText.str() + " " + r.Quantity.str() + " " + r.Result.str());
    return lines;
  }
  TLevel2Rec Totals() {
    const auto totals = platform::fs::ReadCountedFile<TLevel2Rec>(File("R-Level2_1.vrn"), 100);
    EXPECT_EQ(totals.size(), 1u);
    return totals.empty() ? TLevel2Rec{} : totals[0];
  }
};

// The mesh: direction 1 24 bars over S (5.6 / 0.25 -> 23 + 1) from the
// top girder (inner) to FGS1, direction 2 20 bars over L between inner ends;
// 492.40 m of D13 (489.94 kg at 0.995 kg/m).
const std::vector<std::string> kBars = {
    "2101 *モチアミ上筋/両ア D13 0.30+4.60+0.40 =5.30*24*1 127.20",
    "2101 *モチアミ下筋/両ア D13 0.20+4.60+0.25 =5.05*24*1 121.20",
    "2101  モチアミ上筋/両ア D13 0.30+5.60+0.30 =6.20*20*1 124.00",
    "2101  モチアミ下筋/両ア D13 0.20+5.60+0.20 =6.00*20*1 120.00",
};

// The letters of a mat slab's additional formulas are the mat slab in
// hand's: A its thickness 0.40, L and S its clear spans 5.60 and 4.60.
TEST_F(MatSlabRunEndTest, AdditionalFormulaLettersAreTheMatSlabsOwn) {
  PutLetterRows(MatSlab("R1").AddPart, "ASL");
  Run(true, 0);
  EXPECT_EQ(LetterValues(ListFormworkLines(File("R-Level1_1.vrn")), "ASL"),
            (std::map<char, std::string>{{'A', "0.40"}, {'S', "4.60"}, {'L', "5.60"}}));
}

TEST_F(MatSlabRunEndTest, WithTheFootingsTakenOut) {
  // Concrete less F1 (4.00 x 0.4), F2 (0.5 x 1.0 inside the edge) and F3;
  // 捨コン less the footings widened by 0.1 each side (4.84 + 0.72 + 1.44),
  // 地業 by 0.2 (5.76 + 0.98 + 1.96); ラップル as it is; the excavation less
  // the footings widened by the allowance, 0.1 each side, on the dug-out
  // outline (4.84 + 1.32 + 1.44); the backfill 6.60 x 5.60 - 5.60 x 4.60
  // less the footings; the surplus the difference.
  std::vector<std::string> expected = {
      "101 Fc21  5.60*4.60*0.400 =10.30*1 10.30",
      "102 Fc21  -(4.00*0.400) =-1.60*1 -1.60",
      "102 Fc21  -(0.50*1.00*0.400) =-0.20*1 -0.20",
      "102 Fc21  -(1.00*0.400) =-0.40*1 -0.40",
      "301   (5.60*4.60-7.00)*0.050 =0.94*1 0.94",
      "501   (5.60*4.60-8.70)*0.100 =1.71*1 1.71",
      "601   (5.60*4.60)*0.200 =5.15*1 5.15",
      "701   (5.60*2+4.60*2)*0.200 =4.08*1 4.08",
      "801   (6.60*5.60-7.60)*1.00 =29.36*1 29.36",
      "1101   +11.20*1.00-7.60*1.00 =3.60*1 3.60",
      "1201   29.36-3.60 =25.76*1 25.76",
  };
  expected.insert(expected.end(), kBars.begin(), kBars.end());
  EXPECT_EQ(Run(true, 0), expected);
  const TLevel2Rec t = Totals();
  EXPECT_EQ(t.ConTotal[0], "8.10");
  EXPECT_EQ(t.BarTotal[D13 - 1], "489.94");
  for (const std::string& text : told.texts) EXPECT_EQ(text.find("基礎控除"), std::string::npos) << text;
}

TEST_F(MatSlabRunEndTest, WithoutTheDeductionInMetres) {
  std::vector<std::string> expected = {
      "101 Fc21  5.60*4.60*0.400 =10.30*1 10.30",
      "301   (5.60*4.60)*0.050 =1.29*1 1.29",
      "501   (5.60*4.60)*0.100 =2.58*1 2.58",
      "601   (5.60*4.60)*0.200 =5.15*1 5.15",
      "701   (5.60*2+4.60*2)*0.200 =4.08*1 4.08",
      "801   6.60*5.60*1.00 =36.96*1 36.96",
      "1101   +11.20*1.00 =11.20*1 11.20",
      "1201   36.96-11.20 =25.76*1 25.76",
  };
  expected.insert(expected.end(), kBars.begin(), kBars.end());
  EXPECT_EQ(Run(false, 1), expected);
  const TLevel2Rec t = Totals();
  EXPECT_EQ(t.ConTotal[0], "10.30");
  EXPECT_EQ(t.BarTotal[D13 - 1], "492.40");
}

}  // namespace
}  // namespace vorn::test
