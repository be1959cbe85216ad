/*
 * Builds and draws two tables of quantities in two separate steps. The format functions turn one
 * record's amounts into text columns and report whether its rows hold anything; the draw functions
 * only place such texts on a sheet, so formatting must come first. Both steps count rows 0 to R,
 * with the total row last at index R. The drawers lay down all cells before the rules, and both
 * tables span 36 columns from X0, split differently inside.
 */
#include "results/tables/totals_blocks.h"

#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {

// The column counts in the header must stay one above kShownBars and kShownWelds, since the last
// column of each group collects the remaining slots.
constexpr int kShownBars = 10;            // bars 1 to 10 have their own columns
constexpr int kShownWelds = 7;            // weld items 1 to 7 too
// Must equal kShownWelds: a larger value would drop a weld slot from the sums, a smaller one would
// count a slot twice.
constexpr int kOtherWeldsFrom = 7;        // slot of weld item 8
// 12 groups of 3 in the item table; 22 for bars, 3 for weight, 8 for welds and 3 for their sum in
// the other.
constexpr int kBlockColumns = 36;         // columns of a table from x0

}  // namespace

std::string TblRebarHeading(const std::string& unitCode) {
  return unitCode == "1" ? "鉄    筋    総    計  （Ｋｇ）" : "鉄    筋    総    計  （ｍ）";
}

// Amounts are gathered per item as whole columns, because a share can only be worked out once the
// column's total in row R is known.
template <int R>
bool TblFormatItemBlock(const TLvlQuantities<R>& d, TTblItemBlockText<R>& t) {
  bool any = false;
  // The |= operator evaluates its right side even when `any` is already true; a short-circuiting
  // || would leave later texts unfilled.
  auto withShare = [&](const TTblAmountColumn<R>& a, TTblTextColumn<R>& values, TTblTextColumn<R>& shares) {
    any |= TblColumnTexts<R>(a, values, TblQuantityText);
    any |= TblShareTexts<R>(a, shares);
  };
  TTblAmountColumn<R> concreteSum{}, formworkSum{};
  for (int k = 0; k < kTblItems; ++k) {
    t.ConcreteName[k] = d.ConcreteNames[k];
    t.FormworkName[k] = d.FormworkNames[k];
    TTblAmountColumn<R> concrete{}, formwork{};
    // Row R is summed across the items like the other rows, so the sum column's total comes from
    // the record's own total row and not from adding rows 0 to R-1.
    for (int r = 0; r <= R; ++r) {
      concrete[r] = TblConcrete(d, k, r);
      formwork[r] = TblFormwork(d, k, r);
      concreteSum[r] += concrete[r];
      formworkSum[r] += formwork[r];
    }
    withShare(concrete, t.Concrete[k], t.ConcretePct[k]);
    withShare(formwork, t.Formwork[k], t.FormworkPct[k]);
  }
  withShare(concreteSum, t.ConcreteSum, t.ConcreteSumPct);
  withShare(formworkSum, t.FormworkSum, t.FormworkSumPct);
  return any;
}

