/*
 * Formats and draws two stacked tables, one for the flagged bars from slot 11 and one for the
 * flagged welds from item 8. Flagged slots are packed to the left, so a column's position says
 * nothing of its slot number and the name must travel with the quantities. The fill step also sums
 * the bars' weight and the welds' count per row and reports whether there is something to show. In
 * drawing, the second table's position follows from the first one's height, and the page's own
 * left cells are drawn once for each table.
 */
#include "results/tables/flagged_blocks.h"

#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {

constexpr int kFirstBar = 10;    // bar 11
constexpr int kFirstWeld = 7;    // weld item 8
constexpr int kBlockColumns = 36;

}  // namespace

template <int R>
bool TblFormatFlaggedBlock(const TLvlQuantities<R>& d, TTblFlaggedBlockText<R>& t) {
  bool any = false;

  const std::vector<int> bars = TblFlaggedSlots(d.BarFlags, kFirstBar, kTblBarRows - 1);
  TTblAmountColumn<R> weight{};
  // Column c takes the c-th flagged slot: with only bars 11 and 14 flagged, indexes 10 and 13 fill
  // columns 0 and 1 and the others stay blank.
  for (int c = 0; c < static_cast<int>(bars.size()) && c < kTblFlaggedBarColumns; ++c) {
    const int n = bars[c];
    t.RebarName[c] = d.BarNames[n];
    // Taken from the record's stored weight totals, not from the products summed below.
    t.RebarKgTotal[c] = TblQuantityText(d.Totals[kTotalBarKg + n]);
    TTblAmountColumn<R> q{};
    for (int r = 0; r <= R; ++r) {
      q[r] = TblBar(d, n, r);
      // A quantity of 100 with a unit weight of 1.56 adds 156 to its row. Row R is worked out in
      // the same way from the total quantity, not by adding the rows above it.
      weight[r] += AmountMul(q[r], d.UnitWeights[n]);
    }
    any |= TblColumnTexts<R>(q, t.Rebar[c], TblQuantityText);
  }
  any |= TblColumnTexts<R>(weight, t.RebarKg, TblQuantityText);
  any |= TblShareTexts<R>(weight, t.RebarKgPct);

  const std::vector<int> welds = TblFlaggedSlots(d.WeldFlags, kFirstWeld, kTblWeldsUsed - 1);
  TTblAmountColumn<R> sum{};
  // Unlike the bar loop, this one is not limited by the number of columns, because every flagged
  // weld has to reach the sum.
  for (int w = 0; w < static_cast<int>(welds.size()); ++w) {
    const int n = welds[w];
    TTblAmountColumn<R> count{};
    for (int r = 0; r <= R; ++r) {
      count[r] = TblWeld(d, n, r);
      sum[r] += count[r];
    }
    if (w >= kTblFlaggedWeldColumns) continue;  // counted in the sums only
    t.WeldName[w] = d.WeldNames[n];
    any |= TblColumnTexts<R>(count, t.Weld[w], TblWeldCountText);
  }
  // Testing the sum as well lets welds beyond the last column make the result true, though they
  // have no column of their own.
  any |= TblColumnTexts<R>(sum, t.WeldSum, TblWeldSumText);
  any |= TblShareTexts<R>(sum, t.WeldSumPct);
  return any;
}

