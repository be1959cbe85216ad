// The slab driver over a floor: which regions it computes, what it tells the
// user, the memo heading and the totals per name, and the files it leaves.

#include <cstring>
#include <deque>
#include <optional>

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_controls.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/level_records.h"
#include "calc/core/gas_names.h"
#include "calc/members/slab/slab_driver.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_result.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "../added_letters.h"
#include "../recording_dialogs.h"
#include "slab_fixture.h"

namespace vorn::test {
namespace {

class SlabDriverTest : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    SetCalcDialog(&dialog);
    ZatsuSlabName1 = "Z";
    ZatsuSlabKind1 = 1;
    const char* lineNames[] = {"Y1", "X2", "Y2", "X1"};
    for (int r = 0; r < 4; ++r) Plan(2).LineNames[static_cast<std::size_t>(r)] = lineNames[r];
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    ZatsuSlabName1.clear();
    ZatsuSlabKind1 = 0;
    SlabTest::TearDown();
  }

  // Regions over the same rectangle on floor 2, named in order.
  void Regions(std::initializer_list<const char*> names) {
    TFszSlabRec model = Plan(2).Slabs[0];
    Plan(2).Slabs.clear();
    for (const char* name : names) {
      model.Name = name;
      Plan(2).Slabs.push_back(model);
    }
  }

  void RunFloor(int floor) {
    ws->CalcFloor = floor;
    ws->CalcSection = skSlab;
    SlabCalcMain();
  }

  std::string File(const std::string& name) const { return platform::fs::JoinPath(dir.path(), name); }

  UnaskedDialog dialog;
};

TEST_F(SlabDriverTest, SlabsOfOneNameShareTotalsAndEachOtherNameAndMiscPartHasItsOwn) {
  project->Lists->SlabList.push_back(SlabEntry("Z1"));
  project->Lists->SlabVoidList.emplace_back();
  Regions({"S1", "", "S1", "s1", "D1", "Z1", "S9", "S9"});
  Load();
  RunFloor(2);

  ASSERT_EQ(ws->BuzaiList.Count(), 3u);
  EXPECT_EQ(ws->BuzaiList[0].Name, "S1");
  EXPECT_EQ(ws->BuzaiList[0].MemberCount, 2);
  EXPECT_EQ(ws->BuzaiList[1].Name, "s1");
  EXPECT_EQ(ws->BuzaiList[2].Name, "D1");
  ASSERT_EQ(ws->BuzaiListZ1.Count(), 1u);
  EXPECT_EQ(ws->BuzaiListZ1[0].Name, "Z1");
  EXPECT_EQ(ws->CalcLineList.Count(), 4u);
  EXPECT_EQ(ws->CalcLineListZ1.Count(), 1u);
  EXPECT_EQ(ws->CalcLineList[0].Heading,
            "(#1)..   G1 (Y1) ...G1 (X2) ...G1 (Y2) ...G1 (X1) .....SL天 0.000m");
  EXPECT_EQ(ws->CalcLineList[1].Heading.view().substr(0, 9), "(#3)..   ");

  // The unlisted name is told of once.
  const std::vector<std::string> expected = {
      "リスト部に登録されていないスラブがあります\r\n1F       (#7)    S9\r\nこのスラブは計算しません。"};
  EXPECT_EQ(dialog.told, expected);
  EXPECT_EQ(CalcAbortFlag, 0);
  // Areas of the clear 5.70 x 4.70 bay: S1 twice and s1 as slabs, D1 on
  // grade, the misc slab in neither.
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("SAreaLen_2.vrn")), 3 * 26.79f, 1e-4);
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("DoAreaLen_2.vrn")), 26.79f, 1e-5);
}

