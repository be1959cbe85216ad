// Level 4: reinforcement per bar row and welds per weld size, by member kind
// or by floor, with the building's unit, net, loss-inclusive and counted weights.
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/kind_labels.h"
#include "results/pages/rebar_pages.h"
#include "results/pages/rebar_sheet.h"
#include "results/pages/report_options.h"
#include "results/totals/level_totals.h"
#include "results/totals/rebar_weights.h"
#include "results/totals/weld_order.h"

namespace vorn {

namespace {

using namespace rebar;

// Adds with Num_Str2 (single precision), as the by-kind row sums are written.
void AddSingle(TTotalCell& cell, long double v) {
  // The running sum goes through float and back to text at each step, so rounding builds up and
  // the order of additions matters. A float keeps about seven digits: 1234567.89 becomes
  // 1234567.875 before it is formatted.
  cell.assign(Num_Str2(static_cast<float>(CellValue(cell) + v)));
}

// The bar rows in use: value not within 0.005 of 0 and text not "0.00".
template <class Cells>
std::vector<int> BarColumns(const Cells& cells) {
  std::vector<int> out;
  for (int r = 1; r <= kBarRowCount; ++r) {
    const long double v = CellValue(cells[r]);
    // Negative quantities keep their column: -1.50 passes, while 0.004 counts as zero.
    if ((v > 0.005L || v < -0.005L) && cells[r] != "0.00") out.push_back(r);
  }
  return out;
}

}  // namespace

namespace rebar {

// The level-3 reports choose their columns with this too, so a new threshold changes their sheets
// as well. Cell 0 of the array is not looked at.
std::vector<int> UsedBarRows(const TTotalCell (&cells)[kBarRowCount + 1]) { return BarColumns(cells); }

// The column order comes from WeldOrder, not from the weld number; sizes without a positive count
// are dropped afterwards, which keeps the order of the rest.
std::vector<int> WeldColumns(const TTotalCell (&counts)[kWeldCount + 1]) {
  std::vector<int> out;
  for (int w : WeldOrder(counts, CalcWork().GasNames))
    if (CellValue(counts[w]) > 0) out.push_back(w);
  return out;
}

}  // namespace rebar

// Prints the building's bars and welds, by floor when Lvl4KaiMode is 1 and by member kind
// otherwise. Row sums are worked out first, then the columns are cut into chunks and the rows into
// pages of fifteen.
void Lvl4ReBar_Print(TReportDevice& device) {
  TLevelTotals& t = LevelTotals();
  t.RequireOrder(TTotalsOrder::Calculation);
  const TCalcWorkspace& ws = CalcWork();
  const bool byFloor = Lvl4KaiMode == 1;
  const bool kg = ws.IsKgOutput == 1;
  const bool ton = TonDisplay();

  // Preparation.
  ResetCell(t.Lvl4GrandSum.Weld, TCellFormat::One);
  // Summed afresh after the reset, because the cell lives in the shared totals and would otherwise
  // grow with each print. It is the denominator of the weld percentages below.
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(t.Lvl4GrandSum.Weld, CellValue(t.Lvl4ItemTotal.Weld[w]), TCellFormat::One);
  std::vector<int> ids;
  std::vector<std::string> labels;
  if (byFloor) {
    for (int f = 1; f <= FloorCount; ++f) {
      ids.push_back(f);
      labels.push_back(FloorNames[f].str());
    }
  } else {
    for (TotalKind k = 0; k < kTotalKindCount; ++k) {
      ids.push_back(k);
      labels.push_back(TotalKindLabel(k));
    }
  }
  // Both lists run parallel to ids and labels; entry i is the row total of ids[i] over all
  // columns, including those on other sheets.
  std::vector<TTotalCell> weight(ids.size()), welds(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ResetCell(weight[i], TCellFormat::Two);
    ResetCell(welds[i], byFloor ? TCellFormat::One : TCellFormat::Two);
    // Both branches are arrays of the same type, so the reference binds to the stored cells
    // without copying them.
    const auto& bars = byFloor ? t.Lvl4KaiTotal.ReBar[ids[i]] : t.Lvl4BuiTotal.ReBar[ids[i]];
    const auto& weldCells = byFloor ? t.Lvl4KaiTotal.Weld[ids[i]] : t.Lvl4BuiTotal.Weld[ids[i]];
    for (int r = 1; r <= kBarRowCount; ++r) {
      const long double q = CellValue(bars[r]) * (kg ? 1.0L : static_cast<long double>(BarWeights[r]));
      // Floors and kinds add up by different routines, so their last digits can differ for the
      // same quantities. Using one routine for both would change printed figures.
      if (byFloor)
        AddToCell(weight[i], q, TCellFormat::Two);
      else
        AddSingle(weight[i], q);
    }
    for (int w = 1; w <= kWeldCount; ++w) {
      if (byFloor)
        AddToCell(welds[i], CellValue(weldCells[w]), TCellFormat::One);
      else
        AddSingle(welds[i], CellValue(weldCells[w]));
    }
  }
  const std::vector<int> bars = UsedBarRows(t.Lvl4ItemTotal.ReBarQty);
  const std::vector<int> weldCols = WeldColumns(t.Lvl4ItemTotal.Weld);
  // Welds alone don't bring out a report; at least one bar row must be in use.
  if (bars.empty()) return;

  platform::gfx::TCanvas& c = device.Canvas();
  const TMemoPageGrid g = MemoPageGrid(device, 25, 44);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const std::string title = Bukken.Build.str() + (byFloor ? "・階別総集計表" : "・部位別総集計表");
  const long double netKg = CellValue(t.Lvl4GrandSum.ReBarNetKg);
  const long double weldTotal = CellValue(t.Lvl4GrandSum.Weld);
  bool barsLive = true, weldsLive = true;
  for (int e = 0; e <= 10; ++e) {
    const std::vector<int> barChunk = Chunk(bars, e), weldChunk = Chunk(weldCols, e);
    barsLive = barsLive && !barChunk.empty();
    weldsLive = weldsLive && !weldChunk.empty();
    if (!barsLive && !weldsLive) break;
    const std::vector<int> shownBars = barsLive ? barChunk : std::vector<int>();
    // Rows go in steps of 15: 20 floors give a page with 1 to 15 and one with 16 to 20. The test
    // for 0 lets the first page through even with no rows, so the totals still print.
    for (std::size_t from = 0; from < ids.size() || from == 0; from += 15) {
      TRebarSheet s(c, g);
      MemoPageTitle(c, g, title, 12);
      PrtDateHeader(c, g, 9);
      MemoPageNumber(c, g);
      s.Rules(0, 22, {19, 20, 21, 22});
      s.RebarHead(0, shownBars);
      for (std::size_t i = from; i < ids.size() && i < from + 15; ++i) {
        const int row = 2 + static_cast<int>(i - from);
        s.Label(row, labels[i]);
        const auto& cells = byFloor ? t.Lvl4KaiTotal.ReBar[ids[i]] : t.Lvl4BuiTotal.ReBar[ids[i]];
        for (std::size_t j = 0; j < shownBars.size(); ++j)
          s.Column(row, static_cast<int>(j), QuantityCell(CellValue(cells[shownBars[j]]), ton));
        const long double w = CellValue(weight[i]);
        s.Total(row, QuantityCell(w, ton));
        // The share is taken of the building's net weight, so the rows of one page add up to about
        // 100 only when all rows fit on it.
        if (w != 0) s.Percent(row, PercentCell(w, netKg));
      }
      s.Label(17, RebarTotalLabel());
      s.Label(18, "単位重量(Kg)");
      s.Label(19, "Net重量");
      s.Label(20, " ロス率");
      s.Label(21, "ロス込み");
      s.Label(22, "計上重量");
      // The block from row 17 to 22 holds building figures and is repeated unchanged on each floor
      // page of the same columns.
      const auto& item = t.Lvl4ItemTotal;
      for (std::size_t j = 0; j < shownBars.size(); ++j) {
        const int r = shownBars[j];
        const int col = static_cast<int>(j);
        s.Column(17, col, QuantityCell(CellValue(item.ReBarQty[r]), ton));
        s.Column(18, col, PadLeft(Num_Str3(BarWeights[r]), 12));
        s.Column(19, col, QuantityCell(CellValue(item.ReBarKg[r]), ton));
        s.Column(20, col, PadLeft(Num_Str2(ws.LossRates[r]) + "%", 12));
        s.Column(21, col, QuantityCell(CellValue(item.ReBarLossKg[r]), ton));
        // The range r to r asks for this bar row alone. The ton flag is fixed to false here, so
        // this row doesn't follow the display unit as the rows above do.
        s.Column(22, col, QuantityCell(RebarLossTonnes(item.ReBarQty, r, r, ws), false));
      }
      s.Total(17, QuantityCell(netKg, ton));
      if (netKg != 0) s.Percent(17, PadLeft("100.0", 5));
      s.Total(19, QuantityCell(netKg, ton));
      s.Total(21, QuantityCell(CellValue(t.Lvl4GrandSum.ReBarLossKg), ton));
      // Computed over all bar rows in a call of its own, so it also covers the columns on other
      // sheets.
      s.Total(22, QuantityCell(RebarLossTonnes(item.ReBarQty, 1, kBarRowCount, ws), false));
      if (weldsLive) {
        s.Rules(25, 42);
        s.WeldHead(25, weldChunk);
        // Uses the same window of rows as the bar table above, so a floor stands 25 rows lower:
        // row 2 for bars, row 27 for welds.
        for (std::size_t i = from; i < ids.size() && i < from + 15; ++i) {
          const int row = 27 + static_cast<int>(i - from);
          s.Label(row, labels[i]);
          const auto& cells = byFloor ? t.Lvl4KaiTotal.Weld[ids[i]] : t.Lvl4BuiTotal.Weld[ids[i]];
          for (std::size_t j = 0; j < weldChunk.size(); ++j)
            s.Column(row, static_cast<int>(j), CountCell(CellValue(cells[weldChunk[j]])));
          const long double w = CellValue(welds[i]);
          s.Total(row, CountCell(w));
          if (w != 0) s.Percent(row, PercentCell(w, weldTotal));
        }
        s.Label(42, "　　計");
        for (std::size_t j = 0; j < weldChunk.size(); ++j)
          s.Column(42, static_cast<int>(j), CountCell(CellValue(t.Lvl4ItemTotal.Weld[weldChunk[j]])));
        s.Total(42, CountCell(weldTotal));
        if (weldTotal != 0) s.Percent(42, PadLeft("100.0", 5));
      }
      device.NewPage();
      // The member kinds fit on one page; only floors go on to further pages.
      if (!byFloor) break;
    }
  }
}

}  // namespace vorn
