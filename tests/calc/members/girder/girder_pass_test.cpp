// The girder pass of a floor: members, their concrete and formwork, texts and
// totals, the deduction members and the girder files, on the three-floor
// girder project as the run loads it.

#include <cstring>
#include <string>

#include "../added_letters.h"
#include "../recording_dialogs.h"
#include "app/number_format.h"
#include "calc/core/calc_fixture.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/current_records.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/member_drivers.h"
#include "girder_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

class GirderPassTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    // Floor 2: only Y1 holds a girder; X1 and the added X2 give the grid names.
    GirderEntry(*project, 2, "G1")->FormKind = 2;
    Segment(2, 1).Name = "";
    TFszColumnRec& n = project->AddNode(2, "C1", 5.6f, 6.6f);
    n.BottomLevel = n.GLLevel = 9999.0f;
    project->AddMember(2, 1, 3, "");
    Plan(2).LineNames[2] = "X2";
  }

  void Pass(int floor) {
    ws->CalcSection = 4;
    ws->CalcFloor = floor;
    GirderCalcMain();
  }

  std::string File(const std::string& name) { return ReadBytes(dir / name); }

  static std::string Floats(std::initializer_list<float> values) {
    std::string s;
    for (float v : values) s.append(reinterpret_cast<const char*>(&v), 4);
    return s;
  }
  static std::string Int(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

  const TCalcLineRec& Block(std::size_t i) { return ws->CalcLineList[i]; }
};

TEST_F(GirderPassTest, OrdinaryGirderBetweenColumns) {
  Load();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = Block(0);
  EXPECT_EQ(b.Name.str(), "G1");
  EXPECT_EQ(b.ConFormula.str(), "0.300*0.600*5.00");
  EXPECT_EQ(b.ConQty.str(), "=0.90*1");
  EXPECT_EQ(b.ConResult.str(), "0.90");
  EXPECT_EQ(b.KataFormula.str(), "0.60*2*5.00+0.30*5.00");
  EXPECT_EQ(b.KataResult.str(), "7.50");
  EXPECT_EQ(b.KataKind, 2);
  EXPECT_EQ(b.Heading.str(), "0  Y1:X1～X2..   C1--C1左梁天0.000m  右梁天0.000m");
  EXPECT_EQ(GirderWork().GirderPlaceText.str(), "Y1:X1～X2..[#1.1]");

  // The girder files, byte for byte.
  TGsokoKataRec r{};
  r.MemberNo = 0;
  r.Name = "G1";
  r.FormKind = 2;
  r.Formula = "0.30*5.00";
  r.Value = 1.5f;
  std::string record(reinterpret_cast<const char*>(&r), sizeof r);
  EXPECT_EQ(File("GsokoKata2.vrn"), Int(1) + record);
  EXPECT_EQ(File("GAreaLen_2.vrn"), Floats({5.6f, 5.0f}));
  for (const char* stem : {"FGAreaLen_2.vrn", "FBAreaLen_2.vrn", "BAreaLen_2.vrn"})
    EXPECT_EQ(File(stem), Floats({0, 0})) << stem;
  EXPECT_EQ(File("GsokoKataMinus2.vrn"), std::string(1600, '\0'));
  EXPECT_TRUE(platform::fs::FileExists(dir / "G-HonsuNumberData2.vrn"));
  EXPECT_TRUE(platform::fs::FileExists(dir / "G-Level2_2.vrn"));
}

TEST_F(GirderPassTest, TwoSpansOfOneNameShareATotalsRecord) {
  Segment(2, 1).Name = "G1";  // X1: 6.6 m centres, L 6.00
  Load();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  const TBuzaiRec& t = ws->BuzaiList[0];
  EXPECT_EQ(t.MemberCount, 2);
  EXPECT_EQ(t.ConTotal[0].str(), "1.98");   // 0.90 + 0.3*0.6*6.00
  EXPECT_EQ(t.KataTotal[2].str(), "16.50");  // 7.50 + 0.60*2*6+0.30*6
  EXPECT_EQ(Block(1).Heading.view().substr(0, 3), "1  ");  // the second member's number
}

