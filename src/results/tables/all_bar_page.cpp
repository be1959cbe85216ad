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
constexpr int kBarsOnAHalf = 10, kWeldsOnAHalf = 20;
const TTblAmount kThousand = TTblAmount::FromRaw(1000 * TTblAmount::kScale);
const char* const kMarks = "***********";

using TBarRows = std::array<TTblAmount, kTblBarSummaryRows>;

// The half a packed column of `perHalf` columns falls in; 2: none of them.
int HalfOf(int column, int perHalf) { return column < 2 * perHalf ? column / perHalf : 2; }

}  // namespace

void AllBar_PageData(const TAllLvl4PageData& d, TAllBarPageRec& t) {
  t = TAllBarPageRec{};
  auto rows = std::make_unique<TLvl4PageData>();
  AllKindRows(d, *rows);
  const TLvl4PageData& g = *rows;
  t.UnitCode = d.Unit;
  t.Title = g.Title;
  for (int r = 0; r < kR; ++r) t.RowLabel[r] = g.RowLabels[r];
  bool prints[3] = {false, false, false};

  // Packed bar columns: the kinds, their total, and the merge's weights of the slot.
  TBarRows weight{};
  const std::vector<int> bars = TblFlaggedSlots(d.BarFlags, 0, kTblBarRows - 1);
  for (int c = 0; c < static_cast<int>(bars.size()); ++c) {
    const int n = bars[c];
    t.BarName[c] = d.BarNames[n];
    TBarRows q{};
    for (int r = 0; r <= kR; ++r) q[r] = TblBar(g, n, r);
    q[kTblBarNetRow] = d.UnitWeights[n];
    q[kTblBarLossInclusiveRow] = d.LossRates[n];
    q[kTblBarCountedRow] = AmountDiv(d.LossRates[n], kThousand);
    weight[kTblBarNetRow] += q[kTblBarNetRow];
    weight[kTblBarLossInclusiveRow] += q[kTblBarLossInclusiveRow];
    for (int r = 0; r < kTblBarSummaryRows; ++r) t.Bar[c][r] = TblQuantityText(q[r]);
    for (int r = 0; r < kTblBarSummaryRows; ++r) prints[HalfOf(c, kBarsOnAHalf)] |= q[r].Raw != 0;
  }
  // Every bar column, in use or not, marks its unit-weight and loss-rate rows.
  for (auto& column : t.Bar) column[kTblBarUnitWeightRow] = column[kTblBarLossRateRow] = kMarks;

  // The kinds' rebar weights and their shares; the sums of the summary rows.
  for (int r = 0; r < kR; ++r) {
    weight[r] = d.BarWeight[r];
    weight[kTblBarTotalRow] += d.BarWeight[r];
  }
  weight[kTblBarCountedRow] = AmountDiv(weight[kTblBarLossInclusiveRow], kThousand);
  for (int r = 0; r < kTblBarSummaryRows; ++r)
    if (r != kTblBarUnitWeightRow && r != kTblBarLossRateRow) t.Weight[r] = TblQuantityText(weight[r]);
  TTblAmountColumn<kR> weightRows{};
  for (int r = 0; r <= kR; ++r) weightRows[r] = weight[r];
  TblShareTexts<kR>(weightRows, t.WeightPct);

  // Packed weld columns; the kinds' totals over every slot in use.
  TTblAmountColumn<kR> sum{};
  const std::vector<int> welds = TblFlaggedSlots(d.WeldFlags, 0, kTblWelds - 1);
  for (int w = 0; w < static_cast<int>(welds.size()); ++w) {
    const int n = welds[w];
    t.WeldName[w] = d.WeldNames[n];
    TTblAmountColumn<kR> count{};
    for (int r = 0; r <= kR; ++r) {
      count[r] = TblWeld(g, n, r);
      sum[r] += count[r];
    }
    TblColumnTexts<kR>(count, t.Weld[w], TblWeldCountText);
    for (int r = 0; r <= kR; ++r) prints[HalfOf(w, kWeldsOnAHalf)] |= count[r].Raw != 0;
  }
  TblColumnTexts<kR>(sum, t.WeldSum, TblWeldSumText);
  TblShareTexts<kR>(sum, t.WeldSumPct);
  t.EmptyA = prints[0] ? 0 : 1;
  t.EmptyB = prints[1] ? 0 : 1;
}

void AllBar_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                  const TAllBarPageRec& t, int mode, const TTblPageOptions& options) {
  TblDrawBarRowsPage(canvas, viewWidth, viewHeight, mode, t, pageNo, options, "鉄筋総計");
}

}  // namespace vorn

