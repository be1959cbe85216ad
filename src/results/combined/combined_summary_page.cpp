// Total1: the summary page of a combined print. Per member kind concrete and
// formwork with their shares, rebar by bar row (the ninth column "他" lumps
// the ninth used row and all later ones) and pressure welds by size (the
// fourth column "他" from the fourth used item on), the kind's rebar weight
// and ratios; below, the rebar summary rows, the earthwork by member group
// and, beside them, the building data and the frame ratios.
#include <vector>

#include "app/number_format.h"
#include "results/combined/combined_kinds.h"
#include "results/combined/combined_page_frame.h"
#include "results/combined/combined_pages.h"
#include "results/pages/level4_summary_values.h"

namespace vorn {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;

// Cells keep their amounts as text, so sums, tests and ratios on this page go through this
// conversion first.
long double V(const TTotalCell& cell) { return CellValue(cell); }

// The values the summary computes before it draws.
struct TSummary {
  summary::TSummaryColumns cols;
  // Amounts of the "他" columns over all kinds. They stay at their reset value when the used rows
  // or items all have columns of their own.
  TTotalCell lumpQty{}, lumpNet{}, lumpLossKg{}, lumpLossT{}, lumpWeld{};
  TTotalCell kindLumpBar[kTotalKindCount]{}, kindLumpWeld[kTotalKindCount]{};
  TTotalCell weight[kTotalKindCount]{};  // Wk
  TTotalCell weldTotal{};                // Pt
};

// Works out what the tables do not hold: the lump columns, the weight of each kind and the weld
// total. It only reads the tables, so the pages printed afterwards find them unchanged.
TSummary Compute(const TAllPrintData& d) {
  const TLevelTotals& t = *d.Totals;
  const auto& item = t.Lvl4ItemTotal;
  const auto& bui = t.Lvl4BuiTotal;
  TSummary s;
  s.cols = summary::SummaryColumns(item);
  for (TTotalCell* c : {&s.lumpQty, &s.lumpNet, &s.lumpLossKg, &s.lumpLossT}) ResetCell(*c, kTwo);
  ResetCell(s.lumpWeld, kOne);
  ResetCell(s.weldTotal, kOne);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    ResetCell(s.kindLumpBar[k], kTwo);
    ResetCell(s.kindLumpWeld[k], kOne);
    ResetCell(s.weight[k], kTwo);
  }
  if (s.cols.lumpBars) {
    // e is the bar row standing in the last bar column. With used rows 1 to 8, 10 and 12, the
    // ninth used row is 10, so the loop adds row 10 and everything after it; rows 1 to 8 keep
    // their own columns.
    const int e = s.cols.barRows[summary::kMaxBarColumns - 1];
    for (int r = e; r <= kBarRowCount; ++r) {
      AddToCell(s.lumpQty, V(item.ReBarQty[r]), kTwo);
      AddToCell(s.lumpNet, V(item.ReBarKg[r]), kTwo);
      AddToCell(s.lumpLossKg, V(item.ReBarLossKg[r]), kTwo);
      for (TotalKind k = 0; k < kTotalKindCount; ++k) AddToCell(s.kindLumpBar[k], V(bui.ReBar[k][r]), kTwo);
    }
    const TRebarUnit unit = d.RebarUnit();
    // The tonnes of the lump are worked out from the quantities of rows e to the last, not added
    // from the ReBarLossT cells as the amounts above are, so roundings of the single rows do not
    // pile up.
    SetCell(s.lumpLossT, RebarLossTonnes(item.ReBarQty, e, kBarRowCount, unit), kTwo);
  }
  if (s.cols.lumpWelds) {
    // The same rule for welds: h is the item in the last weld column, and it is lumped together
    // with all later items.
    const int h = s.cols.weldItems[summary::kMaxWeldColumns - 1];
    for (int w = h; w <= kWeldCount; ++w) {
      AddToCell(s.lumpWeld, V(item.Weld[w]), kOne);
      for (TotalKind k = 0; k < kTotalKindCount; ++k) AddToCell(s.kindLumpWeld[k], V(bui.Weld[k][w]), kOne);
    }
  }
  for (TotalKind k = 0; k < kTotalKindCount; ++k)
    for (int r = 1; r <= kBarRowCount; ++r) {
      // With kg output the quantity already is the weight. Otherwise it is in metres and needs the
      // unit weight: 200 m at 0.995 kg/m give 199 kg. All bar rows count here, with or without a
      // column of their own.
      const long double q = V(bui.ReBar[k][r]);
      AddToCell(s.weight[k], d.AllKgOutput ? q : q * d.AllBarWeights[r], kTwo);
    }
  // Total3 puts a weld total into Lvl4GrandSum.Weld, but it runs after this page, so the sum is
  // made here separately.
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(s.weldTotal, V(item.Weld[w]), kOne);
  return s;
}