TEST_F(GirderPassTest, EmptyFloorWritesEveryFile) {
  Plan(3).Members.clear();
  Plan(3).Lines.clear();
  Plan(3).LineNames.clear();
  Load();
  Pass(3);
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  EXPECT_EQ(File("GsokoKata3.vrn"), Int(0));
  EXPECT_EQ(File("GsokoKataMinus3.vrn"), std::string(1600, '\0'));
  for (const char* stem : {"FGAreaLen_3.vrn", "FBAreaLen_3.vrn", "GAreaLen_3.vrn", "BAreaLen_3.vrn"})
    EXPECT_EQ(File(stem), Floats({0, 0})) << stem;
  EXPECT_EQ(File("G-HonsuNumberData3.vrn"), Int(0));
}

TEST_F(GirderPassTest, RunOverThreeSegmentsIsOneMember) {
  // Y1 on floor 3 as three segments through two unnamed nodes.
  TFszFile& plan = Plan(3);
  const std::int32_t a = static_cast<std::int32_t>(plan.Nodes.size());
  project->AddNode(3, "", 2.0f, 0.0f);
  project->AddNode(3, "", 4.0f, 0.0f);
  TFszGBWRec first = plan.Members[0][0];
  std::vector<TFszGBWRec> row(3, first);
  row[0].EdColumn = a - 10000;
  row[1].StColumn = a - 10000;
  row[1].EdColumn = a + 1 - 10000;
  row[2].StColumn = a + 1 - 10000;
  row[2].EdColumn = 1;
  row[1].Name = row[2].Name = "";
  plan.Members[0] = row;
  plan.Lines[0].resize(3);
  plan.Members[1][0].Name = "";
  Load();
  Pass(3);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(Block(0).ConFormula.str(), "0.300*0.600*5.00");
}

TEST_F(GirderPassTest, MemberLengthIsRoundedBeforeAnyQuantity) {
  Plan(2).Nodes[1].X = 6.0449f;  // clear 5.4449
  Plan(2).Nodes[3].X = 6.0449f;
  Load();
  Pass(2);
  EXPECT_EQ(Block(0).ConFormula.str(), "0.300*0.600*5.44");
  EXPECT_EQ(File("GAreaLen_2.vrn"), Floats({6.0449f, 5.44f}));
}

TEST_F(GirderPassTest, ClassesByName) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {{"FG1", "FGAreaLen_2.vrn"}, {"fg1", "FGAreaLen_2.vrn"}, {"FB1", "FBAreaLen_2.vrn"},
               {"F1", "FBAreaLen_2.vrn"},  {"CG2", "GAreaLen_2.vrn"},   {"B1", "BAreaLen_2.vrn"},
               {"b1", "BAreaLen_2.vrn"}};
  for (const Case& c : cases) {
    SetUp();
    TGirderLstRec g = *GirderEntry(*project, 2, "G1");
    g.Name = c.name;
    project->Lists->GirderLists[IsFootingName(c.name) ? 1 : 2].push_back(g);
    project->Lists->NunoLists[IsFootingName(c.name) ? 1 : 2].emplace_back();
    Segment(2, 0).Name = c.name;
    Load();
    Pass(2);
    EXPECT_EQ(File(c.file), Floats({5.6f, 5.0f})) << c.name;
  }
}

TEST_F(GirderPassTest, ArcGirderAddsItsArcLength) {
  const std::int32_t a = static_cast<std::int32_t>(Plan(2).Nodes.size());
  project->AddNode(2, "C1", 10.0f, 0.0f).BottomLevel = 9999.0f;
  project->AddNode(2, "C1", 0.0f, 10.0f).BottomLevel = 9999.0f;
  TFszGBWRec& m = project->AddMember(2, a, a + 1, "G1");
  m.Kind = 2;
  m.ArcRadius = 10.0f;
  m.ArcStNode = a;
  m.ArcEdNode = a + 1;
  Segment(2, 0).Name = "";
  Load();
  Pass(2);
  const std::string bytes = File("GAreaLen_2.vrn");
  float plan = 0;
  std::memcpy(&plan, bytes.data(), 4);
  EXPECT_NEAR(plan, 15.70796f, 1e-3);
}