// Each bar column carries two results: its quantities per row and, from the record's totals, one
// weight for the Kg row. Those weights do not influence the returned flag.
template <int R>
bool TblFormatBarWeldBlock(const TLvlQuantities<R>& d, TTblBarWeldBlockText<R>& t) {
  bool any = false;
  for (int c = 0; c < kTblTotalsBarColumns; ++c) {
    TTblAmountColumn<R> bar{};
    for (int r = 0; r <= R; ++r) {
      if (c < kShownBars) {
        bar[r] = TblBar(d, c, r);
      } else {
        // The eleventh column adds slots 10 to kTblBarRows - 1, which are bars 11 and up, for this
        // row.
        for (int n = kShownBars; n < kTblBarRows; ++n) bar[r] += TblBar(d, n, r);
      }
    }
    TTblAmount kgTotal;
    if (c < kShownBars) {
      kgTotal = d.Totals[kTotalBarKg + c];
    } else {
      // Same split as for the quantities above, so each weight stands under the bars it belongs
      // to.
      for (int n = kShownBars; n < kTblBarRows; ++n) kgTotal += d.Totals[kTotalBarKg + n];
    }
    t.RebarName[c] = c < kShownBars ? d.BarNames[c] : "その他";
    t.RebarKgTotal[c] = TblMoney(kTblSpecQuantity, kgTotal);
    any |= TblColumnTexts<R>(bar, t.Rebar[c], TblQuantityText);
  }
  TTblAmountColumn<R> weight{};
  for (int r = 0; r <= R; ++r) weight[r] = TblBarWeight(d, r);
  any |= TblColumnTexts<R>(weight, t.RebarKg, TblQuantityText);
  any |= TblShareTexts<R>(weight, t.RebarKgPct);

  TTblAmountColumn<R> weldSum{};
  for (int w = 0; w < kTblTotalsWeldColumns; ++w) {
    TTblAmountColumn<R> weld{};
    for (int r = 0; r <= R; ++r) {
      if (w < kShownWelds) {
        weld[r] = TblWeld(d, w, r);
      } else {
        for (int n = kOtherWeldsFrom; n < kTblWeldsUsed; ++n) weld[r] += TblWeld(d, n, r);
      }
      // Column 7 already holds the sum of slots 7 and up, so adding the eight columns counts each
      // weld slot exactly once.
      weldSum[r] += weld[r];
    }
    t.WeldName[w] = w < kShownWelds ? d.WeldNames[w] : "その他";
    any |= TblColumnTexts<R>(weld, t.Weld[w], TblWeldCountText);
  }
  any |= TblColumnTexts<R>(weldSum, t.WeldSum, TblWeldSumText);
  any |= TblShareTexts<R>(weldSum, t.WeldSumPct);
  return any;
}

// Each group is a value two columns wide and a share one column wide. Concrete items start at x0 +
// 3k, their sum at x0 + 15, formwork items at x0 + 18 + 3k and their sum at x0 + 33; for x0 = 4
// and k = 1 the formwork group covers columns 25 to 28.
template <int R>
void TblDrawItemBlock(TTblSheet& s, const TTblItemBlockText<R>& t, const TTblBlockPlace& p,
                      const std::string& totalLabel, const TTblLeftCells& left, const std::string& cornerText) {
  const double x0 = p.X0, top = p.Top, right = x0 + kBlockColumns;
  // Two heading rows and R record rows come first: with Top 1 and R = 5 the total row is grid row
  // 8.
  const double totalRow = top + 2 + R;
  s.Heading(0, top, p.CornerTo, top + 1, cornerText);
  for (int k = 0; k < kTblItems; ++k) {
    s.Heading(x0 + 3 * k, top, x0 + 3 * k + 3, top + 1, t.ConcreteName[k]);
    s.Heading(x0 + 18 + 3 * k, top, x0 + 18 + 3 * k + 3, top + 1, t.FormworkName[k]);
  }
  s.Heading(x0 + 15, top, x0 + 18, top + 1, "部材別計");
  s.Heading(x0 + 33, top, right, top + 1, "部材別計");
  for (int i = 0; i < 12; ++i) {
    s.Heading(x0 + 3 * i, top + 1, x0 + 3 * i + 2, top + 2, "小計");
    s.Heading(x0 + 3 * i + 2, top + 1, x0 + 3 * i + 3, top + 2, "％");
  }
  s.Heading(0, totalRow, p.LabelTo, totalRow + 1, totalLabel);
  for (int r = 0; r <= R; ++r) {
    const double y = top + 2 + r;
    auto pair = [&](double x, const std::string& value, const std::string& share) {
      s.Value(x, y, x + 2, y + 1, value);
      s.Value(x + 2, y, x + 3, y + 1, share);
    };
    for (int k = 0; k < kTblItems; ++k) {
      pair(x0 + 3 * k, t.Concrete[k][r], t.ConcretePct[k][r]);
      pair(x0 + 18 + 3 * k, t.Formwork[k][r], t.FormworkPct[k][r]);
    }
    pair(x0 + 15, t.ConcreteSum[r], t.ConcreteSumPct[r]);
    pair(x0 + 33, t.FormworkSum[r], t.FormworkSumPct[r]);
  }
  // The callback may be an empty std::function, which would throw if called.
  if (left) left(top);

  s.Box(0, top, right, totalRow + 1, s.Thick());
  s.TableRules(top, R, right, s.Thin());
  for (int i = 0; i < 12; ++i) {
    // Groups 5 and 11 are the sums and group 6 starts the formwork, so thick rules frame the two
    // halves and their sums.
    const bool thick = i == 0 || i == 5 || i == 6 || i == 11;
    s.Down(x0 + 3 * i, top, totalRow + 1, thick ? s.Thick() : s.Thin());
    // Starts one row lower than the group rule, because the item name in the first heading row
    // spans value and share.
    s.Down(x0 + 3 * i + 2, top + 1, totalRow + 1, s.Thin(), kTblPenDotted);
  }
}

