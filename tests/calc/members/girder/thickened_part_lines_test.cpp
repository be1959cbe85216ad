// The concrete and formwork of thickened girder parts through the girder
// pass: additional lines 10 and above, the member's totals, the underside
// records, and the thickened length where a footing meets the girder.

#include <memory>
#include <string>

#include "calc/core/calc_dialog.h"
#include "calc/core/composite_cache.h"
#include "calc/core/current_records.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_mashi_lines.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/girder/girder_thickenings.h"
#include "composite/rule_files.h"
#include "girder_fixture.h"
#include "thickening_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// G1 0.40 x 0.80 on line Y1 of floor 2 between columns 6.60 apart: L 6.00.
class ThickenedPartLinesTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    ResetRuleGlobals();
    TGirderLstRec& g = *GirderEntry(*project, 2, "G1");
    g.WidthA = g.WidthB = g.WidthC = 0.4f;
    g.DepthA = g.DepthB = g.DepthC = 0.8f;
    Plan(2).Nodes[1].X = 6.6f;
    Plan(2).Points[1].X = 6.6f;
    Segment(2, 1).Name = "";
  }
  void LoadPlan() {
    Load();
    ws->CompositeCache = std::make_shared<TCompositeCache>();
  }
  void Thicken(std::int32_t pattern, float a, float b, const char* len, float range, bool con = true) {
    TMashiconRec m = Thickening(pattern, a, b, len, range);
    m.LineIndex = 0;
    m.FirstSegment = 0;
    m.IsCon = con;
    m.IsKata = 1;
    ws->CompositeCache->MashiconLst[2].Add(m);
  }
  void Pass() {
    ws->CalcSection = 4;
    ws->CalcFloor = 2;
    GirderCalcMain();
  }
  static std::string Con(const TCalcLineRec& b, int i) {
    return b.AddConName[i].str() + " " + b.AddConFormula[i].str() + " " + b.AddConQty[i].str() + " " +
           b.AddConResult[i].str();
  }
  static std::string Kata(const TCalcLineRec& b, int i) {
    return b.AddKataName[i].str() + " " + b.AddKataFormula[i].str() + " " + b.AddKataResult[i].str();
  }
};

TEST_F(ThickenedPartLinesTest, OneLineEachInLinesTenAndAbove) {
  LoadPlan();
  Thicken(2, 0.1f, 0, "L", 55555);         // bottom, whole girder
  Thicken(3, 0, 0.05f, "3.0", 11111);      // side, from the start
  Thicken(1, 0.05f, 0, "1.0", 2.0f, false);  // top, inside; formwork only
  Pass();
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = ws->CalcLineList[0];
  EXPECT_EQ(b.ConFormula.str(), "0.400*0.800*6.00");
  EXPECT_EQ(Con(b, 10), "打増部ｺﾝｸﾘｰﾄ 0.400*0.100*6.00 =0.24*1 0.24");
  EXPECT_EQ(Kata(b, 10), "打増部型枠 0.100*2*6.00 1.20");
  EXPECT_EQ(Con(b, 11), "打増部ｺﾝｸﾘｰﾄ 0.050*0.800*3.00 =0.12*1 0.12");
  EXPECT_EQ(Kata(b, 11), "打増部型枠 0.050*3.00 0.15");
  EXPECT_TRUE(b.AddConResult[12].empty());
  EXPECT_EQ(Kata(b, 12), "打増部型枠 0.050*2*1.00 0.10");
  EXPECT_TRUE(b.AddKataResult[13].empty());

  // The member's totals take them under the girder's own kinds.
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  const TBuzaiRec& t = ws->BuzaiList[0];
  EXPECT_EQ(t.KataTotal[1].str(), "13.45");  // 0.80*2*6+0.40*6 = 12.00, + 1.20 + 0.15 + 0.10
  bool found = false;
  for (const auto& c : t.ConTotal) found = found || c.str() == "2.28";  // 1.92 + 0.24 + 0.12
  EXPECT_TRUE(found);

  // The side layer's underside is a bottom-formwork record after the girder's own.
  const std::string file = ReadBytes(dir / "GsokoKata2.vrn");
  ASSERT_EQ(file.size(), 4u + 2 * sizeof(TGsokoKataRec));
  TGsokoKataRec r;
  std::memcpy(&r, file.data() + 4 + sizeof r, sizeof r);
  EXPECT_EQ(r.Name.str(), "G1増打部底");
  EXPECT_EQ(r.FormKind, 1);
  EXPECT_EQ(r.Formula.str(), "0.050*3.00");
  EXPECT_FLOAT_EQ(r.Value, 0.15f);
}

// Kind codes of the record other than 0 choose the kind (code − 1) of the
// floor's totals; 0 keeps the girder's own.
TEST_F(ThickenedPartLinesTest, KindCodesOfTheRecordChooseItsTotals) {
  LoadPlan();
  Thicken(2, 0.1f, 0, "L", 55555);
  TMashiconRec& m = ws->CompositeCache->MashiconLst[2][0];
  m.ConKind = 3;
  m.KataKind = 4;
  Pass();
  const auto filed = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "G-Level2_2.vrn", 100);
  ASSERT_EQ(filed.size(), 1u);
  const TLevel2Rec& t = filed[0];
  EXPECT_EQ(t.Name.str(), "G1");
  EXPECT_EQ(t.ConTotal[0].str(), "1.92");   // 0.400*0.800*6.00
  EXPECT_EQ(t.ConTotal[2].str(), "0.24");   // 0.400*0.100*6.00
  EXPECT_EQ(t.KataTotal[1].str(), "12.00");  // 0.80*2*6.00+0.40*6.00
  EXPECT_EQ(t.KataTotal[3].str(), "1.20");   // 0.100*2*6.00
}

