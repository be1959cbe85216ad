// The tonnes of reinforcement on the level-4 pages of both print patterns
// and in 部位別総集計.csv: each the kilograms of its bar rows in tonnes,
// rounded once, so that all three show the same figure beside the same
// kilograms. The bay-grid building shows it row by row and in the totals;
// small quantities on many bar rows show it in the columns that stand for
// several rows ("他") and where a page shows two decimals of a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/whole_run.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/files.h"
#include "results/csv/total_csv.h"
#include "results/pages/level4_summary_page.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_options.h"
#include "results/pages/rebar_pages.h"
#include "results/pattern2/floor_totals_page.h"
#include "results/pattern2/total_tables.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/loss_rate_file.h"
#include "results/totals/prepare_level4_totals.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

// The bar rows of the building, D10 .. D25, with the net kilograms the run
// leaves (the whole-run golden digest pins them) and, worked from them by
// hand at 4 %, the loss-inclusive kilograms and both patterns' tonnes.
struct TBarRow {
  const char* name;
  const char* netT2;   // net kg / 1000, two decimals
  const char* lossKg;  // net kg x 1.04, two decimals
  const char* lossT3;  // loss kg / 1000, three decimals
  const char* lossT2;  // loss kg / 1000, two decimals
};
const TBarRow kRows[] = {
    // 44,458.58 kg x 1.04 = 46,236.9232 kg
    {"D10", "44.46", "46236.92", "46.237", "46.24"},
    // 7,735.38 kg x 1.04 = 8,044.7952 kg; before, pattern 2 took 7.74 t x 1.04
    // = 8.0496 -> 8.05 and pattern 1 7.735 t x 1.04 = 8.0444 -> 8.044.
    {"D13", "7.74", "8044.80", "8.045", "8.04"},
    // 7,420.54 kg x 1.04 = 7,717.3616 kg; before 7.421 x 1.04 = 7.71784 -> 7.718.
    {"D16", "7.42", "7717.36", "7.717", "7.72"},
    // 1,700.82 kg x 1.04 = 1,768.8528 kg
    {"D19", "1.70", "1768.85", "1.769", "1.77"},
    // 3,928.20 kg x 1.04 = 4,085.328 kg
    {"D22", "3.93", "4085.33", "4.085", "4.09"},
    // 9,657.30 kg x 1.04 = 10,043.592 kg; before, pattern 2 took 9.66 x 1.04
    // = 10.0464 -> 10.05 and pattern 1 9.657 x 1.04 = 10.04328 -> 10.043.
    {"D25", "9.66", "10043.59", "10.044", "10.04"},
};
// Net: 44,458.58 + 7,735.38 + 7,420.54 + 1,700.82 + 3,928.20 + 9,657.30 =
// 74,900.82 kg -> 74.90 t (before, the rows' rounded tonnes added up to 74.91);
// loss-inclusive 74,900.82 x 1.04 = 77,896.8528 kg -> 77,896.85 kg (the rows'
// kilograms add up to the same), 77.897 t, 77.90 t (before 77.896 t in the
// CSV, the sum of the rows' rounded tonnes).
constexpr const char* kNetT2 = "74.90";
constexpr const char* kLossKg = "77896.85";
constexpr const char* kLossT3 = "77.897";
constexpr const char* kLossT2 = "77.90";

class RebarTonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBayGridTables(kBuilding);
    ResetAllTotals();
    ResetReportPageState();
    WriteBayGridBuilding(work.path(), kBuilding);
  }
  void TearDown() override { ResetAllTotals(); }

  // The building calculated, with the loss rates of a new project's file on.
  void RunWithLossRates(TWholeRun& run) {
    ASSERT_EQ(run.Run(), TCalcRunEnd::Completed);
    ASSERT_EQ(run.ws.IsKgOutput, 1);
    float rates[kBarRowCount + 1] = {};
    for (int r = 1; r <= kBarRowCount; ++r) rates[r] = 4.0f;
    ASSERT_TRUE(WriteLossRates(LossRateFilePath(work.path()), rates));
    run.ws.IsLossRate = 1;
    for (int r = 0; r < 6; ++r) ASSERT_EQ(BarNames[r + 1].str(), kRows[r].name);
  }

  static constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  TempFolder work, prog;
};