// Below the total row this table has one more row, kgRow, for weights, and the note stands under
// that. The unit code changes headings and labels only; the values arrive already formatted.
template <int R>
void TblDrawBarWeldBlock(TTblSheet& s, const TTblBarWeldBlockText<R>& t, const TTblBlockPlace& p,
                         const std::string& unitCode, const std::string& groupLabel, const TTblLeftCells& left) {
  const double x0 = p.X0, top = p.Top, right = x0 + kBlockColumns;
  // Eleven bar columns of width 2 end at x0 + 22, and eight weld columns of width 1 run from x0 +
  // 25 to x0 + 33.
  const double weights = x0 + 22, welds = x0 + 25, weldSums = x0 + 33;
  const double totalRow = top + 2 + R, kgRow = totalRow + 1;
  const bool kg = unitCode == "1";
  s.Heading(0, top, p.CornerTo, top + 1, "");
  s.Heading(x0, top, welds, top + 1, TblRebarHeading(unitCode));
  s.Heading(welds, top, right, top + 1, "圧    接    総    計");
  for (int c = 0; c < kTblTotalsBarColumns; ++c)
    s.Heading(x0 + 2 * c, top + 1, x0 + 2 * c + 2, top + 2, t.RebarName[c]);
  s.Heading(weights, top + 1, weights + 2, top + 2, "Kg計");
  s.Heading(weights + 2, top + 1, welds, top + 2, "％");
  for (int w = 0; w < kTblTotalsWeldColumns; ++w) s.Heading(welds + w, top + 1, welds + w + 1, top + 2, t.WeldName[w]);
  s.Heading(weldSums, top + 1, weldSums + 2, top + 2, "圧接計");
  s.Heading(weldSums + 2, top + 1, right, top + 2, "％");
  s.Heading(0, totalRow, p.LabelTo, totalRow + 1, kg ? "鉄筋別総計(Kg)" : "鉄筋別総計(m)");
  s.Heading(0, kgRow, p.LabelTo, kgRow + 1, "Kg総計");
  s.Cell(0, kgRow + 1, 20, kgRow + 2, 12, 0, TblNoteText(groupLabel));

  for (int r = 0; r <= R; ++r) {
    const double y = top + 2 + r;
    for (int c = 0; c < kTblTotalsBarColumns; ++c) s.Value(x0 + 2 * c, y, x0 + 2 * c + 2, y + 1, t.Rebar[c][r]);
    // The total row's weight stands in the Kg総計 row; its own cells are crossed out.
    const double wy = r < R ? y : kgRow;
    s.Value(weights, wy, weights + 2, wy + 1, t.RebarKg[r]);
    s.Value(weights + 2, wy, welds, wy + 1, t.RebarKgPct[r]);
    for (int w = 0; w < kTblTotalsWeldColumns; ++w) s.Value(welds + w, y, welds + w + 1, y + 1, t.Weld[w][r]);
    s.Value(weldSums, y, weldSums + 2, y + 1, t.WeldSum[r]);
    s.Value(weldSums + 2, y, right, y + 1, t.WeldSumPct[r]);
  }
  // These weights come from a separate array with one text per bar, while the rows above hold
  // quantities in the table's unit.
  for (int c = 0; c < kTblTotalsBarColumns; ++c) s.Value(x0 + 2 * c, kgRow, x0 + 2 * c + 2, kgRow + 1, t.RebarKgTotal[c]);
  if (left) left(top);

  s.Box(0, top, right, kgRow, s.Thick());
  // The Kg row ends at the weld columns, since welds have no weight; hence a second box instead of
  // one taller box.
  s.Box(0, kgRow, welds, kgRow + 1, s.Thick());
  s.TableRules(top, R, right, s.Thick());
  s.Down(x0, top, kgRow + 1, s.Thick());
  // Draws the right edges of bars 1 to 10; the edge of the last column, at x0 + 22, is the thick
  // rule drawn next.
  for (int c = 0; c < kShownBars; ++c) s.Down(x0 + 2 * c + 2, top + 1, kgRow + 1, s.Thin());
  s.Down(weights, top + 1, kgRow + 1, s.Thick());
  s.Down(weights + 2, top + 1, kgRow + 1, s.Thin(), kTblPenDotted);
  s.Down(welds, top, kgRow + 1, s.Thick());
  // Stops one short, as the right edge of the last weld column is the thick rule at weldSums.
  for (int w = 0; w < kTblTotalsWeldColumns - 1; ++w) s.Down(welds + w + 1, top + 1, kgRow, s.Thin());
  s.Down(weldSums, top + 1, kgRow, s.Thick());
  s.Down(weldSums + 2, top + 1, kgRow, s.Thin(), kTblPenDotted);
  // Crosses the two weight cells of the total row, left empty because their texts moved one row
  // down.
  s.Cross(weights, totalRow, welds, kgRow);
}