// A weld count as the summary shows it: cut before its first ".0", smaller
// when five bytes or more remain.
void WeldCell(TCombinedPage& p, int column, int row, std::string_view stored) {
  const std::string text = summary::WeldCut(stored);
  // The size depends on the bytes left after the cut: "12345" is printed at size 7, "123456" at
  // size 6.
  p.Cell(column, row, text, 5, text.size() < 6 ? 7 : 6);
}

// The length is in bytes, not characters: a name of three 3-byte characters has 9 and already gets
// the smaller size.
int NameSize(const std::string& name) { return name.size() < 9 ? 9 : 8; }

// Draws the frames of four blocks that share one grid: the kind table (edges 0 to 18), the rebar
// summary right below it, the earthwork table (24 to 35) and the building data at the right. The
// column numbers must agree with those the drawing functions below use for their cells.
void DrawRules(TCombinedPage& p) {
  const TMemoPageGrid& g = p.Grid();
  // Edges between groups start at the top. The inner ones below start one row lower, so that a
  // group heading can run across its columns.
  for (int k : {0, 2, 5, 8, 29, 33, 36, 39}) p.VLine(k, 0, 18);
  for (int k : {4, 7, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 35, 38}) p.VLine(k, 1, 18);
  for (int n = 0; n <= 18; ++n) p.HLine(n, g.X0, g.W - 5);
  // The block of four totals at the left ends at edge 22, while the rebar rows beside it have a
  // fifth line and go on to 23.
  for (int k : {0, 2, 4}) p.VLine(k, 18, 22);
  for (int k : {5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}) p.VLine(k, 18, 23);
  for (int n = 19; n <= 22; ++n) p.HLine(n, g.X0, p.EdgeX(28) - 5);
  p.HLine(23, p.EdgeX(5), p.EdgeX(28) - 5);
  for (int k = 0; k <= 32; ++k) {
    // Each earthwork item takes three grid columns from 3i + 2 on, with its share at 3i + 4: item
    // 3 starts at edge 11 and its share at edge 13.
    if (k == 0 || (k >= 2 && (k - 2) % 3 == 0)) p.VLine(k, 24, 35);
    if (k >= 4 && k <= 31 && (k - 4) % 3 == 0) p.VLine(k, 25, 35);
  }
  for (int n = 24; n <= 35; ++n) p.HLine(n, g.X0, p.EdgeX(32) - 5);
  // Two separate boxes, areas above and ratios below, with a gap between edges 23 and 24. Their
  // title rows have no inner edges.
  for (int k : {34, 39}) {
    p.VLine(k, 19, 23);
    p.VLine(k, 24, 34);
  }
  for (int k : {36, 38}) {
    p.VLine(k, 20, 23);
    p.VLine(k, 25, 34);
  }
  for (int n = 19; n <= 34; ++n) p.HLine(n, p.EdgeX(34), p.EdgeX(39) - 5);
}