TEST_F(GirderPassTest, MatSlabDeductionBecomesADeductionMember) {
  Load();
  ws->RPlateBeamDeduct.Floor = 2;
  ws->RPlateBeamDeduct.Sums[2][2] = 0.35f;
  ws->SlabBeamDeduct.Floor = 3;  // another floor's table counts as empty
  ws->SlabBeamDeduct.Sums[2][2] = 0.5f;
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  const TCalcLineRec& b = Block(1);
  EXPECT_EQ(b.Name.str(), "控除");
  EXPECT_EQ(b.Heading.str(), "大梁←耐圧版..");
  EXPECT_EQ(b.KataKind, 2);
  EXPECT_EQ(b.KataFormula.str(), "-0.35");
  EXPECT_EQ(b.KataQty.str(), "=-0.35*1");
  EXPECT_EQ(b.KataResult.str(), "-0.35");
  ASSERT_EQ(ws->BuzaiList.Count(), 2u);
  EXPECT_EQ(ws->BuzaiList[1].Name.str(), "耐3");
  EXPECT_EQ(ws->BuzaiList[1].MemberCount, 99992);
  EXPECT_EQ(ws->BuzaiList[1].KataTotal[2].str(), "-0.35");
  // Taken once: the next pass of the floor finds nothing left.
  Pass(2);
  EXPECT_EQ(ws->CalcLineList.Count(), 1u);
}

