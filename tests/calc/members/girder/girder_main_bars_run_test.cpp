// The girder main bars through the girder pass: three spans of G1 on one
// plan line between 0.6 m columns 6.6 m apart, each span its own member.

#include <string>

#include "calc/core/calc_records.h"
#include "calc/core/calc_options.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/girder_main.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_joint_rules.h"
#include "girder_fixture.h"
#include "platform/fs/files.h"
#include "spec/shiyo_page_records.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {
namespace {

constexpr std::int32_t kD25 = 6;

class GirderMainBarsRunTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    // Floor 2: Y1 over four columns, three segments; X1 carries no girder.
    TFszFile& plan = Plan(2);
    plan.Nodes.clear();
    for (float x : {0.0f, 6.6f, 13.2f, 19.8f}) {
      TFszColumnRec& n = project->AddNode(2, "C1", x, 0.0f);
      n.FaceRuleX = n.FaceRuleY = 3;
      n.BottomLevel = n.GLLevel = 9999.0f;
    }
    plan.Nodes.push_back(Plan(3).Nodes[2]);  // keeps X1's end node 4
    plan.Members[1][0].EdColumn = 4;
    plan.Members[1][0].Name = "";
    TFszGBWRec seg = plan.Members[0][0];
    std::vector<TFszGBWRec> row(3, seg);
    for (int k = 0; k < 3; ++k) {
      row[k].StColumn = k;
      row[k].EdColumn = k + 1;
      row[k].EndCodeSt = "C";
      row[k].EndCodeEd = "C";
    }
    row[0].EndCodeSt = "A";
    row[2].EndCodeEd = "A";
    plan.Members[0] = row;
    plan.Lines[0].resize(3);
    // Columns above every node, so no end is a terminal end.
    for (float x : {6.6f, 13.2f, 19.8f}) {
      TFszColumnRec& n = project->AddNode(3, "C1", x, 0.0f);
      n.FaceRuleX = n.FaceRuleY = 3;
      n.BottomLevel = n.GLLevel = 9999.0f;
    }

    TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
    g.TopBarA = g.TopBarB = g.TopBarC = CountRow(kD25, 4);
    g.BottomBarA = g.BottomBarB = g.BottomBarC = CountRow(kD25, 4);

    project->Spec->BigCFormulaG[0] = "0.8m";
    for (int j = 0; j < 10; ++j) {
      TShiyoGRec& s = project->Spec->Cell(j, 0, 0).G;
      s.LapLength = "40d";
      s.Anchor[kAnchorTopColOuter] = "30d";
      s.Anchor[kAnchorTopColInner] = "45d";
      s.Anchor[kAnchorBottomColOuter] = "20d";
      s.Anchor[kAnchorBottomColInner] = "15d";
    }
  }

  void Pass() {
    ws->CalcSection = 4;
    ws->CalcFloor = 2;
    GirderCalcMain();
  }

  struct TLine {
    std::string Name, Size, Formula, Qty, Joints, Result;
  };
  std::vector<TLine> Lines(std::size_t member) {
    const TCalcLineRec& b = ws->CalcLineList[member];
    std::vector<TLine> out;
    for (int i = 0; i < kBarLineCount && !b.BarName[i].empty(); ++i)
      out.push_back({b.BarName[i].str(), b.BarSize[i].str(), b.BarFormula[i].str(), b.BarQty[i].str(),
                     b.BarJoints[i].str(), b.BarResult[i].str()});
    return out;
  }

  const TLevel2Rec* Level2(const std::string& name) {
    for (auto* list : {&ws->Lvl2List1, &ws->Lvl2List2, &ws->Lvl2List3, &ws->Lvl2List4})
      for (std::size_t i = 0; i < list->Count(); ++i)
        if ((*list)[i].Name.str() == name) return &(*list)[i];
    return nullptr;
  }
};