void DrawHeadings(TCombinedPage& p, const TAllPrintData& d, const TSummary& s) {
  const int half = p.CW() / 2, quarter = p.CW() / 4;
  p.Text(p.EdgeX(2), 0, "コンクリート", 10);
  p.Text(p.EdgeX(6), 0, "型 枠", 10);
  p.Text(p.EdgeX(16), 0, std::string("鉄 　 　 筋") + (d.AllKgOutput ? "　(Kg)" : "　(ｍ)"), 10);
  p.Text(p.EdgeX(30), 0, "圧　　接", 10);
  p.Text(p.EdgeX(33) + quarter, 0, "型枠/コン", 10);
  p.Text(p.EdgeX(36) + quarter, 0, "鉄筋/コン", 10);
  p.Text(p.EdgeX(2) + half, 1, "小計", 10);
  p.Text(p.EdgeX(4) + quarter, 1, "％", 10);
  p.Text(p.EdgeX(5) + half, 1, "小計", 10);
  p.Text(p.EdgeX(7) + quarter, 1, "％", 10);
  // Bar columns are two grid columns wide from 8 on, so the ninth starts at 24 and ends at 26,
  // where the Kg column begins. Weld columns are one wide, from 29 on. A change in the number of
  // columns would run into these fixed positions.
  for (int c = 0; c < s.cols.barColumns; ++c)
    p.Cell(8 + 2 * c, 1, s.cols.LumpedBar(c) ? "他" : d.AllBarNames[s.cols.barRows[c]].str(), 5, 10);
  p.Text(p.EdgeX(26), 1, "  Kg計", 10);
  p.Text(p.EdgeX(28), 1, " ％", 10);
  for (int c = 0; c < s.cols.weldColumns; ++c)
    p.Text(p.EdgeX(29 + c), 1, s.cols.LumpedWeld(c) ? "他" : d.AllWeldNames[s.cols.weldItems[c]].str(), 10);
}

void DrawKindRow(TCombinedPage& p, const TAllPrintData& d, const TSummary& s, TotalKind k) {
  const TLevelTotals& t = *d.Totals;
  const auto& gs = t.Lvl4GrandSum;
  const int row = 2 + k;
  const std::string name = CombinedKindName(k);
  p.Text(p.DataX(0), row, name, NameSize(name));
  const TTotalCell& con = t.Lvl4KindSum.Con[k];
  const TTotalCell& kata = t.Lvl4KindSum.Kata[k];
  const long double ct = V(gs.Con), ft = V(gs.Kata), rk = V(gs.ReBarKg);
  if (NotZero(con.view())) p.Cell(2, row, con.str(), 11, 7);
  // The test is on the grand total, the divisor of the share, and not on the kind's own amount as
  // in the line above.
  if (ct > 0) p.Cell(4, row, CombinedShare(V(con), ct, true), 5, 7);
  if (NotZero(kata.view())) p.Cell(5, row, kata.str(), 11, 7);
  if (ft > 0) p.Cell(7, row, CombinedShare(V(kata), ft, true), 5, 7);
  for (int c = 0; c < s.cols.barColumns; ++c) {
    // A lumped column takes the sum made in Compute; a column with a row of its own reads the
    // level-4 table directly.
    const TTotalCell& q = s.cols.LumpedBar(c) ? s.kindLumpBar[k] : t.Lvl4BuiTotal.ReBar[k][s.cols.barRows[c]];
    if (NotZero(q.view())) p.Cell(8 + 2 * c, row, q.str(), 11, 7);
  }
  const TTotalCell& wk = s.weight[k];
  if (NotZero(wk.view())) p.Cell(26, row, wk.str(), 11, 7);
  // Called without a test of rk, so a run without rebar weight is left to CombinedShare.
  p.Cell(28, row, CombinedShare(V(wk), rk, true), 5, 7);
  for (int c = 0; c < s.cols.weldColumns; ++c) {
    const TTotalCell& w = s.cols.LumpedWeld(c) ? s.kindLumpWeld[k] : t.Lvl4BuiTotal.Weld[k][s.cols.weldItems[c]];
    if (V(w) > 0) WeldCell(p, 29 + c, row, w.view());
  }
  // Both ratios divide by the kind's concrete. A kind with 250 m2 of formwork and 50 m3 of
  // concrete shows 5 m2/m3; one without concrete shows just the units written below.
  if (V(con) > 0) {
    p.Cell(33, row, CombinedRatio(V(kata), V(con)), 11, 7);
    p.Cell(36, row, CombinedRatio(V(wk), V(con)), 11, 7);
  }
  p.Cell(35, row, "m2/m3", 0, 7);
  p.Cell(38, row, "Kg/m3", 0, 7);
}

