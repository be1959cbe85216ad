/*
 * Prints the level-4 summary by working out its values once and then drawing each sheet from them.
 * Lvl4Sum_Print takes the level totals, BuildSummaryValues derives the columns, lumped sums and
 * row weights, and the drawing functions only read the result. Headings, rows, type total and the
 * reinforcement block all follow the same column choice, which keeps them aligned. The grid must
 * be made before anything is drawn, because making it also sets the shared margin unit that text
 * insets use.
 */
#include "results/pages/level4_summary_page.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "results/pages/kind_labels.h"
#include "results/pages/level4_summary_values.h"
#include "results/pages/report_options.h"

namespace vorn {

namespace summary {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;
constexpr TCellFormat kThree = TCellFormat::Three;

// Floors are numbered from 1 and used directly as indexes, so floor mode needs one extra entry and
// leaves index 0 unused: 12 floors give 13 rows. A negative floor count is treated as none. Kinds
// count from 0.
int RowCount(bool byFloor) { return byFloor ? std::max(FloorCount, 0) + 1 : kTotalKindCount; }

}  // namespace

// The row is a floor number or a total kind depending on byFloor, so the flag must match the one
// the values were built with.
const TTotalCell& RowReBar(const TLevelTotals& t, bool byFloor, int row, int r) {
  return byFloor ? t.Lvl4KaiTotal.ReBar[row][r] : t.Lvl4BuiTotal.ReBar[row][r];
}

const TTotalCell& RowWeld(const TLevelTotals& t, bool byFloor, int row, int w) {
  return byFloor ? t.Lvl4KaiTotal.Weld[row][w] : t.Lvl4BuiTotal.Weld[row][w];
}

TSummaryColumns SummaryColumns(const TLevel4ItemTotal& item) {
  TSummaryColumns v;
  // Compares the absolute value, so a negative quantity such as -3.20 keeps its column while
  // 0.004, which would read as zero at two decimals, gets none. Welds must be above zero instead.
  for (int r = 1; r <= kBarRowCount; ++r)
    if (std::fabs(CellValue(item.ReBarQty[r])) > 0.005L) v.barRows.push_back(r);
  for (int w = 1; w <= kWeldCount; ++w)
    if (CellValue(item.Weld[w]) > 0) v.weldItems.push_back(w);
  const int n = static_cast<int>(v.barRows.size());
  const int m = static_cast<int>(v.weldItems.size());
  // With exactly nine bar rows in use, all nine get their own column and nothing is lumped. With
  // eleven, barColumns stays 9, lumpBars is set and the ninth column stands for rows nine to
  // eleven of the list. Welds work alike with a limit of four.
  v.barColumns = std::min(n, kMaxBarColumns);
  v.weldColumns = std::min(m, kMaxWeldColumns);
  v.lumpBars = n > kMaxBarColumns;
  v.lumpWelds = m > kMaxWeldColumns;
  return v;
}

TSummaryValues BuildSummaryValues(const TLevelTotals& t, const TCalcWorkspace& ws, bool byFloor) {
  TSummaryValues v;
  v.byFloor = byFloor;
  v.kg = ws.IsKgOutput == 1;
  // Tonnes apply only on top of kilogram output; otherwise the quantities are metres and must not
  // be divided by 1000.
  v.ton = v.kg && ws.IsTonOutput == 1;
  const auto& item = t.Lvl4ItemTotal;
  // Assigns just the inherited column part, so the flags set above survive.
  static_cast<TSummaryColumns&>(v) = SummaryColumns(item);
  for (TTotalCell* c : {&v.lumpQty, &v.lumpNetKg, &v.lumpLossKg}) ResetCell(*c, kTwo);
  // The name with the underscore is the lumped sum; lumpWelds without it is the inherited flag
  // that says whether lumping happens.
  ResetCell(v.lumpWelds_, kOne);
  ResetCell(v.weldTotal, kOne);
  const int rows = RowCount(byFloor);
  v.rowLumpQty.resize(rows);
  v.rowLumpWelds.resize(rows);
  v.rowWeight.resize(rows);
  for (int row = 0; row < rows; ++row) {
    ResetCell(v.rowLumpQty[row], kTwo);
    ResetCell(v.rowLumpWelds[row], kOne);
    ResetCell(v.rowWeight[row], kTwo);
  }
  const int firstRow = byFloor ? 1 : 0;
  if (v.lumpBars) {
    // The lump starts at the ninth bar row in use, since the ninth column itself is given up to
    // it, and runs to the last bar row. With rows 1 to 10 in use it starts at 9 and adds 9 and 10.
    // The index is valid because lumpBars means that more than nine rows were found.
    const int from = v.barRows[kMaxBarColumns - 1];
    for (int r = from; r <= kBarRowCount; ++r) {
      AddToCell(v.lumpQty, CellValue(item.ReBarQty[r]), kTwo);
      AddToCell(v.lumpNetKg, CellValue(item.ReBarKg[r]), kTwo);
      AddToCell(v.lumpLossKg, CellValue(item.ReBarLossKg[r]), kTwo);
    }
    // Covers the same range as the total above, so the lumped column has the same meaning in the
    // rows and in the type-total line.
    for (int row = firstRow; row < rows; ++row)
      for (int r = from; r <= kBarRowCount; ++r)
        AddToCell(v.rowLumpQty[row], CellValue(RowReBar(t, byFloor, row, r)), kTwo);
  }
  if (v.lumpWelds) {
    const int from = v.weldItems[kMaxWeldColumns - 1];
    for (int w = from; w <= kWeldCount; ++w) AddToCell(v.lumpWelds_, CellValue(item.Weld[w]), kOne);
    for (int row = firstRow; row < rows; ++row)
      for (int w = from; w <= kWeldCount; ++w)
        AddToCell(v.rowLumpWelds[row], CellValue(RowWeld(t, byFloor, row, w)), kOne);
  }
  // Counts all weld items, including those that have no column of their own.
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(v.weldTotal, CellValue(item.Weld[w]), kOne);
  for (int row = firstRow; row < rows; ++row)
    for (int r = 1; r <= kBarRowCount; ++r) {
      // Quantities are already kilograms under kg output; otherwise they are metres and are
      // multiplied by the bar's unit weight, so 200 m at 0.5 becomes 100. The row weight is thus
      // in kilograms in both modes, which the Kg/m3 ratio depends on.
      const long double q = CellValue(RowReBar(t, byFloor, row, r));
      AddToCell(v.rowWeight[row], v.kg ? q : q * BarWeights[r], kTwo);
    }
  return v;
}

std::string Grouped2(long double v) { return Num_StrGrouped(v, 2); }

std::string TonConverted(long double v, bool ton) { return ton ? Num_StrGrouped(v / 1000, 3) : Grouped2(v); }

// The whole must not be zero; callers test it before they call. 30 of 120 gives 25.0.
std::string Share(long double part, long double whole) {
  return Num_Str1(static_cast<float>(part * 100 / whole));
}

// "120.0" becomes "120", while "12.5" has no ".0" and stays as it is.
std::string WeldCut(std::string_view text) {
  const std::size_t at = text.find(".0");
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

// Both offsets are fractions of the top margin, so text keeps its place under the rule as the page
// size changes. With T = 240, a line sits 20 units below its edge and a heading 12.
int LineY(const TMemoPageGrid& g, int n) { return g.EdgeY(n) + g.T / 12; }
int HeadY(const TMemoPageGrid& g, int n) { return g.EdgeY(n) + g.T / 20; }

namespace {

using platform::gfx::TCanvas;

// Share text of part in whole; empty when the whole is not positive or the
// share reads 0.
std::string ShareIf(long double part, long double whole) {
  if (!(whole > 0)) return "";
  // The test is made on the formatted text, not on the quotient: 1 of 5000 is 0.02 percent, reads
  // as 0.0 and is left blank.
  std::string s = Share(part, whole);
  return CellValue(s) != 0 ? s : "";
}

// A ratio shown grouped(2); empty when the denominator is not positive or the ratio reads 0.
std::string RatioIf(long double part, long double whole) {
  if (!(whole > 0)) return "";
  // Rounds to two decimals through the text first, so a ratio of 0.004 counts as zero and leaves
  // the cell empty.
  const long double ratio = CellValue(Num_Str2(static_cast<float>(part / whole)));
  return ratio != 0 ? Grouped2(ratio) : "";
}

void Cell(TCanvas& c, const TMemoPageGrid& g, int column, int line, const std::string& text, int width,
          int size) {
  if (text.empty()) return;
  ReportText(c, g.InsetX(column), LineY(g, line), PadLeft(text, width), size);
}

void DrawRules(TCanvas& c, const TMemoPageGrid& g) {
  // Nineteen rules make eighteen lines: two for headings, 2 to 16 for the rows and 17 for the type
  // total.
  for (int n = 0; n <= 18; ++n) ReportLine(c, g.EdgeX(0), g.EdgeY(n), g.EdgeX(39), g.EdgeY(n));
  static const int kEdges[] = {0, 2, 4, 5, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 29, 30, 31, 32, 33, 35, 36, 38, 39};
  static const int kFromTop[] = {0, 2, 5, 8, 29, 33, 36, 39};
  for (int e : kEdges) {
    // Edges between groups run up through the first heading line. The others start one line lower,
    // so a group heading such as the one over columns 8 to 29 is not cut by them.
    const bool fromTop = std::find(std::begin(kFromTop), std::end(kFromTop), e) != std::end(kFromTop);
    ReportLine(c, g.EdgeX(e), g.EdgeY(fromTop ? 0 : 1), g.EdgeX(e), g.EdgeY(18));
  }
}

// The size a weld heading takes: 6 for a pair name ("/" taken out), else the heading size.
int WeldHeadSize(const std::string& name) { return name.find('/') != std::string::npos ? 6 : 10; }

std::string WithoutSlash(const std::string& name) {
  std::string out;
  for (char ch : name)
    if (ch != '/') out.push_back(ch);
  return out;
}

void DrawHeadings(TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v, const TCalcWorkspace& ws) {
  const int half = g.CW / 2, quarter = g.CW / 4;
  ReportText(c, g.EdgeX(2), HeadY(g, 0), "コンクリート", 10);
  ReportText(c, g.EdgeX(6), HeadY(g, 0), "型 枠", 10);
  std::string bar = "鉄 　 　 筋";
  bar += !v.kg ? "　(ｍ)" : v.ton ? "　(ton)" : "　(Kg)";
  ReportText(c, g.EdgeX(16), HeadY(g, 0), bar, 10);
  ReportText(c, g.EdgeX(30), HeadY(g, 0), "圧　　接", 10);
  ReportText(c, g.EdgeX(33) + quarter, HeadY(g, 0), "型枠/コン", 10);
  ReportText(c, g.EdgeX(36) + quarter, HeadY(g, 0), "鉄筋/コン", 10);
  ReportText(c, g.EdgeX(2) + half, HeadY(g, 1), "小計", 10);
  ReportText(c, g.EdgeX(4) + quarter, HeadY(g, 1), "％", 10);
  ReportText(c, g.EdgeX(5) + half, HeadY(g, 1), "小計", 10);
  ReportText(c, g.EdgeX(7) + quarter, HeadY(g, 1), "％", 10);
  for (int j = 0; j < v.barColumns; ++j) {
    const bool lumped = v.LumpedBar(j);
    ReportText(c, g.InsetX(8 + 2 * j), HeadY(g, 1), PadLeft(lumped ? "他" : BarNameOf(v.barRows[j], 0), 5), 10);
  }
  ReportText(c, g.EdgeX(26) + half, HeadY(g, 1), !v.kg ? "  Kg計" : v.ton ? "ton計" : "Kg計", 10);
  ReportText(c, g.EdgeX(28), HeadY(g, 1), " ％", 10);
  for (int j = 0; j < v.weldColumns; ++j) {
    const std::string name = ws.GasNames[v.weldItems[j]].str();
    const bool lumped = v.LumpedWeld(j);
    // The size is chosen from the stored name, because the slash it looks for is gone from the
    // printed one. A lumped column takes the size that its first weld item would have had.
    ReportText(c, g.EdgeX(29 + j), HeadY(g, 1), lumped ? "他" : WithoutSlash(name), WeldHeadSize(name));
  }
}

void DrawWeldCell(TCanvas& c, const TMemoPageGrid& g, int column, int line, std::string_view stored) {
  const std::string text = WeldCut(stored);
  // Five characters fit the padded width at size 7; a longer text such as "123456" drops to size
  // 6.
  Cell(c, g, column, line, text, 5, text.size() < 6 ? 7 : 6);
}

void DrawRow(TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v, const TLevelTotals& t, int row,
             int line, const std::string& label) {
  const auto& gs = t.Lvl4GrandSum;
  // The length is in bytes, so a label in Japanese characters reaches the smaller size with fewer
  // characters than a Latin one.
  ReportText(c, g.InsetX(0), LineY(g, line), label, label.size() <= 8 ? 9 : 8);
  const long double con = CellValue(v.byFloor ? t.Lvl4FloorSum.Con[row] : t.Lvl4KindSum.Con[row]);
  const long double kata = CellValue(v.byFloor ? t.Lvl4FloorSum.Kata[row] : t.Lvl4KindSum.Kata[row]);
  if (con != 0) Cell(c, g, 2, line, Grouped2(con), 10, 7);
  Cell(c, g, 4, line, ShareIf(con, CellValue(gs.Con)), 5, 7);
  if (kata != 0) Cell(c, g, 5, line, Grouped2(kata), 10, 7);
  Cell(c, g, 7, line, ShareIf(kata, CellValue(gs.Kata)), 5, 7);
  const long double weight = CellValue(v.rowWeight[row]);
  // With no bar row in use, the whole reinforcement part of the row stays blank, weight and
  // percentage included.
  if (!v.barRows.empty()) {
    for (int j = 0; j < v.barColumns; ++j) {
      const bool lumped = v.LumpedBar(j);
      const long double q = CellValue(lumped ? v.rowLumpQty[row] : RowReBar(t, v.byFloor, row, v.barRows[j]));
      if (q != 0) Cell(c, g, 8 + 2 * j, line, TonConverted(q, v.ton), 10, 7);
    }
    if (weight != 0) Cell(c, g, 26, line, TonConverted(weight, v.ton), 10, 7);
    const long double kgTotal = CellValue(gs.ReBarKg);
    // Guards the division in Share, which does not test its divisor.
    if (kgTotal != 0) {
      const std::string s = Share(weight, kgTotal);
      if (CellValue(s) != 0) Cell(c, g, 28, line, s, 5, 7);
    }
  }
  for (int j = 0; j < v.weldColumns; ++j) {
    const bool lumped = v.LumpedWeld(j);
    const TTotalCell& w = lumped ? v.rowLumpWelds[row] : RowWeld(t, v.byFloor, row, v.weldItems[j]);
    if (CellValue(w) > 0) DrawWeldCell(c, g, 29 + j, line, w.view());
  }
  if (con > 0) {
    Cell(c, g, 33, line, RatioIf(kata, con), 10, 7);
    // Divides kilograms even when the sheet shows tonnes, to match the Kg/m3 unit: 1,800 kg over
    // 15 m3 gives 120.00.
    Cell(c, g, 36, line, RatioIf(weight, con), 10, 7);
  }
  Cell(c, g, 35, line, "m2/m3", 5, 7);
  Cell(c, g, 38, line, "Kg/m3", 5, 7);
}

// Draws the closing line from the overall totals instead of adding up the rows on the sheet. In
// floor mode, each sheet therefore ends with the same figures, covering all floors and not just
// the fifteen above. Unlike in the rows, zero quantities are printed and the shares are fixed at
// 100.0.
void DrawTypeTotal(TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v, const TLevelTotals& t) {
  const int line = 17;
  const auto& gs = t.Lvl4GrandSum;
  ReportText(c, g.InsetX(0), LineY(g, line), "ﾀｲﾌﾟ別計", 8);
  Cell(c, g, 2, line, Grouped2(CellValue(gs.Con)), 10, 7);
  Cell(c, g, 4, line, "100.0", 5, 7);
  Cell(c, g, 5, line, Grouped2(CellValue(gs.Kata)), 10, 7);
  Cell(c, g, 7, line, "100.0", 5, 7);
  for (int j = 0; j < v.barColumns; ++j) {
    const bool lumped = v.LumpedBar(j);
    const TTotalCell& q = lumped ? v.lumpQty : t.Lvl4ItemTotal.ReBarQty[v.barRows[j]];
    Cell(c, g, 8 + 2 * j, line, TonConverted(CellValue(q), v.ton), 10, 7);
  }
  Cell(c, g, 26, line, TonConverted(CellValue(gs.ReBarKg), v.ton), 10, 7);
  Cell(c, g, 28, line, "100.0", 5, 7);
  for (int j = 0; j < v.weldColumns; ++j) {
    const bool lumped = v.LumpedWeld(j);
    DrawWeldCell(c, g, 29 + j, line, (lumped ? v.lumpWelds_ : t.Lvl4ItemTotal.Weld[v.weldItems[j]]).view());
  }
  const long double con = CellValue(gs.Con);
  Cell(c, g, 33, line, RatioIf(CellValue(gs.Kata), con), 10, 7);
  Cell(c, g, 35, line, "m2/m3", 5, 7);
  Cell(c, g, 36, line, RatioIf(CellValue(gs.ReBarKg), con), 10, 7);
  Cell(c, g, 38, line, "Kg/m3", 5, 7);
}

}  // namespace

}  // namespace summary

void Lvl4Sum_Print(TReportDevice& device) {
  using namespace summary;
  const TLevelTotals& t = LevelTotals();
  // Comes before any total is read, since everything below relies on the calculation order.
  t.RequireOrder(TTotalsOrder::Calculation);
  const TCalcWorkspace& ws = CalcWork();
  const bool byFloor = Lvl4KaiMode == 1;
  const TSummaryValues v = BuildSummaryValues(t, ws, byFloor);
  TCanvas& c = device.Canvas();
  // The 39 columns and 36 lines are the grid to which the edge numbers in all the drawing
  // functions refer. Changing either one means reworking those numbers.
  const TMemoPageGrid g = MemoPageGrid(device, 39, 36);
  StartReportCanvas(c, "ＭＳＰゴシック");
  const std::string title = Bukken.Build.str() + (byFloor ? "・階別総集計表" : "・部位別総集計表");
  int first = 1;
  // Runs at least once, so a floor summary without floors still prints a sheet with headings and
  // totals. With 32 floors the sheets start at floors 1, 16 and 31, and the last one has two rows.
  do {
    DrawRules(c, g);
    MemoPageTitle(c, g, title, 12);
    PrtDateHeader(c, g, 9);
    MemoPageNumber(c, g);
    DrawHeadings(c, g, v, ws);
    if (byFloor) {
      for (int f = first; f <= FloorCount && f < first + 15; ++f)
        DrawRow(c, g, v, t, f, 2 + f - first, FloorNames[f].str());
    } else {
      for (TotalKind k = 0; k < kTotalKindCount; ++k) DrawRow(c, g, v, t, k, 2 + k, TotalKindLabel(k));
    }
    DrawTypeTotal(c, g, v, t);
    DrawRebarTotalsBlock(c, g, v, t, ws);
    if (!byFloor && !ReportOptions.NoEarth) DrawEarthworkBlock(c, g, t, ws);
    DrawBuildingBlock(c, g, v, t, ws);
    device.NewPage();
    first += 15;
  } while (byFloor && first <= FloorCount);
}

}  // namespace vorn
