// The formula check by grid and the result of a grid row.
#include <cstring>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/level_records.h"
#include "calc/core/option_items.h"
#include "calc/core/section_kind.h"
#include "fixtures/calc_globals_reset.h"
#include "openings/opt_records.h"
#include "opt_cal_fixture.h"
#include "support/temp_folder.h"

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
    EXPECT_EQ(model.CheckFormulaText(c.text, FormulaColumn(c.grid), 0), c.result);
    if (c.message) {
      ASSERT_EQ(view.messages.size(), 1u);
      EXPECT_EQ(view.messages[0], c.message);
    } else {
      EXPECT_TRUE(view.messages.empty());
    }
  }
}

// Grids 1 and 2 (concrete, formwork) refuse "d"; the rebar grid 3 and every
// grid after it (earthwork, weld) take the letter, each cell as the
// calculation reads it: only a rebar length reads "d" as "*t" (40d is 40
// diameters); a bar count, an earthwork text and a weld count give "d" to
// the evaluator as a letter without a value, 0, so "2d" there cannot be
// computed and "1+d" is 1. The earthwork grids took "2d" and "40d" (the
// calculation then stopped) and refused "1+d".
TEST_F(FormulaCheck, DiameterLetterIsReadCellByCellAsTheCalculationReadsIt) {
  constexpr const char* kUnreadable = "式の表記が正しくありません";
  constexpr const char* kForeign = "使用できない文字が表記されています";
  model.CurOpt.RebarRows[0].Bar = 2;  // D13
  for (int grid = 1; grid <= kOptGridCount; ++grid) {
    for (const int col : {FormulaColumn(grid), MultiplierColumn(grid)}) {
      if (col == 0) continue;  // the weld grid has no formula column
      SCOPED_TRACE("grid " + std::to_string(grid) + ", column " + std::to_string(col));
      model.CurGrid = grid;
      const bool length = grid == kGridRebar && col == 2;
      const bool letter = grid >= kGridRebar && !length;
      struct Case {
        const char* text;
        const char* told;  // nullptr: taken
      };
      const Case cases[] = {
          {"2d", grid < kGridRebar ? kForeign : length ? nullptr : kUnreadable},
          {"0.5d", grid < kGridRebar ? kForeign : length ? nullptr : kUnreadable},
          {"2+40d", grid < kGridRebar ? kForeign : length ? nullptr : kUnreadable},
          // "1+*t" as a length; 1 + 0 elsewhere.
          {"1+d", grid < kGridRebar ? kForeign : letter ? nullptr : kUnreadable},
          // "2**t" as a length; 2 x 0 elsewhere.
          {"2*d", grid < kGridRebar ? kForeign : letter ? nullptr : kUnreadable},
          {"2*A+b", nullptr},
      };
      for (const Case& c : cases) {
        view.messages.clear();
        EXPECT_EQ(model.CheckFormulaText(c.text, col, 0), c.told ? "" : c.text) << c.text;
        EXPECT_EQ(view.messages, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.text;
      }
    }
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
  // 2.5 + 40 x 0.013 x 2 + 45 x 0.013 = 4.125 m, written 4.13 as the
  // calculation's line has it; ten bars: 41.30.
  EXPECT_EQ(model.RowResultValue("2.5", "10", 0), "41.300");
  model.CurOpt.WeldThreshold = 2;  // D13 and up are welded: no lap length
  EXPECT_EQ(model.RowResultValue("2.5", "10", 0), "35.400");
  EXPECT_TRUE(view.messages.empty());
}

// Over the rebar lengths 1.001 ... 3.000 m with 7 bars, 1,800 of the 2,000
// results differed at 2 decimals from the calculation's lines (7 x 1.005 =
// 7.035 against 1.01 x 7 = 7.07). The same rows calculated give every
// figure the result column shows.
TEST_F(FormulaCheck, RebarRowsOfEveryLengthGiveTheFigureOfTheCalculation) {
  constexpr int kLengths = 2000;
  auto lengthText = [](int n) {
    const int mm = 1001 + n;
    const std::string frac = std::to_string(mm % 1000);
    return std::to_string(mm / 1000) + "." + std::string(3 - frac.size(), '0') + frac;
  };
  // The rows as entries of a stair on floor 1, thirty rows to an entry.
  std::vector<TOptRec> entries(kLengths / kOptRebarRows + 1);
  for (TOptRec& e : entries) {
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.Name = "R";
    e.Multiplier = 1;
    e.FloorFrom = e.FloorTo = 1;
  }
  for (int n = 0; n < kLengths; ++n) {
    TOptRebarRow& r = entries[static_cast<std::size_t>(n / kOptRebarRows)].RebarRows[n % kOptRebarRows];
    r.Bar = 2;  // D13
    r.Formula = lengthText(n);
    r.BarCount = "7";
  }
  TempFolder work;
  WriteBytes(work / OptEntryFileName(skStair),
             std::string(reinterpret_cast<const char*>(entries.data()), entries.size() * sizeof(TOptRec)));
  TOptSecNumFile counts{};
  counts.Counts[skStair - 1] = static_cast<std::int32_t>(entries.size());
  WriteBytes(work / kOptSecNumFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));

  ResetCalcGlobals();
  TCalcWorkspace ws;
  ws.WorkDir = work.path();
  ws.CalcSection = skStair;
  ws.CalcFloor = 1;
  BuildGasNames();
  OptionCalcMain();
  std::vector<std::string> results;
  for (const TLevel1Rec& line : ws.Lvl1List)
    if (line.ItemCode == 2102) results.push_back(line.Result.str());
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kLengths));

  model.CurGrid = kGridRebar;
  model.CurOpt.RebarRows[0].Bar = 2;
  int differing = 0;
  for (int n = 0; n < kLengths; ++n) {
    const std::string shown = model.RowResultValue(lengthText(n), "7", 0);
    if (TextValue(shown) != TextValue(results[static_cast<std::size_t>(n)]) && ++differing <= 3)
      ADD_FAILURE() << lengthText(n) << " m: " << shown << " against " << results[static_cast<std::size_t>(n)];
  }
  EXPECT_EQ(differing, 0);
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
  BarNames[10] = "D9.5";
  model.CurOpt.RebarRows[2].Bar = 10;
  EXPECT_EQ(model.BarDiameterOf(0), 0);
  EXPECT_EQ(model.BarDiameterOf(1), 35);
  EXPECT_EQ(model.BarDiameterOf(2), 9);  // the whole number before the point, not 95
  EXPECT_EQ(TOptCalModel::WeldThresholdDiameter(0), 100);
  EXPECT_EQ(TOptCalModel::WeldThresholdDiameter(3), 16);
}

}  // namespace
}  // namespace vorn::test
