/*
 * Draws the totals sheet of one floor. It marks the bar rows and weld items in use, lets
 * PickColumns assign them to the few columns there are, and then writes headings, floor totals and
 * kind rows through those same picks, so that a column means the same in every row. The totals
 * must already be in report order, and the page is turned once the sheet is complete.
 */
#include "results/pattern2/floor_totals_page.h"

#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pattern2/column_pick.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/pattern2/report_kinds.h"
#include "results/totals/level_totals.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

namespace {

constexpr int kBarColumns = 7;
constexpr int kWeldColumns = 4;

bool Used(const TTotalCell& cell, const char* zero) {
  // Both tests must pass: the value has to exceed 0.005 in size, and its stored text must differ
  // from the zero text of its format.
  return std::fabs(CellValue(cell)) > 0.005L && cell.view() != zero;
}

// The sum of a column's cells (a "他" column adds its whole range).
template <class Cell>
std::string ColumnSum(const TColumnPick& pick, int column, Cell cell, TCellFormat format) {
  // An ordinary column shows its stored text unchanged; only the collecting column has to be added
  // up.
  if (!pick.IsOthers(column)) return cell(pick.First(column)).str();
  TTotalCell sum;
  // The sum has to start as a zero in the requested format before the cells of the range are added
  // to it.
  ResetCell(sum, format);
  for (int e = pick.First(column); e <= pick.End(column); ++e) AddToCell(sum, CellValue(cell(e)), format);
  return sum.str();
}

void Rules(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g) {
  for (int c = 2; c <= 13; ++c) {
    // These lines divide the groups of columns and run from the top; the others start below row 0,
    // where a group title spans several columns.
    const bool thick = c == 2 || c == 4 || c == 5 || c == 12;
    const bool fromTop = thick;
    Pattern2VRule(canvas, g, g.EdgeX(c), fromTop ? g.T : g.T + g.RH, thick ? 6 : 2);
  }
  // The half-column lines split columns 12 and 13 in two, which makes the four narrow weld
  // columns.
  Pattern2VRule(canvas, g, g.EdgeX(12) + g.CW / 2, g.T + g.RH, 2);
  Pattern2VRule(canvas, g, g.EdgeX(13) + g.CW / 2, g.T + g.RH, 2);
  for (int k = 1; k <= 23; ++k) {
    const bool thick = k == 1 || k == 4 || k == 6 || k == 8;
    // Rules 2 and 3 start at column 2, so the label area on the left stays one open field.
    Pattern2HRule(canvas, g, g.EdgeY(k), k == 2 || k == 3 ? g.EdgeX(2) : g.X0, thick ? 6 : 2);
  }
}

}  // namespace