// The cells of a CSV line after its caption, up to the last comma.
std::vector<std::string> CsvLine(const std::string& csv, const std::string& caption) {
  const std::size_t at = csv.find("\r\n" + caption + ",");
  if (at == std::string::npos) return {};
  const std::size_t end = csv.find("\r\n", at + 2);
  std::string line = csv.substr(at + 2 + caption.size() + 1, end - at - 2 - caption.size() - 1);
  std::vector<std::string> cells;
  for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',')) {
    cells.push_back(line.substr(0, comma));
    line.erase(0, comma + 1);
  }
  return cells;
}

TEST_F(RebarTonnes, BothPatternsAndTheCsvShowTheLossInclusiveTonnesOfTheSameKilograms) {
  TWholeRun run(work.path(), prog.path());
  RunWithLossRates(run);

  // Pattern 1 and the CSV, from the calculation's totals.
  Lvl_TotalAll();
  Csv_Level4();
  const std::string csv = ReadBytes(work / "部位別総集計.csv");
  const std::vector<std::string> lossKg = CsvLine(csv, "ロス込み"), lossT = CsvLine(csv, "計上重量(t)");
  ASSERT_EQ(lossKg.size(), 7u) << "six bar rows and the total";
  ASSERT_EQ(lossT.size(), 7u);
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(kRows[r].name);
    EXPECT_EQ(lossKg[r], kRows[r].lossKg);
    EXPECT_EQ(lossT[r], kRows[r].lossT3);
  }
  EXPECT_EQ(lossKg[6], kLossKg);
  EXPECT_EQ(lossT[6], kLossT3);

  // The level-4 summary sheet (39 x 36 cells): line 21 ロス込み and line 22
  // 計上重量 under the bar columns 8, 10, ... and the total column 26.
  auto sheet = A4Landscape();
  Lvl4Sum_Print(sheet);
  const TMemoPageGrid g1 = MemoPageGrid(sheet, 39, 36);
  const auto line = [&](int n) { return g1.T + g1.RH * n + g1.T / 12; };
  const auto grouped = [](std::string s) {  // 8044.80 -> 8,044.80
    for (int at = static_cast<int>(s.find('.')) - 3; at > 0; at -= 3) s.insert(static_cast<std::size_t>(at), ",");
    return s;
  };
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(kRows[r].name);
    EXPECT_EQ(TextAt(sheet, g1.InsetX(8 + 2 * r), line(21)), PadLeft(grouped(kRows[r].lossKg), 10));
    EXPECT_EQ(TextAt(sheet, g1.InsetX(8 + 2 * r), line(22)), PadLeft(kRows[r].lossT2, 10));
  }
  EXPECT_EQ(TextAt(sheet, g1.InsetX(26), line(21)), PadLeft(grouped(kLossKg), 10));
  EXPECT_EQ(TextAt(sheet, g1.InsetX(26), line(22)), PadLeft(kLossT2, 10));
  EXPECT_EQ(TextAt(sheet, g1.InsetX(2), line(20)), PadLeft(kLossT2, 10)) << "鉄筋総量";

  // Pattern 2's summary table (14 x 25 cells): the loss-inclusive tonnes on
  // row 5, the design tonnes on row 6 under the bar columns 5, 6, ... and
  // the totals on row 23.
  PrepareLevel4Totals();
  auto table = A4Landscape();
  PrintSummaryTable(table);
  const TMemoPageGrid g2 = MemoPageGrid(table, 14, 25);
  const auto row = [&](int k) { return g2.EdgeY(k) + g2.T / 12; };
  const int lossRow = g2.T + g2.T / 30 + 5 * g2.RH;
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(kRows[r].name);
    EXPECT_EQ(TextAt(table, g2.InsetX(5 + r), lossRow), PadLeft(kRows[r].lossT2, 10));
    EXPECT_EQ(TextAt(table, g2.InsetX(5 + r), row(6)), PadLeft(kRows[r].netT2, 10));
  }
  EXPECT_EQ(TextAt(table, g2.InsetX(7), row(23)), PadLeft(std::string("【　") + kNetT2 + "t　】", 16));
  EXPECT_EQ(TextAt(table, g2.InsetX(10), row(23)), PadLeft(std::string("【　") + kLossT2 + "t　】", 16));
}

