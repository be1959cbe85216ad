// Total3: the rebar and pressure-weld pages of a combined print. Ten bar rows
// and ten weld sizes fit on a page: the rebar table takes one or two pages
// (used rows after the twentieth have no column but are in every total), the
// weld table up to six. Nothing is printed when no bar row carries rebar.
// A share whose divisor is zero stays empty.
#include <algorithm>

#include "app/number_format.h"
#include "results/combined/combined_kinds.h"
#include "results/combined/combined_page_frame.h"
#include "results/combined/combined_pages.h"

namespace vorn {

namespace {

constexpr int kPageColumns = 10;
constexpr int kMaxPages = 6;

long double V(const TTotalCell& cell) { return CellValue(cell); }

struct TRebarValues {
  std::vector<int> barRows;    // used bar rows, in row order
  std::vector<int> weldItems;  // used weld items
  TTotalCell weight[kTotalKindCount]{};     // Wk
  TTotalCell kindWelds[kTotalKindCount]{};  // Pk
};

// Num_Str2 of the cell plus a value.
void AddStr2(TTotalCell& cell, long double value) { cell = Num_Str2(static_cast<float>(V(cell) + value)); }

TRebarValues Compute(TAllPrintData& d) {
  TLevelTotals& t = *d.Totals;
  const auto& item = t.Lvl4ItemTotal;
  const auto& bui = t.Lvl4BuiTotal;
  TRebarValues v;
  TTotalCell pw;
  ResetCell(pw, TCellFormat::One);
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(pw, V(item.Weld[w]), TCellFormat::One);
  t.Lvl4GrandSum.Weld = pw;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    ResetCell(v.weight[k], TCellFormat::Two);
    ResetCell(v.kindWelds[k], TCellFormat::Two);
    for (int r = 1; r <= kBarRowCount; ++r) {
      const long double q = V(bui.ReBar[k][r]);
      AddStr2(v.weight[k], d.AllKgOutput ? q : q * d.AllBarWeights[r]);
    }
    for (int w = 1; w <= kWeldCount; ++w) AddStr2(v.kindWelds[k], V(bui.Weld[k][w]));
  }
  for (int r = 1; r <= kBarRowCount; ++r)
    if (V(item.ReBarQty[r]) != 0) v.barRows.push_back(r);
  for (int w = 1; w <= kWeldCount; ++w)
    if (V(item.Weld[w]) > 0) v.weldItems.push_back(w);
  return v;
}

// The weld table is drawn only while used items remain for its page, so its
// values need no test for an empty weld set.

// The used entries shown on page p: from the 10p + 1-th on, at most ten.
std::vector<int> PageSlice(const std::vector<int>& used, int page) {
  const std::size_t from = static_cast<std::size_t>(page) * kPageColumns;
  if (from >= used.size()) return {};
  const std::size_t to = std::min(used.size(), from + kPageColumns);
  return std::vector<int>(used.begin() + static_cast<long>(from), used.begin() + static_cast<long>(to));
}

// A value of a table cell: size 8, width 12, when not zero.
void Value(TCombinedPage& p, int column, int row, const TTotalCell& value) {
  if (NotZero(value.view())) p.Cell(column, row, value.str(), 12, 8);
}

void RowName(TCombinedPage& p, int row, const std::string& name) { p.Text(p.DataX(0), row, name, 9); }

// The rules of a table from edge row `top` to `bottom`: the outer and total
// columns from the top, the data columns from the heading row down; rows
// shortFrom..shortTo end before the percentage column.
void TableRules(TCombinedPage& p, int top, int bottom, int shortFrom, int shortTo) {
  for (int k : {0, 2, 22, 25}) p.VLine(k, top, bottom);
  for (int k = 4; k <= 24; k += 2)
    if (k != 22) p.VLine(k, top + 1, bottom);
  for (int n = top; n <= bottom; ++n)
    p.HLine(n, p.Grid().X0, n >= shortFrom && n <= shortTo ? p.EdgeX(24) : p.EdgeX(25));
}

void DrawRebarTable(TCombinedPage& p, const TAllPrintData& d, const TRebarValues& v, const std::vector<int>& rows) {
  const TLevelTotals& t = *d.Totals;
  const auto& item = t.Lvl4ItemTotal;
  const auto& gs = t.Lvl4GrandSum;
  TableRules(p, 0, 23, 19, 22);
  p.Title();
  const int half = p.CW() / 2;
  p.Text(p.EdgeX(8) + half, 0, "鉄", 9);
  p.Text(p.EdgeX(15) + half, 0, "筋", 9);
  for (std::size_t c = 0; c < rows.size(); ++c) p.Cell(2 + 2 * static_cast<int>(c), 1, d.AllBarNames[rows[c]].str(), 7, 9);
  p.Cell(22, 1, "   Kg計", 0, 9);
  p.Cell(24, 1, " ％", 0, 9);
  const long double nk = V(gs.ReBarNetKg);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    const int row = 2 + k;
    RowName(p, row, CombinedKindName(k));
    for (std::size_t c = 0; c < rows.size(); ++c)
      Value(p, 2 + 2 * static_cast<int>(c), row, t.Lvl4BuiTotal.ReBar[k][rows[c]]);
    if (NotZero(v.weight[k].view())) {
      Value(p, 22, row, v.weight[k]);
      p.Cell(24, row, CombinedShare(V(v.weight[k]), nk, false), 5, 8);
    }
  }
  RowName(p, 17, std::string("鉄筋計") + (d.AllKgOutput ? "(Kg)" : "(ｍ)"));
  RowName(p, 18, "単位重量(Kg)");
  RowName(p, 19, "Net重量");
  RowName(p, 20, " ロス率");
  RowName(p, 21, "ロス込み");
  RowName(p, 22, "計上重量");
  for (std::size_t c = 0; c < rows.size(); ++c) {
    const int col = 2 + 2 * static_cast<int>(c);
    const int r = rows[c];
    Value(p, col, 17, item.ReBarQty[r]);
    p.Cell(col, 18, Num_Str3(d.AllBarWeights[r]), 12, 8);
    Value(p, col, 19, item.ReBarKg[r]);
    p.Cell(col, 20, Num_Str2(d.AllLossRates[r]) + "%", 12, 8);
    Value(p, col, 21, item.ReBarLossKg[r]);
    Value(p, col, 22, item.ReBarLossT[r]);
  }
  if (NotZero(gs.ReBarNetKg.view())) {
    Value(p, 22, 17, gs.ReBarNetKg);
    p.Cell(24, 17, "100.0", 5, 8);
  }
  Value(p, 22, 19, gs.ReBarNetKg);
  Value(p, 22, 21, gs.ReBarLossKg);
  Value(p, 22, 22, gs.ReBarLossT);
}