TEST_F(SlabDriverTest, AnEdgeWithoutCarryingMemberShowsStarsInTheHeading) {
  Member(2, 1).TopLevelSt = Member(2, 1).TopLevelEd = -1.0f;
  Plan(2).Slabs[0].Level = 0.05f;
  Load();
  RunFloor(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(ws->CalcLineList[0].Heading,
            "(#1)..   G1 (Y1) ...(***)___G1 (Y2) ...G1 (X1) .....SL天 0.050m");
}

TEST_F(SlabDriverTest, AFloorWithoutSlabsStillWritesItsFilesEmpty) {
  Plan(3).Slabs.clear();
  Load();
  RunFloor(3);
  EXPECT_EQ(platform::fs::ReadBlockFile<std::int32_t>(File("S-HonsuNumberData3.vrn")), 0);
  EXPECT_EQ(platform::fs::ReadBlockFile<float>(File("SAreaLen_3.vrn")), 0.0f);
  EXPECT_EQ(platform::fs::ReadBlockFile<float>(File("SAreaLen_3.vrn")), 0.0f);
  EXPECT_EQ(platform::fs::ReadBlockFile<float>(File("DoAreaLen_3.vrn")), 0.0f);
  EXPECT_TRUE(platform::fs::ReadCountedFile<TSlabSheetLenRec>(File("SlabSheetLen3.vrn"), 100).empty());
  EXPECT_TRUE(dialog.told.empty());
}

TEST_F(SlabDriverTest, AnOutlineNamingNoMemberStopsTheRunWithNothingOfTheFloorWritten) {
  Plan(2).Slabs[0].EdgeRow[1] = 40;
  Load();
  RunFloor(2);
  ASSERT_EQ(dialog.told.size(), 1u);
  EXPECT_EQ(dialog.told[0].substr(0, 28), "計算できないスラブがあります");
  EXPECT_EQ(CalcAbortFlag, 1);
  EXPECT_FALSE(platform::fs::FileExists(File("SAreaLen_2.vrn")));
  CalcAbortFlag = 0;
}

TEST_F(SlabDriverTest, QuantitiesAddUpByKindSizeAndWeldAsTwoDecimalTexts) {
  Load();
  BuildGasNames();
  ws->CalcFloor = 2;
  ws->CalcSection = skSlab;
  ws->CurMemberName = "S1";
  ws->CurConcKind = 0;
  ws->CurKataKind = 1;
  ws->PlaceCount = 1;
  for (int i = 0; i < 2; ++i) {
    CalcLine_Clear();
    CurCalcLine.ConResult = "1.25";
    CurCalcLine.KataResult = "2.50";
    CurCalcLine.AddConResult[10] = "0.504";
    CurCalcLine.AddConKind[10] = 1;
    CurCalcLine.BarSize[0] = "D13";
    CurCalcLine.BarResult[0] = "3.40";
    CurCalcLine.BarJoints[0] = "2";
    CurCalcLine.Nekiri.Result = "4.00";
    SlabResult_Add();
  }
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  const TBuzaiRec& t = ws->BuzaiList[0];
  EXPECT_EQ(t.MemberCount, 2);
  EXPECT_EQ(t.ConTotal[0], "2.50");
  EXPECT_EQ(t.ConTotal[1], "1.00");  // 0.504 is 0.50 once added, twice 1.00
  EXPECT_EQ(t.KataTotal[1], "5.00");
  EXPECT_EQ(t.BarTotal[1], "6.80");  // bar row 2 (D13)
  EXPECT_EQ(t.WeldTotal[1], "4.00");
  EXPECT_EQ(t.EarthTotal[5], "8.00");
  EXPECT_EQ(t.EarthTotal[0], "0.00");

  // Without earthwork, the excavation and the other soil lines are emptied first.
  ws->EarthMode = 2;
  CalcLine_Clear();
  CurCalcLine.Nekiri.Result = "4.00";
  CurCalcLine.Zando.Result = "1.00";
  SlabResult_Add();
  EXPECT_EQ(ws->BuzaiList[0].EarthTotal[5], "8.00");
  EXPECT_EQ(ws->BuzaiList[0].EarthTotal[9], "0.00");
  EXPECT_EQ(ws->CalcLineList[2].Nekiri.Result, "0.00");
  ws->EarthMode = 0;

  // A bar quantity of a size the bar table does not have stops the run.
  CalcLine_Clear();
  CurCalcLine.BarName[3] = "上端筋";
  CurCalcLine.BarSize[3] = "X99";
  CurCalcLine.BarResult[3] = "1.00";
  EXPECT_THROW(SlabResult_Add(), TCalcError);
}

TEST_F(SlabDriverTest, ARunOfTheSlabsAloneComputesEveryFloorThroughTheInstalledDriver) {
  TSlabLstRec& s1 = Slab("S1");
  s1.AddPart.ConFormula[0] = "2*1.5";
  s1.AddPart.ConTimes[0] = "1";
  Plan(2).Slabs[0].Name = "D1";
  TCalcOptionControls controls = RunControls();
  controls.rgCalcType = 2;  // 部位別
  controls.cbSection = 5;   // スラブ
  EXPECT_EQ(RunWith(InstallSlabDriver, controls), TCalcRunEnd::Completed);

  for (int f = 1; f <= 3; ++f) {
    EXPECT_TRUE(platform::fs::FileExists(File("S-HonsuNumberData" + std::to_string(f) + ".vrn"))) << f;
    EXPECT_TRUE(platform::fs::FileExists(File("SlabSheetLen" + std::to_string(f) + ".vrn"))) << f;
  }
  // The last floor's S1: 5.70*4.70*0.150 = 4.02 and its additional
  // concrete (2*1.5)*1 = 3.00, both in its own kind.
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].Name, "S1");
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0], "7.02");
  // Every slab quantity is computed: the end message names no slab part.
  ASSERT_FALSE(dialog.told.empty());
  EXPECT_EQ(dialog.told.back().find("スラブの"), std::string::npos) << dialog.told.back();
}

