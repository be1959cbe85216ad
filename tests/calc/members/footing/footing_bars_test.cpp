// Footing bars: counts by pitch or by count over one or two diameters, the
// bar lengths by plan shape, the ハカマ run over the sloped top, the extra
// lengths and hooks, and the strip-footing base's two bar kinds.

#include "calc/members/footing/footing_bars.h"
#include "footing_fixture.h"

namespace vorn::test {
namespace {

// Runs the footing bar routines on hand-set work values and compares the lines they append to the
// global CurCalcLine. A routine reads its own row of FootBarRows and advances CalcLineNo for the
// lines it writes, so that counter must be reset before a run, and Lines gathers exactly the rows
// below it. Lengths come from the plan size, and extra lengths, hooks and joints from the
// specification row. Strip footings also depend on globals, which the base fixture resets for each
// test.
struct TBarLine {
  std::string Name, Size, Formula, Qty, Result;
};

class FootingBarsTest : public FootingTest {
 protected:
  std::vector<TBarLine> Lines() const {
    std::vector<TBarLine> out;
    for (int i = 0; i < ws->CalcLineNo; ++i)
      out.push_back({CurCalcLine.BarName[i].str(), CurCalcLine.BarSize[i].str(), CurCalcLine.BarFormula[i].str(),
                     CurCalcLine.BarQty[i].str(), CurCalcLine.BarResult[i].str()});
    return out;
  }
  // Lines come out in the order of these calls. Only the counter is reset: texts of an earlier run
  // stay in CurCalcLine until CalcLine_ClearInit.
  void AllGroups() {
    ws->CalcLineNo = 0;
    YokoBase_Calc();
    TateBase_Calc();
    YokoHakama_Calc();
    TateHakama_Calc();
    FootDia_Calc();
    FootHoop_Calc();
  }
};

TEST_F(FootingBarsTest, BaseBarCountsOverOneOrTwoDiameters) {
  struct Case {
    const char* what;
    TLstBarRow row;
    float y;
    std::vector<std::string> qty;
  } cases[] = {
      {"D13 @200 over 1.5", PitchRow(2, 200), 1.5f, {"=2.00*9*1"}},
      {"two diameters split 9", PitchRow(2, 200, 3), 1.5f, {"=2.00*5*1", "=2.00*4*1"}},
      {"two diameters split 10", PitchRow(2, 200, 3), 1.8f, {"=2.00*5*1", "=2.00*5*1"}},
      {"counts with two diameters", CountRow(2, 6, 3, 4), 1.5f, {"=2.00*6*1", "=2.00*4*1"}},
      {"second count ignored with one diameter", CountRow(2, 6, 0, 4), 1.5f, {"=2.00*6*1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CalcLine_ClearInit();
    Footing(1, 2.0f, k.y, 0.5f);
    FootingWork().FootBarRows[0] = k.row;
    ws->CalcLineNo = 0;
    YokoBase_Calc();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), k.qty.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].Name, "横ベース筋");
      EXPECT_EQ(lines[i].Formula, "2.00");
      EXPECT_EQ(lines[i].Qty, k.qty[i]);
    }
  }
  EXPECT_EQ(Lines()[0].Size, "D13");
}

TEST_F(FootingBarsTest, RowsWithoutDiameterOrWithThreeDiameters) {
  Footing(1, 2.0f, 1.5f, 0.5f);
  TLstBarRow three = PitchRow(2, 200, 3);
  // PitchRow set two diameters; the count is overridden by hand. The empty row beside it adds no
  // line at all.
  three.DiaCount = 3;
  FootingWork().FootBarRows[0] = three;  // one line of 0 bars
  FootingWork().FootBarRows[1] = TLstBarRow{};
  AllGroups();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Qty, "=2.00*0*1");
  EXPECT_EQ(lines[0].Result, "0.00");
}

TEST_F(FootingBarsTest, FirstLineAndLengthsByShape) {
  Footing(1, 2.0f, 1.5f, 0.5f);
  FootingWork().FootBarRows[0] = PitchRow(2, 200);
  ws->CalcLineNo = 0;
  YokoBase_Calc();
  EXPECT_EQ(CurCalcLine.BarResult[0].str(), "18.00");
  EXPECT_TRUE(CurCalcLine.BarJoints[0].empty());

  // Four corner cuts of 0.5 x 0.5 on 2.0 x 2.0: C 0.5, factor 0.875.
  CalcLine_ClearInit();
  Footing(2, 2.0f, 2.0f, 0.5f);
  // Each cut removes 0.5 * 0.5 / 2 = 0.125, so the area falls from 4.0 to 3.5 and the bar length
  // to 2.00 * 0.875 = 1.75.
  for (auto& cut : ws->FootCut) cut[0] = cut[1] = 0.5f;
  ws->CalcLineNo = 0;
  YokoBase_Calc();
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "1.75");
}

