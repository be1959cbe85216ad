/*
 * Checks the level-4 totals of pattern 2 by running PrepareLevel4Totals on project files in a
 * temporary folder and reading the shared result tables back. The results are compared as
 * formatted text, so the number of decimals matters as much as the value. Input files, loss rates
 * and the workspace switches must be in place before the call. Further tests cover which pattern's
 * readers may use the tables afterwards, and what the tables hold when an input file cannot be
 * read.
 */
#include "results/totals/prepare_level4_totals.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/core/level_records.h"
#include "platform/fs/record_stream.h"
#include "results/totals/level_total_all.h"
#include "results/totals/result_out4_copy.h"
#include "results_test_base.h"

namespace vorn::test {
namespace {

using PatternTwoTotals = ResultsTest;

// Report order: 8 S, 9 W, 10 STR, 11..13 Z1..Z3, 14 Do.
constexpr int kReportW = 9, kReportZ3 = 13, kReportDo = 14;

TEST_F(PatternTwoTotals, HandTotalsOfTheFixtureInReportOrder) {
  project->Write();
  // Planted before the run, so that the check for 7.50 below shows the run leaves this cell alone.
  SetCell(T().Lvl4GrandSum.ReBarNetKg, 7.5, TCellFormat::Two);
  PrepareLevel4Totals();
  const auto& t = T();
  EXPECT_EQ(t.Lvl4BuiTotal.Con[kReportDo][0], "2.40");  // slab on grade
  EXPECT_EQ(t.Lvl4BuiTotal.Con[kReportW][0], "0.00");   // walls: none in the fixture
  EXPECT_EQ(t.Lvl4BuiTotal.Con[kReportZ3][0], "0.50");
  EXPECT_EQ(t.Lvl4BuiTotal.Con[kLvl2G][1], "0.75");
  const auto& g = t.Lvl4GrandSum;
  EXPECT_EQ(g.ConLower, "3.60");
  EXPECT_EQ(g.ConUpper, "2.50");  // the slab on grade is in neither subtotal
  // 3.60 lower + 2.50 upper + 2.40 slab on grade = 8.50, so the grand total does include the slab.
  EXPECT_EQ(g.Con, "8.50");
  EXPECT_EQ(g.Kata, "32.80");
  EXPECT_EQ(g.ReBarKg, "180.00");  // quantities in m, no unit weights
  EXPECT_EQ(g.Weld, "3.5");
  EXPECT_EQ(t.Lvl4ItemTotal.ReBarT[1], "0.06");
  EXPECT_EQ(t.Lvl4ItemTotal.ReBarT[2], "0.08");
  EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossT[1], "0.06");  // 0.06 x 1.04
  EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossT[2], "0.08");  // 0.08 x 1.03
  EXPECT_EQ(g.ReBarT, "0.14");
  EXPECT_EQ(g.ReBarLossT, "0.14");
  EXPECT_EQ(g.ReBarNetKg, "7.50");  // not pattern 2's
  EXPECT_EQ(t.Lvl4KaiTotal.ReBarT[1][1], "0.06");
  EXPECT_EQ(t.Lvl4KaiTotal.ReBar[2][2], "30.00");
  EXPECT_EQ(t.Lvl4KindSum.Kata[kLvl2G], "8.80");
  EXPECT_EQ(t.Lvl4FloorSum.Con[1], "6.00");
  EXPECT_EQ(t.Lvl3KindFloorSum.Con[kReportDo][1], "2.40");
  EXPECT_EQ(t.Lvl3KindFloorSum.Weld[kLvl2G][2], "1.5");
  // Kinds and floors without results read at rest, never empty.
  EXPECT_EQ(t.Lvl4KindSum.Con[kLvl2C], "0.00");
  EXPECT_EQ(t.Lvl4KindSum.Weld[kLvl2C], "0.0");
  EXPECT_EQ(t.Lvl3KindFloorSum.ReBar[kReportW][2], "0.00");
  EXPECT_FLOAT_EQ(ws->LossRates[2], 3.0f);
  ASSERT_EQ(ws->Lvl2List1.Count(), 0u);  // report kind 14 of the top floor: no slab on grade on 2F
}

// The rebar weights by output unit and loss-rate switch.
TEST_F(PatternTwoTotals, WeightsByUnitAndLossRate) {
  struct Case {
    const char* name;
    std::uint8_t kg, loss;
    const char *design, *withLoss;
  };
  // 1000 kg is 1.00 t, or 1.04 t with 4 % loss. 1000 m giving 0.56 t means 0.56 kg per m, and 0.56
  // x 1.04 = 0.5824 shows as 0.58.
  const Case cases[] = {
      {"kg output at 4 %", 1, 1, "1.00", "1.04"},
      {"kg output, loss rates off", 1, 0, "1.00", "1.00"},
      {"m output uses the unit weight", 0, 1, "0.56", "0.58"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLevel2Rec rec = Level2Record("F1", 1, 1);
    Bar(rec, 1) = "1000.00";
    platform::fs::WriteCountedFile(dir / "F-Level2_1.vrn", std::vector<TLevel2Rec>{rec});
    platform::fs::WriteBareFile(dir / "LossRateNew.vrn", std::vector<float>{4.0f});
    ws->IsKgOutput = c.kg;
    ws->IsLossRate = c.loss;
    PrepareLevel4Totals();
    EXPECT_EQ(T().Lvl4ItemTotal.ReBarT[1], c.design);
    EXPECT_EQ(T().Lvl4ItemTotal.ReBarLossT[1], c.withLoss);
    EXPECT_EQ(T().Lvl4KaiTotal.ReBarT[1][1], c.design);
    // The raw quantity, the same in all three cases. Totals that piled up from run to run would
    // read 2000.00 in the second case.
    EXPECT_EQ(T().Lvl4GrandSum.ReBarKg, "1000.00");
  }
}

TEST_F(PatternTwoTotals, PatternOneReadersRefuseTheTablesUntilTheirOwnTotalsRun) {
  project->Write();
  PrepareLevel4Totals();
  TResultOut4Rec out;
  // Pattern 2's run fills the same tables, but this reader accepts them only after Lvl_TotalAll.
  EXPECT_THROW(CopyTotalsToResultOut4(out), std::logic_error);
  Lvl_TotalAll();
  EXPECT_NO_THROW(CopyTotalsToResultOut4(out));
}

TEST_F(PatternTwoTotals, ADamagedFileResetsEveryTable) {
  project->Write();
  // The explicit length keeps the zero bytes, which would otherwise end the string after its first
  // byte.
  WriteBytes(dir / "G-Level2_2.vrn", std::string("\x02\x00\x00\x00", 4));
  EXPECT_THROW(PrepareLevel4Totals(), platform::fs::RecordFileError);
  // After the throw the cells read zero at rest, not a partial sum from files read earlier.
  EXPECT_EQ(T().Lvl4GrandSum.Con, "0.00");
  EXPECT_EQ(T().Lvl3ConTotal()[kLvl2F][1][0], "0.00");
}

}  // namespace
}  // namespace vorn::test