void DrawWeldTable(TCombinedPage& p, const TAllPrintData& d, const TRebarValues& v, const std::vector<int>& items) {
  const TLevelTotals& t = *d.Totals;
  const TTotalCell& pw = t.Lvl4GrandSum.Weld;
  TableRules(p, 25, 43, 0, -1);
  const int half = p.CW() / 2;
  p.Text(p.EdgeX(8) + half, 25, "圧", 9);
  p.Text(p.EdgeX(15) + half, 25, "接", 9);
  for (std::size_t c = 0; c < items.size(); ++c)
    p.Cell(2 + 2 * static_cast<int>(c), 26, d.AllWeldNames[items[c]].str(), 5, 9);
  p.Cell(22, 26, "   計", 0, 9);
  p.Cell(24, 26, " ％", 0, 9);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    const int row = 27 + k;
    RowName(p, row, CombinedKindName(k));
    for (std::size_t c = 0; c < items.size(); ++c)
      Value(p, 2 + 2 * static_cast<int>(c), row, t.Lvl4BuiTotal.Weld[k][items[c]]);
    if (NotZero(v.kindWelds[k].view())) {
      Value(p, 22, row, v.kindWelds[k]);
      p.Cell(24, row, CombinedShare(V(v.kindWelds[k]), V(pw), false), 5, 8);
    }
  }
  RowName(p, 42, "　　計");
  for (std::size_t c = 0; c < items.size(); ++c)
    Value(p, 2 + 2 * static_cast<int>(c), 42, t.Lvl4ItemTotal.Weld[items[c]]);
  if (NotZero(pw.view())) {
    Value(p, 22, 42, pw);
    p.Cell(24, 42, "100.0", 5, 8);
  }
}

}  // namespace

void Total3(TReportPrinter& printer, TAllPrintData& data) {
  const TRebarValues v = Compute(data);
  if (v.barRows.empty()) return;
  const int barCount = static_cast<int>(v.barRows.size());
  const int weldCount = static_cast<int>(v.weldItems.size());
  for (int page = 0; page < kMaxPages; ++page) {
    const bool rebar = page == 0 || (page == 1 && barCount > kPageColumns);
    const bool welds = weldCount >= kPageColumns * page + 1;
    if (!rebar && !welds) continue;
    PrintCombinedPage(printer, 25, 44, 20, [&](TCombinedPage& p) {
      if (rebar) DrawRebarTable(p, data, v, PageSlice(v.barRows, page));
      if (welds) DrawWeldTable(p, data, v, PageSlice(v.weldItems, page));
    });
  }
}

}  // namespace vorn
