// Columns and pedestals through the calculation run: a column on a footing
// with its pedestal on floor 2, a round column above it on floor 3, through
// a run of 全部 and one of 部位別 柱; the C- and BC- totals, heights and
// soil lines derived by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "../added_letters.h"
#include "column_run_fixture.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_page_records.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

class ColumnRunTest : public ColumnDriversTest {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    Bukken.KaiDaka[2] = 3.5f;
    Bukken.KaiDaka[3] = 3.0f;
    ColumnDriversTest::SetUp();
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
  // Floor 1: F1 at x 0 (bottom -1.5) and a bare node at x 6, the foundation
  // girder FG1 between them joined to F1, its top 0 there.
  static void FootingUnderFoundationGirder(TCalcProject& p) {
    TFszColumnRec& f1 = p.AddNode(1, "F1", 0, 0);
    f1.BottomLevel = -1.5f;
    f1.GLLevel = 9999.0f;
    p.AddNode(1, "", 6, 0).BottomLevel = 9999.0f;
    TFszGBWRec& g = p.AddMember(1, 1, 0, "FG1");
    g.EndCodeEd = "A";
    g.TopLevelEd = 0;
  }
  TempFolder dir;
};

TEST_F(ColumnRunTest, ColumnsAndPedestalsThroughTheRun) {
  TCalcProject p(dir.path());
  TMemberLists& l = *p.Lists;
  AddFootingF1(l).CalcSoil = 1;
  AddColumnEntry(l, 2, "C1", 1, 0.6f, 0.6f);
  AddColumnEntry(l, 3, "C2", 2, 0.4f, 0.4f);
  l.GirderLists[1].emplace_back();
  l.GirderLists[1].back().Name = "FG1";
  l.GirderLists[1].back().WidthA = 0.4f;
  l.GirderLists[1].back().DepthA = 0.8f;
  l.NunoLists[1].emplace_back();
  l.NunoLists[1].back().StripFootingName = "なし";
  FootingUnderFoundationGirder(p);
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
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
}