// Fills the total row under the kinds. Amounts are written without a zero test here, unlike in the
// kind rows.
void DrawTypeTotal(TCombinedPage& p, const TAllPrintData& d, const TSummary& s) {
  const TLevelTotals& t = *d.Totals;
  const auto& gs = t.Lvl4GrandSum;
  const int row = 17;
  p.Text(p.DataX(0), row, "タイプ別計", 8);
  p.Cell(2, row, gs.Con.str(), 11, 7);
  // The whole is fixed text, not the sum of the shares above: rounded shares, such as three times
  // 33.3, need not add up to it.
  p.Cell(4, row, "100.0", 5, 7);
  p.Cell(5, row, gs.Kata.str(), 11, 7);
  p.Cell(7, row, "100.0", 5, 7);
  for (int c = 0; c < s.cols.barColumns; ++c)
    p.Cell(8 + 2 * c, row, (s.cols.LumpedBar(c) ? s.lumpQty : t.Lvl4ItemTotal.ReBarQty[s.cols.barRows[c]]).str(), 11,
           7);
  p.Cell(26, row, gs.ReBarKg.str(), 11, 7);
  p.Cell(28, row, "100.0", 5, 7);
  for (int c = 0; c < s.cols.weldColumns; ++c)
    WeldCell(p, 29 + c, row, (s.cols.LumpedWeld(c) ? s.lumpWeld : t.Lvl4ItemTotal.Weld[s.cols.weldItems[c]]).view());
  const long double ct = V(gs.Con);
  if (ct > 0) {
    p.Cell(33, row, CombinedRatio(V(gs.Kata), ct), 11, 7);
    p.Cell(36, row, CombinedRatio(V(gs.ReBarKg), ct), 11, 7);
  }
  p.Cell(35, row, "m2/m3", 0, 7);
  p.Cell(38, row, "Kg/m3", 0, 7);
}

void DrawRebarSummary(TCombinedPage& p, const TAllPrintData& d, const TSummary& s) {
  const TLevelTotals& t = *d.Totals;
  const auto& gs = t.Lvl4GrandSum;
  const auto& item = t.Lvl4ItemTotal;
  struct TLeft {
    const char* label;
    int size;
    std::string value;
    const char* unit;
  };
  const TLeft left[] = {{"コンクリート総量", 5, gs.Con.str(), "m3"},
                        {"型枠総量", 9, gs.Kata.str(), "m2"},
                        {"鉄筋総量", 8, gs.ReBarT.str(), " t"},
                        {"圧接ヶ所計", 8, s.weldTotal.str(), " ヶ所"}};
  for (int i = 0; i < 4; ++i) {
    p.Text(p.DataX(0), 18 + i, left[i].label, left[i].size);
    p.Cell(2, 18 + i, left[i].value, 11, 7);
    p.Cell(4, 18 + i, left[i].unit, 0, 7);
  }
  const char* const labels[] = {" 単位重量(Kg)", " Net重量", " ロス率", " ロス込み", " 計上重量(t)"};
  for (int i = 0; i < 5; ++i) p.Text(p.DataX(5), 18 + i, labels[i], 9);
  for (int c = 0; c < s.cols.barColumns; ++c) {
    const int col = 8 + 2 * c;
    const bool lumped = s.cols.LumpedBar(c);
    const int r = s.cols.barRows[c];
    // Lumped rows can differ in unit weight and loss rate, so no single figure would hold for
    // them: the weight shows "*" and the rate stays empty. Their kilograms and tonnes can be added
    // and are shown.
    p.Cell(col, 18, lumped ? "*" : Num_Str3(d.AllBarWeights[r]), 11, 7);
    p.Cell(col, 19, (lumped ? s.lumpNet : item.ReBarKg[r]).str(), 11, 7);
    if (!lumped) p.Cell(col, 20, Num_Str2(d.AllLossRates[r]) + "%", 10, 7);
    p.Cell(col, 21, (lumped ? s.lumpLossKg : item.ReBarLossKg[r]).str(), 11, 7);
    p.Cell(col, 22, (lumped ? s.lumpLossT : item.ReBarLossT[r]).str(), 11, 7);
  }
  // The total column leaves out rows 18 and 20, since unit weights and loss rates have no
  // meaningful sum.
  p.Cell(26, 19, gs.ReBarNetKg.str(), 11, 7);
  p.Cell(26, 21, gs.ReBarLossKg.str(), 11, 7);
  p.Cell(26, 22, gs.ReBarLossT.str(), 11, 7);
}