// The results fixture (rebar in m) with its footing F1 replaced by one on
// bar rows 3 .. 15, each weighing 1 kg a metre without a loss rate; with
// row 2 of its girder on 2F, rows 2 .. 15 are in use (1F: 3 .. 15).
//   row 3: 4.60 m = 4.60 kg = 0.0046 t: 0.00 t (before, two decimals of the
//          three-decimal 0.005 t);
//   rows 4 .. 8: 1.40 m each, 0.0014 t; rows 9 .. 15: 0.80 m each, 0.0008 t.
// Pattern 1's summary sheet has nine bar columns, the last standing for the
// ninth row in use and those after it, rows 10 .. 15: 6 x 0.80 = 4.80 kg =
// 0.0048 t -> 0.00 t (before, the rows' three-decimal tonnes, 6 x 0.001 =
// 0.006 t -> 0.01 t). Pattern 2's tables have seven, the last (他) standing
// for the seventh row in use and those after it: on the summary table rows
// 8 .. 15, 1.40 + 7 x 0.80 = 7.00 kg = 0.0070 t -> 0.01 t, on 1F's table rows
// 9 .. 15, 7 x 0.80 = 5.60 kg = 0.0056 t -> 0.01 t (before, the rows'
// two-decimal tonnes, all 0.00, added up to 0.00).
class RebarTonnesOfColumns : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    for (int r = 3; r <= 15; ++r) {
      BarNames[r] = "D" + std::to_string(10 + 3 * r);
      BarWeights[r] = 1.0f;
    }
    project->Write();
    TLevel2Rec rec = Level2Record("F9", 1, 1);
    rec.ConTotal[0] = "1.00";
    Bar(rec, 3) = "4.60";
    for (int r = 4; r <= 8; ++r) Bar(rec, r) = "1.40";
    for (int r = 9; r <= 15; ++r) Bar(rec, r) = "0.80";
    platform::fs::WriteCountedFile(dir / "F-Level2_1.vrn", std::vector<TLevel2Rec>{rec});
  }
};

TEST_F(RebarTonnesOfColumns, ALumpedColumnAndATwoDecimalRowRoundTheirKilogramsOnce) {
  // Pattern 1: the level-4 rebar sheet shows row 3's 計上重量 with two
  // decimals; the summary sheet its lumped ninth column (line 22, column 24).
  Lvl_TotalAll();
  auto rebar = A4Landscape();
  Lvl4ReBar_Print(rebar);
  const std::vector<TCanvasCall> texts = Texts(rebar, 0);
  const TCanvasCall* label = FindText(texts, "計上重量");
  ASSERT_NE(label, nullptr);
  const TCanvasCall* row3 = FindText(texts, PadLeft("D19", 7));
  ASSERT_NE(row3, nullptr);
  EXPECT_EQ(TextAt(rebar, row3->Args[0], label->Args[1], 0), PadLeft("0.00", 12)) << "row 3";
  auto summary = A4Landscape();
  Lvl4Sum_Print(summary);
  const TMemoPageGrid g1 = MemoPageGrid(summary, 39, 36);
  EXPECT_EQ(TextAt(summary, g1.InsetX(24), g1.T + g1.RH * 22 + g1.T / 12), PadLeft("0.00", 10));

  // Pattern 2: the 他 column (column 11) of the summary table (rows 5 and 6)
  // and of 1F's floor table (row 6).
  PrepareLevel4Totals();
  auto table = A4Landscape();
  PrintSummaryTable(table);
  auto floor = A4Landscape();
  PrintFloorTotals(floor, 1);
  const TMemoPageGrid g2 = MemoPageGrid(table, 14, 25);
  const int x = g2.InsetX(11);
  EXPECT_EQ(TextAt(table, x, g2.EdgeY(1) + g2.T / 12), PadLeft("他", 5));
  EXPECT_EQ(TextAt(table, x, g2.T + g2.T / 30 + 5 * g2.RH), PadLeft("0.01", 10));
  EXPECT_EQ(TextAt(table, x, g2.EdgeY(6) + g2.T / 12), PadLeft("0.01", 10));
  EXPECT_EQ(TextAt(floor, x, g2.EdgeY(6) + g2.T / 12), PadLeft("0.01", 10));
}

}  // namespace
}  // namespace vorn::test