// The fuller frame. Floor 1: footing F1 at x 0, a DummyN node at x 6
// (level -1.2, footing level 0.3) and a bare node at x 12, joined by
// foundation girders FG1 0.4 x 0.8 with top 0. Floor 2 (story 3.5): 角柱 C1
// on F1, 角柱 CD on DummyN, 台形柱 C4 (b 0.8, d 0.5, c 0.4) over the bare
// node, girders G1 0.4 x 0.8 between them. Floor 3 (story 3.0): 円柱 C2
// (b 0.4) on C1, the stud P1 (0.5 x 0.5, designated name "P" on a
// specification page with 間柱 set) on CD, 角＋円柱 C3 (b 0.6, d 0.5,
// c 0.3) on C4 and the sloped 角柱 CS (0.6 x 0.6, dX 0.3, vertical 1.0) at
// x 18 with nothing below, girders G1 between them. Girder tops not given
// count 0 at the column tops. 接続部型枠控除 全控除: every girder end
// 0.4 x 0.8 takes 0.32 off the formwork of its column.
TEST_F(ColumnRunTest, EveryShapeWithJointDeductionsStudSlopeAndDummyNode) {
  TCalcProject p(dir.path());
  TMemberLists& l = *p.Lists;
  AddFootingF1(l).CalcSoil = 1;
  AddColumnEntry(l, 2, "C1", 1, 0.6f, 0.6f, 0);
  AddColumnEntry(l, 2, "CD", 1, 0.6f, 0.6f, 0);
  AddColumnEntry(l, 2, "C4", 4, 0.8f, 0.5f, 0.4f);
  AddColumnEntry(l, 3, "C2", 2, 0.4f, 0, 0);
  AddColumnEntry(l, 3, "P1", 1, 0.5f, 0.5f, 0);
  AddColumnEntry(l, 3, "C3", 3, 0.6f, 0.5f, 0.3f);
  AddColumnEntry(l, 3, "CS", 1, 0.6f, 0.6f, 0);
  AddGirderEntries(l, 3);
  p.Spec->DesignatedName(kShiyoPageC, 0, 1) = "P";
  for (int g = 0; g < 10; ++g) p.Spec->Cell(g, 0, 1).C.StudColumn = 1;

  const auto girder = [&](int f, std::int32_t from, std::int32_t to, float top) { AddJoinedGirder(p, f, from, to, top); };
  TFszColumnRec& f1 = p.AddNode(1, "F1", 0, 0);
  f1.BottomLevel = -1.5f;
  f1.GLLevel = 9999.0f;
  TFszColumnRec& dummy = p.AddNode(1, "DummyN", 6, 0);
  dummy.BottomLevel = -1.2f;
  dummy.AxisAngle = 0.3f;
  dummy.GLLevel = 9999.0f;
  p.AddNode(1, "", 12, 0).BottomLevel = 9999.0f;
  girder(1, 0, 1, 0);
  girder(1, 1, 2, 0);
  p.AddNode(2, "C1", 0, 0).BottomLevel = 9999.0f;
  p.AddNode(2, "CD", 6, 0).BottomLevel = 9999.0f;
  p.AddNode(2, "C4", 12, 0).BottomLevel = 9999.0f;
  girder(2, 0, 1, 9999.0f);
  girder(2, 1, 2, 9999.0f);
  p.AddNode(3, "C2", 0, 0).BottomLevel = 9999.0f;
  p.AddNode(3, "P1", 6, 0).BottomLevel = 9999.0f;
  p.AddNode(3, "C3", 12, 0).BottomLevel = 9999.0f;
  TFszColumnRec& sloped = p.AddNode(3, "CS", 18, 0);
  sloped.BottomLevel = 9999.0f;
  sloped.SetBackX = 0.3f;
  sloped.SetBackH = 1.0f;
  girder(3, 0, 1, 9999.0f);
  girder(3, 1, 2, 9999.0f);
  girder(3, 2, 3, 9999.0f);
  p.Write();

  TCalcWorkspace ws;
  ws.WorkDir = dir.path();
  ws.ProgDir = dir.path();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgPanelMinus = 0;  // 全控除
  c.cbCalcFl = 2;
  TDataCheck check;
  const auto record = [](const std::vector<TLevel2Rec>& recs, const std::string& name) -> const TLevel2Rec* {
    for (const TLevel2Rec& r : recs)
      if (r.Name.view() == name) return &r;
    return nullptr;
  };
  const auto formulas = [&](const std::string& name) {
    std::vector<std::string> texts;
    for (const TLevel1Rec& r : pfs::ReadCountedFile<TLevel1Rec>(dir / name, 1000)) texts.push_back(r.FormulaText.str());
    return texts;
  };
  const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  struct Expect {
    int floor;
    const char* name;
    const char* concreteFormula;
    const char* formworkFormula;
    const char* concrete;
    const char* formwork;
  } expected[] = {
      // C1 from the foundation girder top 0 up 3.50; one girder at the top.
      {2, "C1", "0.600*0.600*3.50", "(0.60*2+0.60*2)*3.50-0.32", "1.26", "8.08"},
      // CD over the DummyN node: as C1, two girders at the top.
      {2, "CD", "0.600*0.600*3.50", "(0.60*2+0.60*2)*3.50-0.64", "1.26", "7.76"},
      // (0.8+0.4)/2 by 0.5; perimeter √(0.5² + 0.4²) + 0.5 + 0.8 + 0.4 = 2.34.
      {2, "C4", "0.600*0.500*3.50", "2.34*3.50-0.32", "1.05", "7.87"},
      // 0.4² x 3.14159 = 0.50; 2 x 3.14 x 0.40 x 3.00 = 7.536, less 0.32.
      {3, "C2", "0.50*3.00", "2*3.14*0.40*3.00-0.32", "1.50", "7.22"},
      // Stud: from the top girders' bottom -0.8 down to the girder top 0
      // below: 3.0 - 0.8 = 2.20.
      {3, "P1", "0.500*0.500*2.20", "(0.50*2+0.50*2)*2.20-0.64", "0.55", "3.76"},
      // Chord 0.6, rise 0.3: a half circle, 0.09π/2 = 0.141 and arc 0.3π = 0.94.
      {3, "C3", "(0.300+0.141)*3.00", "(0.60+0.50*2+0.94)*3.00-0.64", "1.32", "6.98"},
      // 1.0 + √(2.0² + 0.3²) = 3.022.
      {3, "CS", "0.600*0.600*3.02", "(0.60*2+0.60*2)*3.02-0.32", "1.09", "6.93"},
  };
  for (std::int32_t type : {0, 2}) {  // 全部, then 部位別 柱
    SCOPED_TRACE(type);
    c.rgCalcType = type;
    c.cbSection = 2;
    ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << dialog.told.back();
    EXPECT_EQ(dialog.told.back().find("鉄筋"), std::string::npos) << dialog.told.back();
    for (int f = 2; f <= 3; ++f) {
      SCOPED_TRACE(f);
      const std::string n = std::to_string(f);
      const auto totals = Totals("C-Level2_" + n + ".vrn");
      EXPECT_EQ(totals.size(), f == 2 ? 3u : 4u);
      EXPECT_EQ(pfs::ReadCountedFile<TLevel2Rec>(dir / ("CBuzai_" + n + ".vrn"), 100).size(), totals.size());
      EXPECT_EQ(pfs::ReadCountedFile<TSubRec>(dir / ("C-Sub_" + n + ".vrn"), 100).size(), totals.size());
      EXPECT_TRUE(pfs::FileExists(dir / ("C-HonsuNumberData" + n + ".vrn")));
      const auto lines = formulas("C-Level1_" + n + ".vrn");
      const auto linesG = formulas("C-Level1G_" + n + ".vrn");
      EXPECT_EQ(lines, linesG);
      for (const Expect& e : expected) {
        if (e.floor != f) continue;
        SCOPED_TRACE(e.name);
        const TLevel2Rec* r = record(totals, e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ConTotal[0].str(), e.concrete);
        EXPECT_EQ(r->KataTotal[0].str(), e.formwork);
        EXPECT_TRUE(has(lines, e.concreteFormula));
        EXPECT_TRUE(has(lines, e.formworkFormula));
      }
    }
    EXPECT_FLOAT_EQ(FloatFile("CAreaLen_2.vrn"), 10.5f);  // 3 x 3.5
    EXPECT_NEAR(FloatFile("CAreaLen_3.vrn"), 3.0 + 2.2 + 3.0 + 1.0 + std::sqrt(4.09), 1e-5);
  }

  // The pedestals, computed with floor 1 by the run of 全部. Under C1: from
  // the footing top -1.5 + 0.5 to the girder top 0, all below GL 0, one
  // girder end. Under CD: from the DummyN footing level -1.2 + 0.3 up, two
  // girder ends, and no earthwork (no footing record). C4 has nothing below.
  const auto bc = Totals("BC-Level2_1.vrn");
  EXPECT_EQ(bc.size(), 3u);
  EXPECT_EQ(record(bc, "C4"), nullptr);
  const TLevel2Rec* p1 = record(bc, "C1");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->ConTotal[0].str(), "0.36");     // 0.600*0.600*1.00
  EXPECT_EQ(p1->KataTotal[0].str(), "2.08");    // (0.60*2+0.60*2)*1.00-0.32
  EXPECT_EQ(p1->EarthTotal[9].str(), "0.36");   // 残土
  EXPECT_EQ(p1->EarthTotal[8].str(), "-0.36");  // 埋戻
  const TLevel2Rec* pd = record(bc, "CD");
  ASSERT_NE(pd, nullptr);
  EXPECT_EQ(pd->ConTotal[0].str(), "0.32");   // 0.600*0.600*0.90 = 0.324
  EXPECT_EQ(pd->KataTotal[0].str(), "1.52");  // (0.60*2+0.60*2)*0.90-0.64
  EXPECT_EQ(pd->EarthTotal[9].str(), "0.00");
  EXPECT_EQ(pd->EarthTotal[8].str(), "0.00");
  ASSERT_NE(record(bc, "壁接続"), nullptr);
  EXPECT_EQ(record(bc, "壁接続")->MemberCount, 99999);
  const auto bcLines = formulas("BC-Level1_1.vrn");
  EXPECT_TRUE(has(bcLines, "(0.60*2+0.60*2)*1.00-0.32"));
  EXPECT_TRUE(has(bcLines, "(0.60*2+0.60*2)*0.90-0.64"));
  EXPECT_EQ(pfs::ReadCountedFile<TLevel2Rec>(dir / "BCBuzai_1.vrn", 100).size(), 3u);
  EXPECT_EQ(pfs::ReadCountedFile<TSubRec>(dir / "BC-Sub_1.vrn", 100).size(), 2u);
  EXPECT_TRUE(pfs::FileExists(dir / "BC-HonsuNumberData1.vrn"));
  EXPECT_NEAR(FloatFile("BCAreaLen_1.vrn"), 1.9, 1e-5);
}