// The letters of a slab's additional formulas are the slab in hand's: A its
// thickness 0.150, L and S its clear spans, 6.00 - 0.30 = 5.70 and
// 5.00 - 0.30 = 4.70 between the 0.30 girders G1 (5.60 and 4.60 between
// the 0.40 foundation girders of floor 1).
TEST_F(SlabDriverTest, AdditionalFormulaLettersAreTheSlabsOwn) {
  PutLetterRows(Slab("S1").AddPart, "ASL");
  TCalcOptionControls controls = RunControls();
  controls.rgCalcType = 2;  // 部位別
  controls.cbSection = 5;   // スラブ
  ASSERT_EQ(RunWith(InstallSlabDriver, controls), TCalcRunEnd::Completed);
  using V = std::map<char, std::string>;
  EXPECT_EQ(LetterValues(ListFormworkLines(File("S-Level1_1.vrn")), "ASL"),
            (V{{'A', "0.15"}, {'S', "4.60"}, {'L', "5.60"}}));
  for (int f = 2; f <= 3; ++f)
    EXPECT_EQ(LetterValues(ListFormworkLines(File("S-Level1_" + std::to_string(f) + ".vrn")), "ASL"),
              (V{{'A', "0.15"}, {'S', "4.70"}, {'L', "5.70"}}))
        << f;
}

TEST_F(SlabDriverTest, AWholeRunFilesSlabsSlabsOnGradeAndMiscSlabsApart) {
  project->Lists->SlabList.push_back(SlabEntry("Z1"));
  project->Lists->SlabVoidList.emplace_back();
  TSlabLstRec& s1 = Slab("S1");
  s1.AddPart.ConFormula[0] = "2*1.5";
  s1.AddPart.ConTimes[0] = "1";
  s1.AddPart.FormFormula[0] = "4";
  s1.AddPart.FormTimes[0] = "2";
  Slab("D1").AddPart.ConFormula[0] = "1";
  Slab("D1").AddPart.ConTimes[0] = "1";
  TFszSlabRec model = Plan(3).Slabs[0];
  Plan(3).Slabs.clear();
  for (const char* name : {"S1", "S1", "D1", "Z1"}) {
    model.Name = name;
    Plan(3).Slabs.push_back(model);
  }
  TCalcOptionControls controls = RunControls();
  controls.edSlabName1 = "Z";
  controls.cbSlabName1 = 1;
  EXPECT_EQ(RunWith(InstallSlabDriver, controls), TCalcRunEnd::Completed);

  const auto slabs = platform::fs::ReadCountedFile<TLevel2Rec>(File("S-Level2_3.vrn"), 100);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0].Name, "S1");
  EXPECT_EQ(slabs[0].MemberCount, 2);
  EXPECT_EQ(slabs[0].ConTotal[0], "14.04");   // twice 5.70*4.70*0.150 = 4.02 and (2*1.5)*1 = 3.00
  EXPECT_EQ(slabs[0].KataTotal[0], "69.58");  // twice 5.70*4.70 = 26.79 and (4)*2 = 8.00
  const auto ground = platform::fs::ReadCountedFile<TLevel2Rec>(File("Do-Level2_3.vrn"), 100);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_EQ(ground[0].Name, "D1");
  EXPECT_EQ(ground[0].ConTotal[0], "5.02");
  const auto misc = platform::fs::ReadCountedFile<TBuzaiRec>(File("S-Level2Z1_3.vrn"), 100);
  ASSERT_EQ(misc.size(), 1u);
  EXPECT_EQ(misc[0].Name, "Z1");
  EXPECT_EQ(misc[0].MemberCount, 1);
  const auto miscLines = platform::fs::ReadCountedFile<TCalcLineRec>(File("S-Level1Z1_3.vrn"), 100);
  ASSERT_EQ(miscLines.size(), 1u);
  EXPECT_EQ(miscLines[0].Heading, "(#4)..   G1...G1...G1...G1.....SL天 0.000m");
  // The clear bay is 5.70 x 4.70 between the 0.3 m girders.
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("SAreaLen_3.vrn")), 2 * 26.79f, 1e-4);
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("DoAreaLen_3.vrn")), 26.79f, 1e-5);
}