TEST_F(GirderMainBarsRunTest, ThreeSpansAnchorAtTheOuterEndsOnly) {
  Load();
  Pass();
  ASSERT_EQ(ws->CalcLineList.Count(), 3u);

  // The middle span runs on at both ends: 0.30 + L + 0.30 and one lap of 40d.
  const auto middle = Lines(1);
  ASSERT_EQ(middle.size(), 2u);
  for (const TLine& l : middle) {
    EXPECT_EQ(l.Size, "D25");
    EXPECT_EQ(l.Formula, "0.30+6.00+0.30+1.00*1.00");
    EXPECT_EQ(l.Qty, "=7.60*4*1");
    EXPECT_EQ(l.Result, "30.40");
    EXPECT_EQ(l.Joints, "");
  }
  EXPECT_EQ(middle[0].Name, "上主筋/通し筋");
  EXPECT_EQ(middle[1].Name, "下主筋/通し筋");

  // The first span anchors at its start, an outer end on a column: top 30d
  // (0.75), bottom 20d (0.50); the last at its end.
  const auto first = Lines(0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].Name, "上主筋/左アンカ筋");
  EXPECT_EQ(first[0].Formula, "0.75+6.00+0.30+1.00*1.00");
  EXPECT_EQ(first[0].Qty, "=8.05*4*1");
  EXPECT_EQ(first[0].Result, "32.20");
  EXPECT_EQ(first[1].Name, "下主筋/左アンカ筋");
  EXPECT_EQ(first[1].Formula, "0.50+6.00+0.30+1.00*1.00");
  EXPECT_EQ(first[1].Result, "31.20");
  const auto last = Lines(2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].Name, "上主筋/右アンカ筋");
  EXPECT_EQ(last[0].Formula, "0.30+6.00+0.75+1.00*1.00");
  EXPECT_EQ(last[1].Name, "下主筋/右アンカ筋");
  EXPECT_EQ(last[1].Formula, "0.30+6.00+0.50+1.00*1.00");

  // G1's D25 over the floor: 2 x 30.40 + 2 x (32.20 + 31.20) = 187.60 m.
  const TLevel2Rec* g1 = Level2("G1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->BarTotal[kD25 - 1].str(), "187.60");
  EXPECT_TRUE(platform::fs::FileExists(dir / "G-Level2_2.vrn"));
}