// The letters of the additional formulas of a footing, a column and a
// pedestal are the member in hand's. F1 (2.0 x 2.0, base 0.5): A and B its sizes, C its base
// height. C1 (0.6 x 0.6, hoops 0.50 x 0.45) on F1 under G1 (0.4 x 0.8) in a
// story of 3.50 up from the foundation girder's top 0: L its height 3.50, E
// and F its hoop sizes, G the depth of the girder at its top 0.80 and C the
// height below it, 3.50 - 0.80 = 2.70.
TEST_F(ColumnRunTest, AdditionalFormulaLettersAreTheMembersOwn) {
  TCalcProject p(dir.path());
  TMemberLists& l = *p.Lists;
  PutLetterRows(AddFootingF1(l).AddPart, "ABC");
  TColumnLstRec& c1 = AddColumnEntry(l, 2, "C1", 1, 0.6f, 0.6f);
  c1.HoopX = 0.5f;
  c1.HoopY = 0.45f;
  PutLetterRows(c1.AddPart, "ABLEFCG");
  AddGirderEntries(l, 2);
  FootingUnderFoundationGirder(p);
  p.AddNode(2, "C1", 0, 0).BottomLevel = 9999.0f;
  p.AddNode(2, "", 6, 0).BottomLevel = 9999.0f;
  AddJoinedGirder(p, 2, 0, 1, 0);
  p.Write();
  // The pedestal under C1 as entered on its own page: 0.70 x 0.65, hoops
  // 0.40 x 0.35.
  TBColumnLstRec& bc = l.PedestalLists[2][0];
  bc.SizeX = 0.7f;
  bc.SizeY = 0.65f;
  bc.HoopX = 0.4f;
  bc.HoopY = 0.35f;
  PutLetterRows(bc.AddPart, "ABLEFCG");
  l.SaveMemberLists(kListPedestal);

  TCalcWorkspace ws;
  ws.WorkDir = dir.path();
  ws.ProgDir = dir.path();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgCalcType = 0;  // 全部
  c.cbCalcFl = 0;
  TDataCheck check;
  ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << dialog.told.back();
  using V = std::map<char, std::string>;
  EXPECT_EQ(LetterValues(ListFormworkLines(dir / "F-Level1_1.vrn"), "ABC"),
            (V{{'A', "2.00"}, {'B', "2.00"}, {'C', "0.50"}}));
  EXPECT_EQ(LetterValues(ListFormworkLines(dir / "C-Level1G_2.vrn"), "ABLEFCG"),
            (V{{'A', "0.60"}, {'B', "0.60"}, {'L', "3.50"}, {'E', "0.50"}, {'F', "0.45"}, {'C', "2.70"}, {'G', "0.80"}}));
  // The pedestal from the footing top -1.0 to the girder top 0: L and C its
  // height 1.00, G its height from the footing bottom 1.00 + 0.50 = 1.50.
  EXPECT_EQ(LetterValues(ListFormworkLines(dir / "BC-Level1_1.vrn"), "ABLEFCG"),
            (V{{'A', "0.70"}, {'B', "0.65"}, {'L', "1.00"}, {'E', "0.40"}, {'F', "0.35"}, {'C', "1.00"}, {'G', "1.50"}}));
}

}  // namespace
}  // namespace vorn::test
