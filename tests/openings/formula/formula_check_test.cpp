// The formula check by grid and the result of a grid row.
#include <string>
#include <vector>

#include "opt_cal_fixture.h"

namespace vorn::test {
namespace {

using FormulaCheck = OptCalTest;

TEST_F(FormulaCheck, AcceptsRefusesAndNamesTheFault) {
  model.CurOpt.B = 0;
  model.SetFormulaVariables(model.CurOpt);
  struct Case {
    int grid;
    const char* text;
    const char* result;   // "" refused
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {1, "2*A+b", "2*A+b", nullptr},
      {3, "2*A+b", "2*A+b", nullptr},
      {4, "2*A+b", "2*A+b", nullptr},
      {12, "2*A+b", "2*A+b", nullptr},
      {1, "", "DEL", nullptr},
      {1, "2,5", "", "使用できない文字が表記されています"},
      {1, "2*d", "", "使用できない文字が表記されています"},
      {3, "2.5+40d", "2.5+40d", nullptr},
      // Read as the calculation reads it, "2**t" cannot be computed.
      {3, "2*d", "", "式の表記が正しくありません"},
      {2, "(1+2", "", "式の表記が正しくありません"},
      {2, "1.2.3", "", "式の表記が正しくありません"},
      {1, "A/B", "", "ゼロによる除算はできません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in grid " + std::to_string(c.grid));
    view.messages.clear();
    model.CurGrid = c.grid;
    EXPECT_EQ(model.CheckFormulaText(c.text), c.result);
    if (c.message) {
      ASSERT_EQ(view.messages.size(), 1u);
      EXPECT_EQ(view.messages[0], c.message);
    } else {
      EXPECT_TRUE(view.messages.empty());
    }
  }
}

TEST_F(FormulaCheck, DiameterLetterFromTheRebarGridOn) {
  // Grids 1 and 2 (concrete, formwork) refuse "d"; the rebar grid 3 and every
  // grid after it (earthwork, weld) take it, e.g. 12 "2d" and 13 "0.5d".
  for (int grid = 1; grid <= 14; ++grid) {
    SCOPED_TRACE("grid " + std::to_string(grid));
    model.CurGrid = grid;
    for (const char* text : {"2d", "0.5d", "2+40d"}) {
      view.messages.clear();
      EXPECT_EQ(model.CheckFormulaText(text), grid >= 3 ? text : "") << text;
      EXPECT_EQ(view.messages, grid >= 3 ? std::vector<std::string>{}
                                         : std::vector<std::string>{"使用できない文字が表記されています"})
          << text;
    }
    view.messages.clear();
    EXPECT_EQ(model.CheckFormulaText("2*A+b"), "2*A+b");
    EXPECT_TRUE(view.messages.empty());
  }
}

TEST_F(FormulaCheck, RebarRowAddsAnchorageExtraAndLapBelowTheWeldThreshold) {
  model.CurGrid = kGridRebar;
  TOptRebarRow& r = model.CurOpt.RebarRows[0];
  r.Bar = 2;  // D13
  r.AnchorCount = 2;
  r.LapCount = 1;
  model.CurOpt.AnchorFactor = 40;
  model.CurOpt.LapFactor = 45;
  // 2.5 + 40 x 0.013 x 2 + 45 x 0.013 = 4.125 m, ten bars.
  EXPECT_EQ(model.RowResultValue("2.5", "10", 0), "41.250");
  model.CurOpt.WeldThreshold = 2;  // D13 and up are welded: no lap length
  EXPECT_EQ(model.RowResultValue("2.5", "10", 0), "35.400");
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(FormulaCheck, CountsWithDivisionRoundUpInTheRebarGridOnly) {
  model.CurGrid = kGridRebar;
  EXPECT_EQ(model.RowResultValue("1", "7/2", 0), "4.000");
  model.CurGrid = kGridConcrete;
  EXPECT_EQ(model.RowResultValue("1", "7/2", 0), "3.500");
  EXPECT_EQ(model.RowResultValue("", "", 0), "0.000");
}

TEST_F(FormulaCheck, ResultAboveTheLimitWarnsAndStillShows) {
  model.CurGrid = kGridConcrete;
  EXPECT_EQ(model.RowResultValue("5000000", "2", 0), "10000000.000");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "値が大きすぎます。結果の値は9999999まで有効です。");
}

TEST_F(FormulaCheck, DiametersAreTheCalculationsOwn) {
  model.CurOpt.RebarRows[0].Bar = 0;
  model.CurOpt.RebarRows[1].Bar = 9;  // D35
  EXPECT_EQ(model.BarDiameterOf(0), 0);
  EXPECT_EQ(model.BarDiameterOf(1), 35);
  EXPECT_EQ(TOptCalModel::WeldThresholdDiameter(0), 100);
  EXPECT_EQ(TOptCalModel::WeldThresholdDiameter(3), 16);
}

}  // namespace
}  // namespace vorn::test