TEST_F(FootingBarsTest, ExtraLengthAndHookTerms) {
  Footing(1, 2.0f, 1.5f, 0.5f);
  FootingWork().FootBarRows[0] = CountRow(2, 4);
  Spec().ExtraLength[0] = "20d";
  Spec().Hooks[0] = 1;
  Spec().HookLength = "10d";
  ws->CalcLineNo = 0;
  YokoBase_Calc();
  // For D13, 20d is 0.26 and 10d is 0.13. Both are added at each end, giving 2.78.
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "2.00+0.26*2+0.13*2");
  EXPECT_EQ(CurCalcLine.BarQty[0].str(), "=2.78*4*1");
}

TEST_F(FootingBarsTest, LongBarsLapBelowTheWeldSizeAndWeldFromIt) {
  Footing(1, 8.0f, 1.5f, 0.5f);
  FootingWork().FootBarRows[0] = CountRow(5, 3);  // D22, longer than the 7 m stock
  Spec().LapLength = "40d";
  Spec().WeldFrom = 6;  // D25: D22 laps
  ws->CalcLineNo = 0;
  YokoBase_Calc();
  // One lap of 40 * 0.022 = 0.88 lengthens the bar.
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "8.00+0.88*1");
  EXPECT_TRUE(CurCalcLine.BarJoints[0].empty());
  CalcLine_ClearInit();
  Spec().WeldFrom = 4;  // D19: D22 welds
  ws->CalcLineNo = 0;
  YokoBase_Calc();
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "8.00");
  // A weld adds no length; one weld in each of the 3 bars is counted instead.
  EXPECT_EQ(CurCalcLine.BarJoints[0].str(), "3");
}

TEST_F(FootingBarsTest, HakamaRunsOverTheSlopedTop) {
  Footing(1, 2.0f, 2.0f, 0.5f, 0.3f);
  FootingWork().TopA = FootingWork().TopB = 0.7f;
  // The cover is set on specification row 1, not row 0, and shortens the legs to 0.50 - 0.07 =
  // 0.43. The top run is 0.70 + 2 * sqrt(0.65^2 + 0.30^2) = 2.13.
  Spec(1).BottomCover = 0.07f;
  FootingWork().FootBarRows[2] = CountRow(2, 2);
  ws->CalcLineNo = 0;
  YokoHakama_Calc();
  EXPECT_EQ(CurCalcLine.BarName[0].str(), "横ハカマ筋");
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "0.43*2+2.13");
}

TEST_F(FootingBarsTest, StripBaseBarsRunAcrossAndAlong) {
  StripFootingMode = 1;
  StripBase.NBLength = 6.0f;
  // Bars along the strip take this length, while the count of bars across comes from the 6.0 run:
  // 6.0 / 0.2 + 1 = 31.
  StripBase.NBBarLength = 6.5f;
  Footing(1, 1.2f, 6.0f, 0.3f);
  FootingWork().FootBarRows[0] = PitchRow(2, 200);
  FootingWork().FootBarRows[1] = PitchRow(2, 200);
  FootingWork().FootBarRows[4] = CountRow(2, 2);
  Spec().LapLength = "40d";
  AllGroups();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);  // no ダイヤ筋
  EXPECT_EQ(lines[0].Name, "ベース筋");
  EXPECT_EQ(lines[0].Formula, "1.20");
  EXPECT_EQ(lines[0].Qty, "=1.20*31*1");
  EXPECT_EQ(lines[1].Name, "配力筋");
  EXPECT_EQ(lines[1].Formula, "6.50+0.52*1");  // longer than the 6 m stock: one lap
  EXPECT_EQ(lines[1].Qty, "=7.02*7*1");
}

TEST_F(FootingBarsTest, DiamondAndHoopLengths) {
  Footing(1, 3.0f, 4.0f, 0.5f);
  FootingWork().FootBarRows[4] = CountRow(2, 2);
  FootingWork().FootBarRows[5] = CountRow(2, 3);
  Spec().LapLength = "40d";
  AllGroups();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The diamond bar is as long as the diagonal, sqrt(3^2 + 4^2) = 5.00.
  EXPECT_EQ(lines[0].Formula, "5.00");
  EXPECT_EQ(lines[1].Name, "フープ筋");
  // The perimeter 2 * (3 + 4) = 14.00 exceeds two 6 m stock lengths, hence two laps of 0.52: 15.04
  // * 3 = 45.12.
  EXPECT_EQ(lines[1].Formula, "14.00+0.52*2");
  EXPECT_EQ(lines[1].Result, "45.12");
}

}  // namespace
}  // namespace vorn::test