void DrawEarthwork(TCombinedPage& p, const TAllPrintData& d) {
  const TLevelTotals& t = *d.Totals;
  const auto& gs = t.Lvl4GrandSum;
  const int cw = p.CW();
  struct THeading {
    int x;
    const char* text;
  };
  const THeading headings[] = {{p.EdgeX(2) + cw / 2, "捨コン"},  {p.EdgeX(5) + 2, "捨コン型枠長"},
                               {p.EdgeX(9), "地 業"},            {p.EdgeX(11) + cw / 3, "ﾗｯﾌﾟﾙコン"},
                               {p.EdgeX(14) + cw / 3, "ﾗｯﾌﾟﾙ型枠"}, {p.EdgeX(18), "根 伐"},
                               {p.EdgeX(21), "盛 土"},           {p.EdgeX(24), "鋤 取"},
                               {p.EdgeX(27), "埋 戻"},           {p.EdgeX(30), "残 土"}};
  for (const THeading& h : headings) p.Text(h.x, 24, h.text, 10);
  for (int i = 0; i < kEarthCount; ++i) {
    p.Text(p.DataX(3 * i + 2) + cw / 2, 25, "小計", 10);
    p.Text(p.DataX(3 * i + 4) + cw / 4, 25, "％", 10);
  }
  int row = 26;
  // Groups fill the rows from 26 on, and the total has its fixed place in row 33, so at most seven
  // groups fit.
  for (const summary::TEarthGroup& group : summary::EarthGroups()) {
    p.Text(p.DataX(0) + 4, row, group.label, 9);
    for (int i = 0; i < kEarthCount; ++i) {
      TTotalCell sum;
      ResetCell(sum, kTwo);
      // Earth is indexed by item first and kind second, the other way round from ReBar and Weld.
      for (TotalKind k : group.kinds) AddToCell(sum, V(t.Lvl4BuiTotal.Earth[i][k]), kTwo);
      // A group without an amount leaves both its amount and its share empty.
      if (!NotZero(sum.view())) continue;
      p.Cell(3 * i + 2, row, sum.str(), 11, 7);
      p.Cell(3 * i + 4, row, CombinedShare(V(sum), V(gs.Earth[i]), false), 5, 7);
    }
    ++row;
  }
  p.Text(p.DataX(0) + 4, 33, " 土工事計", 8);
  for (int i = 0; i < kEarthCount; ++i)
    if (NotZero(gs.Earth[i].view())) p.Cell(3 * i + 2, 33, gs.Earth[i].str(), 11, 7);
  p.Text(p.DataX(0) + 4, 34, " 比率", 9);
  const long double a1 = CellValue(d.AllAreaSums[0].view());
  // The ratios divide by the building area, so without one the row keeps its label alone. This
  // must stay the last step of the function, as anything added after it would be skipped too.
  if (a1 == 0) return;
  for (int i = 0; i < kEarthCount; ++i) {
    p.Cell(3 * i + 2, 34, CombinedRatio(V(gs.Earth[i]), a1), 11, 7);
    // The unit follows the item: item 1 is a formwork length in m, item 4 a formwork area in m2,
    // and the others are volumes.
    p.Cell(3 * i + 4, 34, i == 1 ? "m/建" : i == 4 ? "m2/建" : "m3/建", 0, 7);
  }
}

