/*
 * Draws the level-4 summary table page by page. It picks the bar and weld columns once from the
 * item totals over the whole building, then goes through the pages of TableBody() and draws frame,
 * head rows and body rows on each, so each page shows the same columns. Lvl4KaiMode must be set
 * before the call, because TableBody() reads it to choose rows by kind or by floor.
 */
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pattern2/column_pick.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/pattern2/table_rows.h"
#include "results/pattern2/total_tables.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

namespace {

// Seven bar columns fill grid columns 5..11; the four weld columns are half as wide and share
// columns 12 and 13. A change here needs the frame edges and barX or weldX changed too.
constexpr int kBarColumns = 7;
constexpr int kWeldColumns = 4;

// The sign does not matter: a cell of -0.01 makes its column used as 0.01 does, while anything up
// to 0.005 in size does not.
bool Used(const TTotalCell& cell, const char* zero) {
  return cell.view() != zero && std::fabs(CellValue(cell)) > 0.005L;
}

// A column's value: its own entry's cell, or the "他" sum over its range.
template <class Cell>
std::string ColumnValue(const TColumnPick& pick, int column, Cell cell, TCellFormat format) {
  // A single entry keeps its stored text; the sum takes in both ends of the range and is kept as a
  // cell in the same format, so it prints like its neighbours.
  if (!pick.IsOthers(column)) return cell(pick.First(column)).str();
  TTotalCell sum;
  ResetCell(sum, format);
  for (int e = pick.First(column); e <= pick.End(column); ++e) AddToCell(sum, CellValue(cell(e)), format);
  return sum.str();
}

// A weld count without a trailing ".0" (12.0 prints 12, 12.5 stays).
std::string WeldCount(std::string text) {
  // This relies on one-decimal text, where ".0" can stand only at the end; "12.05" would be cut to
  // "12".
  const std::size_t at = text.find(".0");
  if (at != std::string::npos) text.erase(at);
  return text;
}

}  // namespace