TEST_F(SlabDriverTest, TheHeadingEndsWithTheLevelOrTheSlope) {
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  TSlabWork& w = SlabWork();
  const struct {
    float slope, kataSlope;
    std::uint8_t upKata;
    const char* ending;
  } cases[] = {{0.0f, 0.0f, 1, "SL天 0.000m"}, {0.4f, 0.4f, 1, "傾斜(上面型枠)"}, {0.4f, 0.4f, 0, "傾斜"},
               {0.2f, 0.2f, 1, "傾斜"}};
  for (const auto& c : cases) {
    w.SlabSlope = c.slope;
    w.SlabKataSlope = c.kataSlope;
    ws->IsUpKata = c.upKata;
    const std::string heading = SlabHeading_Make();
    const std::string ending = c.ending;
    ASSERT_GE(heading.size(), ending.size());
    EXPECT_EQ(heading.substr(heading.size() - ending.size()), ending) << c.slope << " " << int(c.upKata);
  }
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// A small building through a whole run of the slabs. Floor 1F: two S1 bays of
// 6.60 x 4.60 between G1 (0.3 x 0.6, formwork kind 2) centre lines, the left
// one with a plan opening 1.0 x 0.6 and a step «2*1*0.2» at position 1. Floor
// 基礎: D1 on FG1 (0.4) in a 6.20 x 4.20 bay whose corner nodes are footings
// at GL -0.10, the region's sub-base row 捨コン 0.05 and 地業 0.10, the
// excavation allowance fixed at 0.3.
class SlabBuildingTest : public SlabDriverTest {
 protected:
  void SetUp() override {
    SlabDriverTest::SetUp();
    Plan(3).Slabs.clear();
    const float x2[] = {0, 6.6f, 6.6f, 0}, y2[] = {0, 0, 4.6f, 4.6f};
    const float x1[] = {0, 6.2f, 6.2f, 0}, y1[] = {0, 0, 4.2f, 4.2f};
    for (int k = 0; k < 4; ++k) {
      Plan(2).Nodes[static_cast<std::size_t>(k)].X = x2[k];
      Plan(2).Nodes[static_cast<std::size_t>(k)].Y = y2[k];
      TFszColumnRec& footing = Plan(1).Nodes[static_cast<std::size_t>(k)];
      footing.X = x1[k];
      footing.Y = y1[k];
      footing.Name = "F1";
      footing.GLLevel = -0.10f;
    }
    TFszSlabRec& left = Plan(2).Slabs[0];
    left.OpenCount = 1;
    left.OpenName[0] = "1.0*0.6";
    left.OpenMulti[0] = 1;
    left.StepCount = 1;
    left.StepPos[0] = 1;
    left.StepSpec[0] = "2*1*0.2";
    TFszSlabRec right = RightBay(2, "G1", left, 13.2f, 4.6f);
    right.OpenCount = right.StepCount = 0;
    Plan(2).Slabs.push_back(right);
    Plan(1).Slabs[0].Name = "D1";
    Plan(1).Slabs[0].BelowCode = 4;
    TRangeBelowPart& row4 = RangeBelow.Parts[3];
    row4 = TRangeBelowPart{};
    row4.Items[0] = 1;
    row4.Thickness[0] = 0.05f;
    row4.Items[1] = 2;
    row4.Thickness[1] = 0.10f;
    project->Lists->GirderLists[2][0].FormKind = 2;
    project->Lists->GirderLists[1][0].FormKind = 1;
    TFootingLstRec foot{};
    foot.Name = "F1";
    foot.Shape = 1;
    foot.SizeX = foot.SizeY = 1.0f;
    project->Lists->FootingList.push_back(foot);
    YoboriFixed = "0.3";
  }
  void TearDown() override {
    YoboriFixed.clear();
    SlabDriverTest::TearDown();
  }

  TCalcRunEnd Run() {
    TCalcOptionControls controls = RunControls();
    controls.rgSuteconPanel = 0;  // 計上する
    controls.rgYobori = 3;        // pattern 4, fixed
    return RunWith(InstallSlabDriver, controls);
  }

  // The level-1 lines of the slab file of the floor as "item: formula = result".
  std::vector<std::string> Lines(int floor) const {
    std::vector<std::string> out;
    for (const TLevel1Rec& r :
         platform::fs::ReadCountedFile<TLevel1Rec>(File("S-Level1_" + std::to_string(floor) + ".vrn"), 1000))
      if (r.ItemCode != 0)  // not the memo heading
        out.push_back(std::to_string(r.ItemCode) + ": " + r.FormulaText.str() + " = " + r.Result.str());
    return out;
  }
};

// The bytes of a sheet-length record as the girder pass reads them back.
std::string SheetRecordBytes(std::int32_t slabNo, const std::string& slab, const std::string& beam, float length) {
  std::string b(36, '\0');
  std::memcpy(&b[0], &slabNo, 4);
  b[4] = static_cast<char>(slab.size());
  b.replace(5, slab.size(), slab);
  b[11] = static_cast<char>(beam.size());
  b.replace(12, beam.size(), beam);
  b[18] = 10;
  b.replace(19, 10, "0000000000");
  std::memcpy(&b[32], &length, 4);
  return b;
}

TEST_F(SlabBuildingTest, SlabsAndASlabOnGradeThroughARun) {
  ASSERT_EQ(Run(), TCalcRunEnd::Completed);
  for (const std::string& text : dialog.told) EXPECT_EQ(text.find("面積がゼロ"), std::string::npos) << text;

  // 1F: clear bays of 6.30 x 4.30; the step adds 0.2 * (2 + 1 - 0.15) to the
  // concrete, 0.2 * 3 + 0.2 * (1.85 + 0.85) to the formwork; no earthwork.
  EXPECT_EQ(Lines(2), (std::vector<std::string>{"101: (6.30*4.30-0.60+0.57)*0.150 = 4.06",
                                                "201: 6.30*4.30-0.60+1.14 = 27.63", "101: 6.30*4.30*0.150 = 4.06",
                                                "201: 6.30*4.30 = 27.09"}));
  const auto slabs = platform::fs::ReadCountedFile<TLevel2Rec>(File("S-Level2_2.vrn"), 100);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0].MemberCount, 2);
  EXPECT_EQ(slabs[0].ConTotal[0], "8.12");
  EXPECT_EQ(slabs[0].KataTotal[0], "54.72");
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("SAreaLen_2.vrn")), 2 * 6.3f * 4.3f, 1e-4);
  // Each bay's four edges rest on G1, in edge order.
  const std::optional<std::string> sheets = platform::fs::ReadFile(File("SlabSheetLen2.vrn"));
  ASSERT_TRUE(sheets);
  std::string expected(4, '\0');
  expected[0] = 8;
  // The lengths between the corners, as single-precision differences.
  const float left = 6.45f - 0.15f, right = 13.05f - 6.75f, across = 4.45f - 0.15f;
  for (const float len : {left, across, left, across}) expected += SheetRecordBytes(1, "S1", "G1", len);
  for (const float len : {right, across, right, across}) expected += SheetRecordBytes(2, "S1", "G1", len);
  EXPECT_EQ(*sheets, expected);

  // 基礎: D1 between FG1 faces 5.80 x 3.80; its sub-base reaches the
  // girders' outer faces (6.60 x 4.60) and the excavation 0.3 beyond them
  // (7.20 x 5.20). Depth -0.10 - (0 - 0.15) + 0.15 = 0.20; the dug area
  // beyond the outer faces is filled back, the rest is surplus soil.
  EXPECT_EQ(Lines(1), (std::vector<std::string>{
                          "101: 5.80*3.80*0.150 = 3.31", "301: (6.60*4.60)*0.050 = 1.52", "401: 6.60*2+4.60*2 = 22.40",
                          "501: (6.60*4.60)*0.100 = 3.04", "801: 7.20*5.20*0.20 = 7.49", "1101: +7.08*0.20 = 1.42",
                          "1201: 7.49-1.42 = 6.07"}));
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("DoAreaLen_1.vrn")), 5.8f * 3.8f, 1e-4);

  // The girder deductions each floor leaves for its girder pass: the edges
  // times the slab thickness, under the girders' class and formwork kind.
  RunFloor(2);
  EXPECT_NEAR(ws->SlabBeamDeduct.Sums[2][2], 2 * 2 * (6.3f + 4.3f) * 0.15f, 1e-4);  // 大梁, kind 2
  RunFloor(1);
  EXPECT_NEAR(ws->SlabBeamDeduct.Sums[0][1], 2 * (5.8f + 3.8f) * 0.15f, 1e-5);  // 基礎大梁, kind 1
  float others = 0;
  for (const auto& table : ws->SlabBeamDeduct.Sums)
    for (const float v : table) others += v;
  EXPECT_NEAR(others, 2 * (5.8f + 3.8f) * 0.15f, 1e-5);
}

}  // namespace
}  // namespace vorn::test