template <int R>
void TblDrawFlaggedBlocks(TTblSheet& s, const TTblFlaggedBlockText<R>& t, double x0, double labelTo,
                          const std::string& unitCode, const std::string& groupLabel,
                          const TTblFlaggedLabels& labels, const TTblLeftCells& left) {
  // The unit code decides only the wording here, "1" for kilograms and any other for metres; the
  // quantities are printed as formatted.
  const bool kg = unitCode == "1";
  // The rebar table: headings on rows 1 and 2, rows 0 to R from row 3, the total weights below.
  const double top = 1, totalRow = top + 2 + R, kgRow = totalRow + 1, weights = x0 + 20, right = x0 + 23;
  s.Heading(0, top, x0, top + 1, "");
  s.Heading(x0, top, right, top + 1, TblRebarHeading(unitCode));
  s.Heading(weights, top + 1, weights + 2, top + 2, labels.WeightHeading);
  s.Heading(weights + 2, top + 1, right, top + 2, "％");
  s.Heading(0, totalRow, labelTo, totalRow + 1, kg ? "鉄筋総計(Kg)" : "鉄筋総計(m)");
  s.Heading(0, kgRow, labelTo, kgRow + 1, labels.WeightTotalLabel);
  for (int c = 0; c < kTblFlaggedBarColumns; ++c) s.Heading(x0 + 2 * c, top + 1, x0 + 2 * c + 2, top + 2, t.RebarName[c]);
  for (int r = 0; r <= R; ++r) {
    // The total weight goes one row below the total quantities, on the weight row; rows before R
    // keep quantity and weight side by side.
    const double y = top + 2 + r, wy = r < R ? y : kgRow;
    for (int c = 0; c < kTblFlaggedBarColumns; ++c) s.Value(x0 + 2 * c, y, x0 + 2 * c + 2, y + 1, t.Rebar[c][r]);
    s.Value(weights, wy, weights + 2, wy + 1, t.RebarKg[r]);
    s.Value(weights + 2, wy, right, wy + 1, t.RebarKgPct[r]);
  }
  for (int c = 0; c < kTblFlaggedBarColumns; ++c) s.Value(x0 + 2 * c, kgRow, x0 + 2 * c + 2, kgRow + 1, t.RebarKgTotal[c]);
  // The callback may be empty. It runs once per table with that table's top row, so it has to
  // place its cells relative to the argument.
  if (left) left(top);

  // The weld table.
  const double wtop = kgRow + 2, wTotal = wtop + 2 + R, sums = x0 + 33, wright = x0 + kBlockColumns;
  // The weld table starts two rows below the weight row, leaving one row free between them. For R
  // = 10 the rebar totals are on rows 13 and 14, the weld table begins on row 16 and its total is
  // on row 28.
  s.Heading(0, wtop, x0, wtop + 1, "");
  s.Heading(x0, wtop, wright, wtop + 1, "圧    接    総    計");
  s.Heading(sums, wtop + 1, sums + 2, wtop + 2, "圧接（その他）計");
  s.Heading(sums + 2, wtop + 1, wright, wtop + 2, "％");
  s.Heading(0, wTotal, labelTo, wTotal + 1, "圧接総計");
  s.Cell(0, wTotal + 1, 20, wTotal + 2, 12, 0, TblNoteText(groupLabel));
  for (int w = 0; w < kTblFlaggedWeldColumns; ++w) s.Heading(x0 + w, wtop + 1, x0 + w + 1, wtop + 2, t.WeldName[w]);
  // Here the sum for r = R stays on the total row, as this table has no separate weight row.
  for (int r = 0; r <= R; ++r) {
    const double y = wtop + 2 + r;
    for (int w = 0; w < kTblFlaggedWeldColumns; ++w) s.Value(x0 + w, y, x0 + w + 1, y + 1, t.Weld[w][r]);
    s.Value(sums, y, sums + 2, y + 1, t.WeldSum[r]);
    s.Value(sums + 2, y, wright, y + 1, t.WeldSumPct[r]);
  }
  if (left) left(wtop);

  s.Box(0, top, right, kgRow + 1, s.Thick());
  s.TableRules(top, R, right, s.Thin());
  s.Across(kgRow, 0, right, s.Thick());
  s.Down(x0, top, kgRow + 1, s.Thick());
  // The loop stops one short because the right edge of the last bar column is the thick line at
  // `weights`.
  for (int c = 0; c < kTblFlaggedBarColumns - 1; ++c) s.Down(x0 + 2 * c + 2, top + 1, kgRow + 1, s.Thin());
  s.Down(weights, top + 1, kgRow + 1, s.Thick());
  s.Down(weights + 2, top + 1, kgRow + 1, s.Thin(), kTblPenDotted);
  // Crosses out the weight cells of the quantity total row, which stay empty because that total
  // stands on the row below.
  s.Cross(weights, totalRow, right, kgRow);

  s.Box(0, wtop, wright, wTotal + 1, s.Thick());
  s.TableRules(wtop, R, wright, s.Thick());
  s.Down(x0, wtop, wTotal + 1, s.Thick());
  // The last weld column likewise ends at the thick line before the sums.
  for (int w = 0; w < kTblFlaggedWeldColumns - 1; ++w) s.Down(x0 + w + 1, wtop + 1, wTotal + 1, s.Thin());
  s.Down(sums, wtop + 1, wTotal + 1, s.Thick());
  s.Down(sums + 2, wtop + 1, wTotal + 1, s.Thin(), kTblPenDotted);
}

// Both templates are defined in this source file, so a new row count needs its own lines here
// before other sources can link to it.
template bool TblFormatFlaggedBlock<kLvl2Rows>(const TLvlQuantities<kLvl2Rows>&, TTblFlaggedBlockText<kLvl2Rows>&);
template bool TblFormatFlaggedBlock<kLvl34Rows>(const TLvlQuantities<kLvl34Rows>&,
                                                 TTblFlaggedBlockText<kLvl34Rows>&);
template void TblDrawFlaggedBlocks<kLvl2Rows>(TTblSheet&, const TTblFlaggedBlockText<kLvl2Rows>&, double, double,
                                              const std::string&, const std::string&, const TTblFlaggedLabels&,
                                              const TTblLeftCells&);
template void TblDrawFlaggedBlocks<kLvl34Rows>(TTblSheet&, const TTblFlaggedBlockText<kLvl34Rows>&, double, double,
                                               const std::string&, const std::string&, const TTblFlaggedLabels&,
                                               const TTblLeftCells&);

}  // namespace vorn