// A side layer 2.5 long from the start: its concrete and its underside,
// also as the girder's bottom-formwork record.
TEST_F(ThickenedPartLinesTest, SideLayerFromTheStart) {
  LoadPlan();
  Thicken(3, 0, 0.05f, "2.5", 11111);
  Pass();
  const TCalcLineRec& b = ws->CalcLineList[0];
  EXPECT_EQ(Con(b, 10), "打増部ｺﾝｸﾘｰﾄ 0.050*0.800*2.50 =0.10*1 0.10");
  EXPECT_EQ(b.AddKataFormula[10].str(), "0.050*2.50");
  const std::string file = ReadBytes(dir / "GsokoKata2.vrn");
  ASSERT_EQ(file.size(), 4u + 2 * sizeof(TGsokoKataRec));
  TGsokoKataRec r;
  std::memcpy(&r, file.data() + 4 + sizeof r, sizeof r);
  EXPECT_EQ(r.Name.str(), "G1増打部底");
  EXPECT_EQ(r.Formula.str(), "0.050*2.50");
}

TEST_F(ThickenedPartLinesTest, FoundationGirderSideLayerHasNoUnderside) {
  LoadPlan();
  Thicken(3, 0, 0.05f, "3.0", 11111);
  ws->CalcFloor = 2;
  GirderWork().GirderName = "FG1";
  std::fill(std::begin(GirderWork().GirderMashiIdx), std::end(GirderWork().GirderMashiIdx), 9999);
  GirderWork().GirderMashiIdx[0] = 0;
  GsokoKataList.clear();
  CalcLine_ClearInit();
  GirderMashiFormwork();
  EXPECT_TRUE(CurCalcLine.AddKataResult[10].empty());
  EXPECT_TRUE(GsokoKataList.empty());
}

// The thickened length where a footing meets the girder: L 6.00, 0.30 of
// the girder over the footing at the start, 0.20 at the end.
TEST_F(ThickenedPartLinesTest, LengthByTheJunctionAtEachEnd) {
  LoadPlan();
  ws->CalcFloor = 2;
  ws->CalcSection = 4;
  ws->MemberLength = 6.0f;
  TGirderWork& g = GirderWork();
  g.MemberLengthF = 6.0f;
  g.GTopSt = g.GTopEd = 0;
  g.FootBaseTopSt = g.FootBaseTopEd = -0.5f;
  LineWork().SupportShiftSt = 0.3f;
  LineWork().SupportShiftEd = 0.2f;
  struct Case {
    std::int32_t pattern;
    const char* len;
    float range;
    std::int32_t st, ed;
    float length;
  } cases[] = {
      {2, "L", 55555, 1, 1, 6.0f},
      {2, "L", 55555, 2, 1, 5.7f},  // the bottom layer stops at the footing
      {2, "L", 55555, 3, 4, 5.8f},
      {1, "L", 55555, 2, 5, 5.8f},  // a top layer only in case 5, under a lower base top
      {3, "L", 55555, 5, 5, 5.5f},
      {2, "L", 11111, 2, 1, 5.4f},  // whole, then from the start
      {2, "2.0", 11111, 5, 5, 1.7f},
      {3, "2.0", 22222, 5, 5, 1.8f},
      {2, "2.0", 1.0f, 5, 5, 2.0f},  // inside: as written
  };
  for (const Case& c : cases) {
    TMashiconRec m{};
    m.Pattern = c.pattern;
    m.LengthText = c.len;
    m.LengthCode = c.range;
    g.GirderStJoint = c.st;
    g.GirderEdJoint = c.ed;
    EXPECT_NEAR(ThickeningLength(m), c.length, 1e-5) << c.pattern << " " << c.len << " " << c.range;
  }
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The bars of a thickening through the pass: three D16 shoulder bars under
// the rules (0.40 wide, over the 350 mm limit), in the member's rebar total.
TEST_F(ThickenedPartLinesTest, ShoulderBarsInTheRebarTotals) {
  LoadPlan();
  Thicken(1, 0.1f, 0, "L", 55555);
  TMashiconRec& m = ws->CompositeCache->MashiconLst[2][0];
  m.IsIron = 1;
  m.IsKataOriginal = 1;
  Pass();
  const TCalcLineRec& b = ws->CalcLineList[0];
  int line = -1;
  for (int i = 0; i < kBarLineCount; ++i)
    if (b.BarName[i].str() == "打増部/肩筋上") line = i;
  ASSERT_GE(line, 0);
  EXPECT_EQ(b.BarSize[line].str(), "D16");
  EXPECT_EQ(b.BarQty[line].str(), "=6.00*3*1");
  EXPECT_EQ(b.BarResult[line].str(), "18.00");
  EXPECT_EQ(BarTotalOf(ws->BuzaiList[0], 3).str(), "18.00");
}

}  // namespace
}  // namespace vorn::test