void DrawBuildingData(TCombinedPage& p, const TAllPrintData& d, const TSummary& s) {
  const auto& gs = d.Totals->Lvl4GrandSum;
  p.Text(p.DataX(34), 19, "     建築基礎データ", 9);
  const char* const areaLabels[] = {"建築面積", "延床面積", "施工面積"};
  for (int i = 0; i < 3; ++i) {
    p.Text(p.DataX(34), 20 + i, areaLabels[i], 8);
    p.Cell(36, 20 + i, d.AllAreaSums[i].str(), 11, 7);
    p.Cell(38, 20 + i, "m2", 0, 7);
  }
  p.Text(p.DataX(34), 24, "      躯 体 比 率", 9);
  // Tonnes with loss over all bar rows, worked out from the quantities as for the lump column and
  // not read back from the ReBarLossT text.
  const long double lt = RebarLossTonnes(d.Totals->Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, d.RebarUnit());
  const long double ct = V(gs.Con), ft = V(gs.Kata), pt = V(s.weldTotal);
  const long double a2 = CellValue(d.AllAreaSums[1].view()), a3 = CellValue(d.AllAreaSums[2].view());
  // Labels repeat, so the unit tells the rows apart: /延 divides by the total floor area, /施 by the
  // construction area, and the rest by concrete or by rebar tonnes.
  const struct {
    const char* label;
    long double part, whole;
    const char* unit;
  } ratios[] = {{"ｺﾝｸﾘｰﾄ比率", ct, a2, "m3/延"}, {"ｺﾝｸﾘｰﾄ比率", ct, a3, "m3/施"}, {"型枠比率", ft, a2, "m2/延"},
                {"型枠比率", ft, a3, "m2/施"},   {"型枠比率", ft, ct, "m2/m3"},   {"鉄筋比率", lt, a2, "t/延"},
                {"鉄筋比率", lt, a3, "t/施"},    {"鉄筋比率", lt, ct, "t/m3"},    {"圧接比率", pt, lt, "ｹ所/t"}};
  int row = 25;
  for (const auto& r : ratios) {
    p.Text(p.DataX(34), row, r.label, 7);
    // Testing the divisor prevents a division by zero, and a zero part leaves the cell empty too.
    // 1200 m3 over 4000 m2 give 0.3. The unit is written in either case.
    if (r.part != 0 && r.whole != 0) p.Cell(36, row, Num_Str2(static_cast<float>(r.part / r.whole)), 11, 7);
    p.Cell(38, row, r.unit, 0, 7);
    ++row;
  }
}

}  // namespace

void Total1(TReportPrinter& printer, const TAllPrintData& data) {
  // Everything is computed once before the page begins, so headings, kind rows and totals agree on
  // which columns are lumped.
  const TSummary s = Compute(data);
  PrintCombinedPage(printer, 39, 36, 12, [&](TCombinedPage& p) {
    p.Title();
    DrawRules(p);
    DrawHeadings(p, data, s);
    for (TotalKind k = 0; k < kTotalKindCount; ++k) DrawKindRow(p, data, s, k);
    DrawTypeTotal(p, data, s);
    DrawRebarSummary(p, data, s);
    DrawEarthwork(p, data);
    DrawBuildingData(p, data, s);
  });
}

}  // namespace vorn
