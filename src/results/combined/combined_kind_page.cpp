// Total2: the page by member kind of a combined print. Per kind the concrete
// and formwork of items 0..4 with their shares of the item, the kind's totals
// with their shares of the grand total; below, the earthwork of each kind by
// item, the item totals and the ratios to the building area. Items 5..99
// have no column; they are in the kind totals. A share whose divisor is zero
// stays empty.
#include "app/number_format.h"
#include "results/combined/combined_kinds.h"
#include "results/combined/combined_page_frame.h"
#include "results/combined/combined_pages.h"

namespace vorn {

namespace {

constexpr int kItemColumns = 5;

long double V(const TTotalCell& cell) { return CellValue(cell); }

int NameSize(const std::string& name) { return name.size() < 9 ? 9 : 8; }

void RowName(TCombinedPage& p, int row, const std::string& name) { p.Text(p.DataX(0), row, name, NameSize(name)); }

void DrawRules(TCombinedPage& p) {
  const TMemoPageGrid& g = p.Grid();
  p.VLine(0, 0, 18);
  for (int k = 2; k <= 38; k += 3) p.VLine(k, 0, 18);
  for (int k = 4; k <= 37; k += 3) p.VLine(k, 1, 18);
  for (int n = 0; n <= 18; ++n) p.HLine(n, g.X0, p.EdgeX(38));
  p.VLine(0, 20, 39);
  for (int k = 2; k <= 32; k += 3) p.VLine(k, 20, 39);
  for (int k = 4; k <= 31; k += 3) p.VLine(k, 21, 39);
  for (int n = 20; n <= 39; ++n) p.HLine(n, g.X0, p.EdgeX(32) - 5);
}

// A value with its share, each when the value is not zero.
void ValueAndShare(TCombinedPage& p, int column, int row, const TTotalCell& value, long double whole) {
  if (!NotZero(value.view())) return;
  p.Cell(column, row, value.str(), 11, 7);
  p.Cell(column + 2, row, CombinedShare(V(value), whole, false), 5, 7);
}

// A total with "100.0", when the total is not zero.
void TotalAndHundred(TCombinedPage& p, int column, int row, const TTotalCell& total) {
  if (!NotZero(total.view())) return;
  p.Cell(column, row, total.str(), 11, 7);
  p.Cell(column + 2, row, "100.0", 5, 7);
}

void DrawUpper(TCombinedPage& p, const TAllPrintData& d) {
  const TLevelTotals& t = *d.Totals;
  const int u10 = MemoMarginUnit / 10;
  const int half = p.CW() / 2, quarter = p.CW() / 4;
  const TBukkenMainRec& first = d.First();
  for (int i = 0; i < kItemColumns; ++i) {
    p.Text(u10 + p.EdgeX(3 * i + 2), 0, first.ConcreteNames[i].str(), 9);
    p.Text(u10 + p.EdgeX(3 * i + 20), 0, first.KataNames[i].str(), 9);
  }
  p.Text(u10 + p.EdgeX(17), 0, "部位別計", 9);
  p.Text(u10 + p.EdgeX(35), 0, "部位別計", 9);
  for (int j = 0; j < 12; ++j) {
    p.Text(p.EdgeX(3 * j + 2) + half, 1, "小計", 9);
    p.Text(p.EdgeX(3 * j + 4) + quarter, 1, "％", 9);
  }
  const auto& item = t.Lvl4ItemTotal;
  const long double ct = V(t.Lvl4GrandSum.Con), ft = V(t.Lvl4GrandSum.Kata);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    const int row = 2 + k;
    RowName(p, row, CombinedKindName(k));
    for (int i = 0; i < kItemColumns; ++i) {
      ValueAndShare(p, 3 * i + 2, row, t.Lvl4BuiTotal.Con[k][i], V(item.Con[i]));
      ValueAndShare(p, 3 * i + 20, row, t.Lvl4BuiTotal.Kata[k][i], V(item.Kata[i]));
    }
    ValueAndShare(p, 17, row, t.Lvl4KindSum.Con[k], ct);
    ValueAndShare(p, 35, row, t.Lvl4KindSum.Kata[k], ft);
  }
  RowName(p, 17, "タイプ別計");
  for (int i = 0; i < kItemColumns; ++i) {
    TotalAndHundred(p, 3 * i + 2, 17, item.Con[i]);
    TotalAndHundred(p, 3 * i + 20, 17, item.Kata[i]);
  }
  TotalAndHundred(p, 17, 17, t.Lvl4GrandSum.Con);
  TotalAndHundred(p, 35, 17, t.Lvl4GrandSum.Kata);
}

void DrawEarthwork(TCombinedPage& p, const TAllPrintData& d) {
  static const char* const kHeadings[kEarthCount] = {"捨コン", "捨ｺﾝ型枠長", "地 業", "ﾗｯﾌﾟﾙｺﾝ", "ﾗｯﾌﾟﾙ型枠",
                                                      "根 伐",  "盛 土",      "鋤 取", "埋 戻",   "残 土"};
  const TLevelTotals& t = *d.Totals;
  const auto& gs = t.Lvl4GrandSum;
  const int u10 = MemoMarginUnit / 10;
  for (int i = 0; i < kEarthCount; ++i) {
    p.Text(u10 + p.EdgeX(3 * i + 2), 20, kHeadings[i], 10);
    p.Text(p.EdgeX(3 * i + 2) + p.CW() / 2, 21, "小計", 10);
    p.Text(p.EdgeX(3 * i + 4) + p.CW() / 4, 21, "％", 10);
  }
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    const int row = 22 + k;
    RowName(p, row, CombinedKindName(k));
    for (int i = 0; i < kEarthCount; ++i) ValueAndShare(p, 3 * i + 2, row, t.Lvl4BuiTotal.Earth[i][k], V(gs.Earth[i]));
  }
  RowName(p, 37, "タイプ別計");
  for (int i = 0; i < kEarthCount; ++i) TotalAndHundred(p, 3 * i + 2, 37, gs.Earth[i]);
  RowName(p, 38, " 比率");
  const long double a1 = CellValue(d.AllAreaSums[0].view());
  if (a1 == 0) return;
  for (int i = 0; i < kEarthCount; ++i) {
    p.Cell(3 * i + 2, 38, CombinedRatio(V(gs.Earth[i]), a1), 11, 7);
    p.Cell(3 * i + 4, 38, i == 1 ? "m/建" : i == 4 ? "m2/建" : "m3/建", 0, 7);
  }
}

}  // namespace

void Total2(TReportPrinter& printer, const TAllPrintData& data) {
  PrintCombinedPage(printer, 38, 40, 20, [&](TCombinedPage& p) {
    p.Title();
    DrawRules(p);
    DrawUpper(p, data);
    DrawEarthwork(p, data);
  });
}

}  // namespace vorn