void PrintFloorTotals(TReportDevice& device, std::int32_t floor) {
  const TLevelTotals& t = LevelTotals();
  // Checked before any cell is read, since the kind and floor indexes below rely on this order.
  t.RequireOrder(TTotalsOrder::Report);
  const TCalcWorkspace& ws = CalcWork();
  platform::gfx::TCanvas& canvas = device.Canvas();
  const TMemoPageGrid g = Pattern2Page(device, 14, 25);
  const auto& kai = t.Lvl4KaiTotal;

  // Bar rows and weld items count from 1, so slot 0 stays false and the size is one more than the
  // count.
  std::vector<bool> usedBars(kBarRowCount + 1), usedWelds(kWeldCount + 1);
  for (int r = 1; r <= kBarRowCount; ++r) usedBars[r] = Used(kai.ReBar[floor][r], "0.00");
  for (int w = 1; w <= kWeldCount; ++w) usedWelds[w] = Used(kai.Weld[floor][w], "0.0");
  const TColumnPick bars = PickColumns(usedBars, 1, kBarRowCount, kBarColumns);
  const TColumnPick welds = PickColumns(usedWelds, 1, kWeldCount, kWeldColumns);

  Pattern2Outline(canvas, g);
  Rules(canvas, g);
  const std::string floorName = FloorNames[floor].str();
  Pattern2Header(canvas, g, "階   集   計   表    < " + floorName + " >　", "<" + floorName + "階集計>");

  const int indent = MemoMarginUnit;
  auto text = [&](int x, int row, const std::string& s) {
    // Rows run from 0 to 23 and a row of 24 would wrap to the top; the fifteen kinds starting at
    // row 8 end at 22.
    if (!s.empty()) canvas.TextOut(x, CellY(g, row % 24), s);
  };
  auto barX = [&](int column) { return CellX(g, 5 + column); };
  // Weld columns advance by half a grid column: column 3 stands one and a half columns right of
  // column 0.
  auto weldX = [&](int column) { return g.X0 + indent / 60 + 12 * g.CW + column * g.CW / 2; };

  // Headings.
  text(g.EdgeX(2) + g.CW / 2, 0, "コンクリート");
  text(g.EdgeX(4) + g.CW / 4, 0, "型 枠");
  text(g.EdgeX(8), 0, "鉄      筋");
  text(g.EdgeX(12) + g.CW / 2, 0, "圧 接");
  for (int j = 0; j < bars.Count(); ++j) {
    text(barX(j), 1, PadLeft(bars.IsOthers(j) ? "他" : BarNames[bars.First(j)].str(), 5));
    // The collecting column covers bars of different unit weights, so it shows a mark instead of
    // one weight.
    text(barX(j), 3,
         PadLeft(bars.IsOthers(j) ? "(*)" : "(" + Num_Str3(BarWeights[bars.First(j)]) + ")", 11));
  }
  for (int j = 0; j < welds.Count(); ++j)
    text(weldX(j), 1, welds.IsOthers(j) ? "他" : ws.GasNames[welds.First(j)].str());
  text(CellX(g, 0), 4, PadLeft("単位", 20));
  text(CellX(g, 3), 4, PadLeft("ｍ3", 10));
  text(CellX(g, 4), 4, PadLeft("ｍ2", 10));
  // The unit is written in all seven bar columns, also in those without a picked bar.
  for (int j = 0; j < kBarColumns; ++j) text(barX(j), 4, PadLeft("t", 10));
  text(CellX(g, 12), 4, "ヵ所");

  // The floor's totals.
  text(CellX(g, 0), 6, PadLeft("設計数量t", 20));
  text(CellX(g, 0), 7, PadLeft(ws.IsKgOutput ? "計Kg" : "計m", 20));
  auto nonZero = [](const TTotalCell& c) { return CellValue(c) != 0 ? PadLeft(c.str(), 10) : std::string(); };
  text(CellX(g, 3), 7, nonZero(t.Lvl4FloorSum.Con[floor]));
  text(CellX(g, 4), 7, nonZero(t.Lvl4FloorSum.Kata[floor]));
  for (int j = 0; j < bars.Count(); ++j) {
    // The tonnes cover the same range as the quantity below them, from the column's first bar row
    // to its end.
    text(barX(j), 6,
         PadLeft(FormatTotal(RebarTonnes(kai.ReBar[floor], bars.First(j), bars.End(j), ws), TCellFormat::Two), 10));
    text(barX(j), 7,
         PadLeft(ColumnSum(bars, j, [&](int r) { return kai.ReBar[floor][r]; }, TCellFormat::Two), 10));
  }
  for (int j = 0; j < welds.Count(); ++j)
    text(weldX(j), 7, PadLeft(ColumnSum(welds, j, [&](int w) { return kai.Weld[floor][w]; }, TCellFormat::One), 5));

  // One row per report kind.
  for (int k = 0; k < kReportKindCount; ++k) {
    const int row = 8 + k;
    text(CellX(g, 1), row, ReportKindName(k));
    text(CellX(g, 2), row, nonZero(t.Lvl3KindFloorSum.Con[k][floor]));
    text(CellX(g, 4), row, nonZero(t.Lvl3KindFloorSum.Kata[k][floor]));
    for (int j = 0; j < bars.Count(); ++j) {
      const std::string v =
          ColumnSum(bars, j, [&](int r) { return t.Lvl3ReBarTotal()[k][floor][r]; }, TCellFormat::Two);
      // The test reads the formatted sum, so a sum that shows as zero leaves the cell blank.
      if (CellValue(v) != 0) text(barX(j), row, PadLeft(v, 10));
    }
    for (int j = 0; j < welds.Count(); ++j) {
      const std::string v =
          ColumnSum(welds, j, [&](int w) { return t.Lvl3WeldTotal()[k][floor][w]; }, TCellFormat::One);
      if (CellValue(v) > 0) text(weldX(j), row, PadLeft(v, 5));
    }
  }
  device.NewPage();
}

}  // namespace vorn