TEST_F(GirderMainBarsRunTest, BarTotalsInKilograms) {
  Load();
  ws->IsKgOutput = 1;
  Pass();
  const TLevel2Rec* g1 = Level2("G1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->BarTotal[kD25 - 1].str(), "746.65");  // 187.60 m x 3.98 kg/m
}

TEST_F(GirderMainBarsRunTest, CountTokenOfAnAnchorageIsRecordedWithTheEndLabel) {
  for (int j = 0; j < 10; ++j) project->Spec->Cell(j, 0, 0).G.Anchor[kAnchorTopColOuter] = "N1+30d";
  Load();
  Pass();
  EXPECT_EQ(Lines(0)[0].Formula, "0.75+6.00+0.30+1.00*1.00");
  ASSERT_EQ(ws->HonsuList.Count(), 2u);
  const THonsuNumberRec& r = ws->HonsuList[0];
  EXPECT_EQ(r.Name.str(), "G1");
  EXPECT_EQ(r.BarRow, kD25);
  EXPECT_EQ(r.BarCount, 4);
  EXPECT_EQ(r.TokenNo, 1);
  EXPECT_EQ(r.LineName.str(), "上主筋/左アンカ筋　外端");
  EXPECT_EQ(ws->HonsuList[1].LineName.str(), "上主筋/右アンカ筋　外端");
  EXPECT_EQ(r.Place.view().substr(0, 5), "No.0 ");
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(GirderMainBarsRunTest, HaunchSubstitutionForTheTopEndBarsOnly) {
  TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
  g.TopBarA = g.TopBarC = g.BottomBarA = g.BottomBarC = CountRow(kD25, 6);
  g.HaunchA = g.HaunchC = "1.0";
  for (int j = 0; j < 10; ++j) {
    TShiyoGRec& s = project->Spec->Cell(j, 0, 0).G;
    s.TopAnchor[kAnchorTopColOuter] = "30d";
    s.TopAnchor[kAnchorBottomColOuter] = "20d";
    s.TopRangeUpper[0] = s.TopRangeLower[0] = "L/4";
    s.TopRangeUpper[2] = s.TopRangeLower[2] = "L/4";
    s.ExtraEndTop = "0";
  }
  Load();
  ws->IsHunchToTop = 1;
  ws->IsTopEndBarOnly = 1;
  Pass();
  // The first span's two start extras are anchored: the top ones run over
  // the haunch, the bottom ones over the range with their extra length.
  std::string top, bottom;
  for (const TLine& l : Lines(0)) {
    if (l.Name == "上端部/左アンカ筋") top = l.Formula;
    if (l.Name == "下端部/左アンカ筋") bottom = l.Formula;
  }
  EXPECT_EQ(top, "0.75+1.00");
  EXPECT_EQ(bottom, "0.50+1.50+0.00");
  EXPECT_EQ(ws->IsHunchToTop, 1);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(GirderMainBarsRunTest, StirrupsOfEverySpan) {
  StrJoint = 1.5f;
  TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
  TLstBarRow stp{};
  stp.Dia1 = 1;  // D10
  stp.Value1 = 200;
  stp.Mode = 1;
  stp.DiaCount = 1;
  g.StpBarA = g.StpBarB = g.StpBarC = stp;
  g.StpWidthA = g.StpWidthB = g.StpWidthC = 0.22f;
  g.StpHeightA = g.StpHeightB = g.StpHeightC = 0.52f;
  Load();
  Pass();
  for (std::size_t m = 0; m < 3; ++m) {
    const auto lines = Lines(m);
    ASSERT_EQ(lines.size(), 3u) << m;
    EXPECT_EQ(lines[2].Name, "STP/(標準)");
    EXPECT_EQ(lines[2].Formula, "1.48");
    EXPECT_EQ(lines[2].Qty, "=1.48*31*1");
    EXPECT_EQ(lines[2].Result, "45.88");
  }
  EXPECT_EQ(GirderBars().StpRegionCount, 1);  // the last member's
  EXPECT_EQ(GirderBars().StpRegionName[0].str(), "spnM");
  EXPECT_EQ(GirderBars().StpRegionBars[0], 31);
  const TLevel2Rec* g1 = Level2("G1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->BarTotal[0].str(), "137.64");  // 3 x 45.88 m of D10
}

TEST_F(GirderMainBarsRunTest, StirrupWeightInKilograms) {
  TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
  TLstBarRow stp{};
  stp.Dia1 = 1;
  stp.Value1 = 200;
  stp.Mode = 1;
  stp.DiaCount = 1;
  g.StpBarA = g.StpBarB = g.StpBarC = stp;
  g.StpWidthA = g.StpWidthB = g.StpWidthC = 0.22f;
  g.StpHeightA = g.StpHeightB = g.StpHeightC = 0.52f;
  StrJoint = 1.5f;
  Load();
  ws->IsKgOutput = 1;
  Pass();
  EXPECT_EQ(Level2("G1")->BarTotal[0].str(), "77.08");  // 137.64 m x 0.56 kg/m
}

// FG1 on floor 1 between footings F1 (base height 0.50, bottom -1.50): its
// bottom 0.30 above the base top takes the 標準値 joint bars at both ends.
TEST_F(GirderMainBarsRunTest, FoundationJointReinforcementThroughThePass) {
  const TShiyoFgHokyoSet saved = ShiyoFgHokyo;
  project->FgHokyo[0] = StandardJointRecord();
  GirderEntry(*project, 1, "FG1")->TopLevel = 0.5f;  // bottom -0.70, base top -1.00
  Plan(1).Members[1][0].Name = "";
  Load();
  ws->CalcSection = 4;
  ws->CalcFloor = 1;
  GirderCalcMain();
  ShiyoFgHokyo = saved;
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  std::vector<TLine> joint;
  for (const TLine& l : Lines(0))
    if (l.Name == "基礎接合部/補強A") joint.push_back(l);
  ASSERT_EQ(joint.size(), 2u);  // one per end
  EXPECT_EQ(joint[0].Size, "D13");
  EXPECT_EQ(joint[0].Formula, "35d+0.30+0.50+0.15");
  EXPECT_EQ(joint[0].Qty, "=1.41*3*1");  // 35 x 0.013 + 0.95 = 1.405
}

}  // namespace
}  // namespace vorn::test