void PrintSummaryTable(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  // The fixed kind indices below, such as Con[14] for the slab on grade, hold only in report
  // order, so this comes before the totals are read.
  t.RequireOrder(TTotalsOrder::Report);
  const TCalcWorkspace& ws = CalcWork();
  const TTableBody body = TableBody();
  const auto& item = t.Lvl4ItemTotal;
  const auto& grand = t.Lvl4GrandSum;

  // Bar rows and weld pairs count from 1, hence the extra slot; slot 0 stays false.
  std::vector<bool> usedBars(kBarRowCount + 1), usedWelds(kWeldCount + 1);
  for (int r = 1; r <= kBarRowCount; ++r) usedBars[r] = Used(item.ReBarQty[r], "0.00");
  for (int w = 1; w <= kWeldCount; ++w) usedWelds[w] = Used(item.Weld[w], "0.0");
  const TColumnPick bars = PickColumns(usedBars, 1, kBarRowCount, kBarColumns);
  const TColumnPick welds = PickColumns(usedWelds, 1, kWeldCount, kWeldColumns);

  for (const std::vector<int>& page : body.Pages) {
    platform::gfx::TCanvas& canvas = device.Canvas();
    const TMemoPageGrid g = Pattern2Page(device, 14, 25);
    auto text = [&](int x, int y, const std::string& s) {
      if (!s.empty()) canvas.TextOut(x, y, s);
    };
    auto row = [&](int k) { return CellY(g, k); };
    auto barX = [&](int j) { return CellX(g, 5 + j); };
    auto weldX = [&](int j) { return g.X0 + 12 * g.CW + j * g.CW / 2 + MemoMarginUnit / 60; };

    // Frame.
    Pattern2Outline(canvas, g);
    // Thin edges start below row 0 so that a group heading spans its columns, as コンクリート does over
    // columns 2 and 3.
    for (int c = 2; c <= 13; ++c) {
      const bool thick = c == 2 || c == 4 || c == 5 || c == 12;
      const int y0 = thick ? g.T : g.T + g.RH;
      // By kind, edges 6..11 stop above row 23, where the two total weights are written across
      // those columns.
      const int y1 = (c >= 6 && c <= 11 && body.ByKind) ? g.EdgeY(23) : g.B - 1;
      canvas.Pen.Width = thick ? 6 : 2;
      ReportLine(canvas, g.EdgeX(c), y0, g.EdgeX(c), y1);
    }
    canvas.Pen.Width = 2;
    Pattern2VRule(canvas, g, g.EdgeX(12) + g.CW / 2, g.T + g.RH, 2);
    Pattern2VRule(canvas, g, g.EdgeX(13) + g.CW / 2, g.T + g.RH, 2);
    TableRowRules(canvas, g, body.ByKind);
    TableHeader(canvas, g);

    // Head rows.
    text(g.EdgeX(2) + g.CW / 2, row(0), "コンクリート");
    text(g.EdgeX(4) + g.CW / 4, row(0), "型 枠");
    text(g.EdgeX(8), row(0), "鉄      筋");
    text(g.EdgeX(12) + g.CW / 2, row(0), "圧 接");
    // Row 5 holds two lines per bar column, the tonnes and half a row lower the loss rate, so its
    // text starts higher (T div 30) than the usual row offset (T div 12).
    const int lossY = g.T + g.T / 30 + 5 * g.RH;
    for (int j = 0; j < bars.Count(); ++j) {
      const bool others = bars.IsOthers(j);
      const int r = bars.First(j);
      text(barX(j), row(1), PadLeft(others ? "他" : BarNames[r].str(), 5));
      // An "他" column mixes sizes with their own unit weights and loss rates, so "(*)" stands in
      // place of one figure.
      text(barX(j), row(3), PadLeft(others ? "(*)" : "(" + Num_Str3(BarWeights[r]) + ")", 11));
      text(barX(j), lossY,
           PadLeft(FormatTotal(RebarLossTonnes(item.ReBarQty, r, bars.End(j), ws), TCellFormat::Two), 10));
      canvas.Font.SetSize(6);
      text(barX(j), lossY + g.RH / 2, PadLeft(others ? "(*)" : "(" + Num_Str2(ws.LossRates[r]) + "%増)", 17));
      // Back to size 10 before rows 6 and 7; otherwise they and the next column would be set in
      // size 6.
      canvas.Font.SetSize(10);
      text(barX(j), row(6),
           PadLeft(FormatTotal(RebarTonnes(item.ReBarQty, r, bars.End(j), ws), TCellFormat::Two), 10));
      text(barX(j), row(7),
           PadLeft(ColumnValue(bars, j, [&](int e) { return item.ReBarQty[e]; }, TCellFormat::Two), 10));
    }
    for (int j = 0; j < welds.Count(); ++j) {
      if (welds.IsOthers(j)) {
        text(weldX(j), row(1), "他");
      } else {
        // A pair name loses its slash and is set in size 8 for the half-width column; the count
        // below it is in size 10 again.
        std::string name = ws.GasNames[welds.First(j)].str();
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) {
          name.erase(slash, 1);
          canvas.Font.SetSize(8);
        }
        text(weldX(j), row(1), name);
        canvas.Font.SetSize(10);
      }
      text(weldX(j), row(5),
           PadLeft(WeldCount(ColumnValue(welds, j, [&](int e) { return item.Weld[e]; }, TCellFormat::One)), 5));
    }
    text(CellX(g, 0), row(4), PadLeft("単位", 20));
    text(CellX(g, 3), row(4), PadLeft("ｍ3", 10));
    text(CellX(g, 4), row(4), PadLeft("ｍ2", 10));
    for (int j = 0; j < kBarColumns; ++j) text(barX(j), row(4), PadLeft("t", 10));
    text(CellX(g, 12), row(4), "ヵ所");
    text(CellX(g, 0), row(5), PadLeft("計/所要数量(ﾛｽ込)", 20));
    text(CellX(g, 3), row(5), PadLeft(grand.Con.str(), 10));
    text(CellX(g, 4), row(5), PadLeft(grand.Kata.str(), 10));
    text(CellX(g, 0), row(6), PadLeft("設計数量t", 20));
    text(CellX(g, 0), row(7), PadLeft(ws.IsKgOutput ? "計Kg" : "計m", 20));

    // Body rows.
    auto nonZero = [](const TTotalCell& c) { return CellValue(c) != 0 ? PadLeft(c.str(), 10) : std::string(); };
    for (std::size_t i = 0; i < page.size(); ++i) {
      const int e = page[i];
      // Body rows start at 8: kind 14 lands on row 22, and floor 17, first on the second page, on
      // row 8 again.
      const int k = 8 + static_cast<int>(i);
      text(CellX(g, 1), row(k), body.Name(e));
      // Concrete goes in column 2; by kind, column 3 is kept for the group sums written after the
      // loop.
      text(CellX(g, 2), row(k), nonZero(body.ConSum(e)));
      text(CellX(g, 4), row(k), nonZero(body.KataSum(e)));
      for (int j = 0; j < bars.Count(); ++j) {
        const std::string v = ColumnValue(bars, j, [&](int r) { return body.ReBar(e, r); }, TCellFormat::Two);
        if (CellValue(v) != 0) text(barX(j), row(k), PadLeft(v, 10));
      }
      for (int j = 0; j < welds.Count(); ++j) {
        const std::string v = ColumnValue(welds, j, [&](int w) { return body.Weld(e, w); }, TCellFormat::One);
        if (CellValue(v) > 0) text(weldX(j), row(k), PadLeft(WeldCount(v), 5));
      }
    }
    // Rows 12, 21 and 22 are the last rows of their groups (8 + kinds 4, 13 and 14). By floor, row
    // 23 belongs to the sixteenth floor of the page, so none of this is drawn.
    if (body.ByKind) {
      // The concrete of the two groups and of the slab on grade.
      text(CellX(g, 3), row(12), PadLeft(grand.ConLower.str(), 10));
      text(CellX(g, 3), row(21), PadLeft(grand.ConUpper.str(), 10));
      text(CellX(g, 3), row(22), PadLeft(t.Lvl4KindSum.Con[14].str(), 10));
      text(CellX(g, 6), row(23), "設計総重量");
      text(CellX(g, 7), row(23), PadLeft("【　" + grand.ReBarT.str() + "t　】", 16));
      text(g.X0 + 8 * g.CW + g.CW / 2 + MemoMarginUnit / 60, row(23), "所要総重量(ロス込)");
      text(CellX(g, 10), row(23), PadLeft("【　" + grand.ReBarLossT.str() + "t　】", 16));
    }
    device.NewPage();
  }
}

}  // namespace vorn
