#include "results/tables/all_bar_page.h"

#include <memory>
#include <vector>

#include "results/tables/all_kind_page.h"
#include "results/tables/flagged_blocks.h"
#include "results/tables/level_row_values.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {

constexpr int kR = kLvl34Rows;
constexpr int kBarsOnAHalf = 10;
const TTblAmount kThousand = TTblAmount::FromRaw(1000 * TTblAmount::kScale);
const char* const kMarks = "***********";

// The half a packed bar column falls in.
int HalfOf(int column) { return column < kBarsOnAHalf ? 0 : 1; }

}  // namespace

void AllBar_PageData(const TAllLvl4PageData& d, TAllBarPageRec& t) {
  t = TAllBarPageRec{};
  const std::unique_ptr<TLvl4PageData> rows = AllKindRows(d);
  const TLvl4PageData& g = *rows;
  TblBarRowsHeads(g, t);
  bool prints[2] = {false, false};  // the halves

  // Packed bar columns: the kinds, their total, and the merge's weights of the slot.
  TTblBarRowAmounts weight{};
  const std::vector<int> bars = TblFlaggedSlots(d.BarFlags, 0, kTblBarRows - 1);
  for (int c = 0; c < static_cast<int>(bars.size()); ++c) {
    const int n = bars[c];
    t.BarName[c] = d.BarNames[n];
    TTblBarRowAmounts q{};
    for (int r = 0; r <= kR; ++r) q[r] = TblBar(g, n, r);
    q[kTblBarNetRow] = d.UnitWeights[n];
    q[kTblBarLossInclusiveRow] = d.LossRates[n];
    q[kTblBarCountedRow] = AmountDiv(d.LossRates[n], kThousand);
    weight[kTblBarNetRow] += q[kTblBarNetRow];
    weight[kTblBarLossInclusiveRow] += q[kTblBarLossInclusiveRow];
    for (int r = 0; r < kTblBarSummaryRows; ++r) t.Bar[c][r] = TblQuantityText(q[r]);
    for (int r = 0; r < kTblBarSummaryRows; ++r) prints[HalfOf(c)] |= q[r].Raw != 0;
  }
  // Every bar column, in use or not, marks its unit-weight and loss-rate rows.
  for (auto& column : t.Bar) column[kTblBarUnitWeightRow] = column[kTblBarLossRateRow] = kMarks;

  // The kinds' rebar weights and their shares; the sums of the summary rows.
  for (int r = 0; r < kR; ++r) {
    weight[r] = d.BarWeight[r];
    weight[kTblBarTotalRow] += d.BarWeight[r];
  }
  weight[kTblBarCountedRow] = AmountDiv(weight[kTblBarLossInclusiveRow], kThousand);
  TblBarWeightTexts(weight, t);
  // The weld slots in use; the kinds' totals over all of them. A column's
  // total row is the sum of its kinds, so the kinds decide its half.
  TblPackedWeldTexts(g, t, prints[0], prints[1]);
  t.EmptyA = prints[0] ? 0 : 1;
  t.EmptyB = prints[1] ? 0 : 1;
}

void AllBar_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                  const TAllBarPageRec& t, int mode, const TTblPageOptions& options) {
  TblDrawBarRowsPage(canvas, viewWidth, viewHeight, mode, t, pageNo, options, "鉄筋総計");
}

}  // namespace vorn