TEST_F(GirderPassTest, UnlistedGirderIsSkippedAndNamedOnce) {
  struct Sink : TCalcDialog {
    bool ConfirmYesCancel(const std::string&) override { return true; }
    void ShowInformation(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
  } sink;
  SetCalcDialog(&sink);
  Segment(2, 1).Name = "G9";
  project->AddMember(2, 1, 3, "G9");
  Load();
  Pass(2);
  SetCalcDialog(nullptr);
  EXPECT_EQ(ws->CalcLineList.Count(), 1u);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(sink.shown[0].find("G9"), std::string::npos);
  EXPECT_EQ(sink.shown[0].find("G9, G9"), std::string::npos);
  // The skipped member takes no number.
  EXPECT_EQ(File("GsokoKata2.vrn").substr(4, 4), Int(0));
}

// Footing junctions of the foundation girder FG1 (0.40 x 1.20, top 0) on
// floor 1, whose footings F1 lie under columns 0.6 wide: 0.70 of the girder
// lies over each footing.
class GirderJunctionTest : public GirderPassTest {
 protected:
  void SetUp() override {
    GirderPassTest::SetUp();
    Segment(1, 1).Name = "";
    project->FgHokyo[0].Upper2 = 1.0f;
  }
  // Puts the footing's base top at `top` (its base is 0.5 high).
  void FootingTop(float top) { FootingEntry(*project, "F1")->H3 = top - 0.5f; }
};

TEST_F(GirderJunctionTest, FootingALittleBelowIsFilledUpToTheGirder) {
  FootingTop(-1.6f);  // 0.40 below the girder's bottom
  Load();
  Pass(1);
  const TCalcLineRec& b = Block(0);
  EXPECT_EQ(b.ConFormula.str(), "0.400*1.200*5.00+0.11+0.11");
  EXPECT_EQ(b.ConResult.str(), "2.62");
  EXPECT_EQ(b.KataFormula.str(), "1.20*2*5.00+0.72+0.72");  // no bottom for a foundation girder
  EXPECT_EQ(b.KataResult.str(), "13.44");
  EXPECT_EQ(GirderWork().GirderStJoint, 2);
  EXPECT_EQ(File("GsokoKata1.vrn"), Int(0));
}

TEST_F(GirderJunctionTest, FootingFarBelowGetsNothing) {
  FootingTop(-2.4f);  // 1.20 below: beyond the limit 1.00
  Load();
  Pass(1);
  EXPECT_EQ(Block(0).ConFormula.str(), "0.400*1.200*5.00");
  EXPECT_EQ(GirderWork().GirderStJoint, 3);
}

TEST_F(GirderJunctionTest, CoveredFootingFormworkByDeductionMode) {
  FootingTop(0.8f);  // the girder's 0.40 x 2.00 end face lies in the footing
  struct Case {
    std::int32_t mode;
    std::uint8_t form;
    float expected;
  } cases[] = {{2, 1, 0.0f}, {1, 1, 1.6f}, {1, 0, 0.0f}};
  for (const Case& c : cases) {
    FootingEntry(*project, "F1")->CalcForm = c.form;
    Load();
    ws->PanelMinusMode = c.mode;
    Pass(1);
    EXPECT_NEAR(ws->GirderJointKata[0], c.expected, 1e-5) << c.mode << " " << int(c.form);
    EXPECT_EQ(GirderWork().GirderStJoint, 5);
  }
}

TEST_F(GirderPassTest, SteepGirderGetsTopFormworkWhenChosen) {
  Segment(2, 0).TopLevelEd = 2.0f;
  for (const std::uint8_t upKata : {1, 0}) {
    Load();
    ws->IsUpKata = upKata;
    Pass(2);
    const std::string formula = Block(0).KataFormula.str();
    // Bottom and top formwork run over the whole sloped length: the bottom
    // term, and with the option the same term again for the top.
    const std::string term = "+0.30*" + Num_Str2(LineWork().TopFormLength);
    const std::size_t first = formula.find(term);
    ASSERT_NE(first, std::string::npos) << formula;
    EXPECT_EQ(formula.find(term, first + 1) != std::string::npos, upKata == 1) << formula;
  }
}

TEST_F(GirderPassTest, HaunchOnlyWhereTheEndSectionDiffers) {
  TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
  g.HaunchA = "1.0";  // a haunch length, but the same section as the centre
  Segment(2, 0).EndCodeSt = "A";
  Load();
  Pass(2);
  EXPECT_EQ(Block(0).ConFormula.str(), "0.300*0.600*5.00");
}

TEST_F(GirderPassTest, FootingUnderAColumnIsNamedWithIt) {
  Load();
  Pass(1);
  EXPECT_EQ(Block(0).Heading.view().substr(0, 2), "0 ");
  EXPECT_NE(Block(0).Heading.str().find("F1(C1)--F1(C1)"), std::string::npos);
}

TEST_F(GirderPassTest, AdditionalLinesAddToTheirKinds) {
  TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
  g.AddPart.ConFormula[0] = "1";
  g.AddPart.ConKindNo[0] = 0;  // the member's own kind
  g.AddPart.ConFormula[1] = "2";
  g.AddPart.ConKindNo[1] = 3;  // kind index 2
  g.AddPart.FormFormula[0] = "4";
  g.AddPart.FormKindNo[0] = 0;  // the girder's formwork kind 2
  g.AddPart.ConTimes[0] = g.AddPart.ConTimes[1] = g.AddPart.FormTimes[0] = "1";
  Load();
  Pass(2);
  const TBuzaiRec& t = ws->BuzaiList[0];
  EXPECT_EQ(t.ConTotal[0].str(), "1.90");
  EXPECT_EQ(t.ConTotal[2].str(), "2.00");
  EXPECT_EQ(t.KataTotal[2].str(), "11.50");
  EXPECT_EQ(Block(0).AddConKind[1], 2);
}

TEST_F(GirderPassTest, PlaceTextOfARunOnALaterLineAndSegment) {
  // Line 4 of floor 2 (also named Y1) as two runs, the member on its second
  // segment from an unnamed node no other line crosses to node 1 (on Y1).
  const std::int32_t a = static_cast<std::int32_t>(Plan(2).Nodes.size());
  project->AddNode(2, "", 0.0f, 0.0f);
  TFszGBWRec first = Plan(2).Members[0][0];
  Segment(2, 0).Name = "";
  first.StColumn = 0;
  first.EdColumn = a;
  TFszGBWRec second = first;
  second.StColumn = a;
  second.EdColumn = 1;
  first.Name = "";
  Plan(2).Members.push_back({first, second});
  Plan(2).Lines.emplace_back(2);
  Plan(2).LineNames.emplace_back();
  Plan(2).LineNames[3] = "Y1";
  Load();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(GirderWork().GirderPlaceText.str(), "Y1:～Y1..[#4.2]");
}

TEST_F(GirderPassTest, PassThroughNodeShowsTheSupportingGirder) {
  // A beam B1 from the column at (0, 6.6) to a pass-through node on Y1's line X2.
  TGirderLstRec b = *GirderEntry(*project, 2, "G1");
  b.Name = "B1";
  b.DepthB = b.DepthA = b.DepthC = 0.5f;
  project->Lists->GirderLists[2].push_back(b);
  project->Lists->NunoLists[2].emplace_back();
  Segment(2, 0).Name = "";
  Segment(2, 2).Name = "G2";
  TGirderLstRec g2 = *GirderEntry(*project, 2, "G1");
  g2.Name = "G2";
  project->Lists->GirderLists[2].push_back(g2);
  project->Lists->NunoLists[2].emplace_back();
  // X2 runs through a node "DummyN" at (5.6, 3.0).
  const std::int32_t d = static_cast<std::int32_t>(Plan(2).Nodes.size());
  project->AddNode(2, kDummyNode, 5.6f, 3.0f).BottomLevel = 9999.0f;
  TFszGBWRec x2 = Plan(2).Members[2][0];
  TFszGBWRec lower = x2, upper = x2;
  lower.EdColumn = d - 10000;
  upper.StColumn = d - 10000;
  Plan(2).Members[2] = {lower, upper};
  Plan(2).Lines[2].resize(2);
  const std::int32_t c = static_cast<std::int32_t>(Plan(2).Nodes.size());
  project->AddNode(2, "C1", 0.0f, 3.0f).BottomLevel = 9999.0f;
  project->AddMember(2, c, d, "B1");
  Load();
  Pass(2);
  const TCalcLineRec* beam = nullptr;
  for (const TCalcLineRec& l : ws->CalcLineList)
    if (l.Name == "B1") beam = &l;
  ASSERT_NE(beam, nullptr);
  EXPECT_NE(beam->Heading.str().find("C1--G2"), std::string::npos) << beam->Heading.str();
}

TEST_F(GirderPassTest, EarthworkOptionEmptiesItsLines) {
  Load();
  ws->EarthMode = 1;
  // The earthwork lines come with the earthwork routine; the option acts on
  // whatever the line block holds when the member is closed.
  ws->CalcSection = 4;
  ws->CalcFloor = 2;
  Pass(2);
  EXPECT_TRUE(Block(0).Nekiri.Result.empty());
  EXPECT_TRUE(Block(0).Umemodoshi.Result.empty());
}

// The girder project through a run of 全部 with every member driver the
// program installs and a totals routine.
class GirderRunTest : public GirderPassTest {
 protected:
  void SetUp() override {
    GirderPassTest::SetUp();
    SetCalcDialog(&dialog);
    ResetCalcDrivers();
    InstallMemberDrivers();
    InstallCalcTotals([this](TResultOut4Rec&) { ++totals; });
  }
  void TearDown() override {
    ResetCalcDrivers();
    SetCalcDialog(nullptr);
    ResetCalcGlobals();  // the options the run took (余掘 pattern and the rest)
    GirderPassTest::TearDown();
  }
  void RunAll() {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ProgDir = dir.path();
    TCalcOptionControls c;
    c.rgShiyoDrive = 1;
    c.rgCalcType = 0;  // 全部
    c.cbCalcFl = 0;
    TDataCheck check;
    ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << (dialog.told.empty() ? "" : dialog.told.back());
  }
  // W1 (0.15 m) under G1 on Y1 of floor 2, in a story of 3.60 m.
  void WallOnY1OfFloor2() {
    Bukken.KaiDaka[2] = Bukken.KaiDaka[3] = 3.6f;
    TFszGBWRec& m = Segment(2, 0);
    m.WName = "W1";
    m.StColumnW = m.StColumn;
    m.EdColumnW = m.EdColumn;
    TWallLstRec w{};
    w.Name = "W1";
    w.ThickTop = w.ThickBottom = 0.15f;
    w.Layers = 1;
    w.CalcConcrete = w.CalcForm = 1;
    project->Lists->WallList.push_back(w);
  }
  AgreeingDialog dialog;
  int totals = 0;
};

// Every kind's driver runs on every floor and the run ends with the plain
// message alone.
TEST_F(GirderRunTest, EveryKindRunsAndTheEndMessageIsThePlainOne) {
  WallOnY1OfFloor2();
  RunAll();
  ASSERT_FALSE(dialog.told.empty());
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
  EXPECT_EQ(totals, 1);
  for (int f = 1; f <= 3; ++f)
    for (const char* stem : {"W-Level2_", "R-Level2_", "S-Level2_", "G-Level2_", "F-Level2_", "BC-Level2_",
                             "C-Level2_", "STR-Level2_", "Z1-Level2_", "Z2-Level2_", "Z3-Level2_"})
      EXPECT_TRUE(platform::fs::FileExists(dir / (stem + std::to_string(f) + ".vrn"))) << stem << f;
  const auto walls = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 10);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].Name.str(), "W1");
}