// The templates are defined here and not in the header, so a caller with another row count fails
// to link until its instantiation is added to this list.
template bool TblFormatItemBlock<kLvl2Rows>(const TLvlQuantities<kLvl2Rows>&, TTblItemBlockText<kLvl2Rows>&);
template bool TblFormatItemBlock<kLvl34Rows>(const TLvlQuantities<kLvl34Rows>&, TTblItemBlockText<kLvl34Rows>&);
template bool TblFormatBarWeldBlock<kLvl2Rows>(const TLvlQuantities<kLvl2Rows>&, TTblBarWeldBlockText<kLvl2Rows>&);
template bool TblFormatBarWeldBlock<kLvl34Rows>(const TLvlQuantities<kLvl34Rows>&,
                                                 TTblBarWeldBlockText<kLvl34Rows>&);
template void TblDrawItemBlock<kLvl2Rows>(TTblSheet&, const TTblItemBlockText<kLvl2Rows>&, const TTblBlockPlace&,
                                          const std::string&, const TTblLeftCells&, const std::string&);
template void TblDrawItemBlock<kLvl34Rows>(TTblSheet&, const TTblItemBlockText<kLvl34Rows>&, const TTblBlockPlace&,
                                           const std::string&, const TTblLeftCells&, const std::string&);
template void TblDrawBarWeldBlock<kLvl2Rows>(TTblSheet&, const TTblBarWeldBlockText<kLvl2Rows>&,
                                             const TTblBlockPlace&, const std::string&, const std::string&,
                                             const TTblLeftCells&);
template void TblDrawBarWeldBlock<kLvl34Rows>(TTblSheet&, const TTblBarWeldBlockText<kLvl34Rows>&,
                                              const TTblBlockPlace&, const std::string&, const std::string&,
                                             const TTblLeftCells&);

}  // namespace vorn