// The letters of a girder's additional formulas are the girder in hand's:
// A its width, B its centre depth, L its span, E and F its centre stirrup
// width and height; on floor 1 (footings at its ends, no columns) and on
// floors 2 and 3 (columns at its ends).
TEST_F(GirderRunTest, AdditionalFormulaLettersAreTheGirdersOwn) {
  const std::string letters = "ABLEF";
  for (int f = 1; f <= 3; ++f) {
    TGirderLstRec& g = *GirderEntry(*project, f, f == 1 ? "FG1" : "G1");
    PutLetterRows(g.AddPart, letters);
    g.AddPart.FormFormula[5] = "A*L";
    g.AddPart.FormTimes[5] = "2";
  }
  RunAll();
  using V = std::map<char, std::string>;
  // FG1 0.40 x 1.20 (stirrups 0.30 x 1.10) and G1 0.30 x 0.60 (0.20 x 0.50);
  // span 5.60 - 0.30 - 0.30 = 5.00 between the 0.60 columns.
  const V expected[4] = {{},
                         {{'A', "0.40"}, {'B', "1.20"}, {'L', "5.00"}, {'E', "0.30"}, {'F', "1.10"}},
                         {{'A', "0.30"}, {'B', "0.60"}, {'L', "5.00"}, {'E', "0.20"}, {'F', "0.50"}},
                         {{'A', "0.30"}, {'B', "0.60"}, {'L', "5.00"}, {'E', "0.20"}, {'F', "0.50"}}};
  // (A*L)*2: 0.40*5.00*2 = 4.00; 0.30*5.00*2 = 3.00.
  const char* formulas[4] = {"", "(0.40*5.00)*2", "(0.30*5.00)*2", "(0.30*5.00)*2"};
  const char* results[4] = {"", "4.00", "3.00", "3.00"};
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    const auto lines = ListFormworkLines(dir / ("G-Level1_" + std::to_string(f) + ".vrn"));
    EXPECT_EQ(LetterValues(lines, letters), expected[f]);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5].FormulaText.str(), formulas[f]);
    EXPECT_EQ(lines[5].Result.str(), results[f]);
  }
}

}  // namespace
}  // namespace vorn::test
