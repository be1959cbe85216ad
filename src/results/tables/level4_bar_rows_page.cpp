/*
 * Turns the level-4 page data into ready cell texts and draws them as a rebar table above a weld
 * table. Prt430_Format packs the flagged bars and welds into columns, computes weights, sums and
 * shares, and notes for the two column halves whether a member row has something to print.
 * TblPrintBarRowsHalves reads those two flags and hands a page mode to the caller's draw function;
 * the mode tells TblDrawBarRowsPage which columns to take. The text record is the only link
 * between the steps, so it must be formatted first.
 */
#include "results/tables/level4_bar_rows_page.h"

#include <vector>

#include "results/tables/flagged_blocks.h"
#include "results/tables/level_row_values.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {

constexpr int kR = kLvl34Rows;
constexpr int kThick = 25;
constexpr int kBarsOnAPage = 10, kWeldsOnAPage = 20;
constexpr int kPrintedWelds = 2 * kWeldsOnAPage;  // weld columns from the 41st on never print
const TTblAmount kHundred = TTblAmount::FromRaw(100 * TTblAmount::kScale);
const TTblAmount kThousand = TTblAmount::FromRaw(1000 * TTblAmount::kScale);
const TTblAmount kOne = TTblAmount::FromRaw(TTblAmount::kScale);

}  // namespace

void TblBarRowsHeads(const TLvl4PageData& d, TPrt430TextRec& t) {
  t.UnitCode = d.UnitClass;
  t.Title = d.Title;
  for (int r = 0; r < kR; ++r) t.RowLabel[r] = d.RowLabels[r];
}

void TblBarWeightTexts(const TTblBarRowAmounts& weight, TPrt430TextRec& t) {
  for (int r = 0; r < kTblBarSummaryRows; ++r)
    if (r != kTblBarUnitWeightRow && r != kTblBarLossRateRow) t.Weight[r] = TblQuantityText(weight[r]);
  TTblAmountColumn<kR> weightRows{};
  for (int r = 0; r <= kR; ++r) weightRows[r] = weight[r];
  TblShareTexts<kR>(weightRows, t.WeightPct);
}

void TblPackedWeldTexts(const TLvl4PageData& d, TPrt430TextRec& t, bool& printsA, bool& printsB) {
  TTblAmountColumn<kR> sum{};
  const std::vector<int> welds = TblFlaggedSlots(d.WeldFlags, 0, kTblWelds - 1);
  // w is the printed column and n the weld slot. Welds past the 40th still enter the row sums,
  // though their columns never print.
  for (int w = 0; w < static_cast<int>(welds.size()); ++w) {
    const int n = welds[w];
    t.WeldName[w] = d.WeldNames[n];
    TTblAmountColumn<kR> count{};
    for (int r = 0; r <= kR; ++r) {
      count[r] = TblWeld(d, n, r);
      sum[r] += count[r];
    }
    TblColumnTexts<kR>(count, t.Weld[w], TblWeldCountText);
    // The flags are only raised, so what the bar columns found is kept. With 25 flagged kinds the
    // last has w = 24 and falls on page B, fifth column (24 - 20 = 4, counted from 0).
    if (w < kWeldsOnAPage) printsA |= TblAnyMemberValue(count, kR);
    else if (w < kPrintedWelds) printsB |= TblAnyMemberValue(count, kR);
  }
  TblColumnTexts<kR>(sum, t.WeldSum, TblWeldSumText);
  TblShareTexts<kR>(sum, t.WeldSumPct);
}

void Prt430_Format(const TLvl4PageData& d, TPrt430TextRec& t) {
  t = TPrt430TextRec{};
  TblBarRowsHeads(d, t);
  const bool kg = d.UnitClass == "1";
  bool printsA = false, printsB = false;

  TTblBarRowAmounts weight{};
  const std::vector<int> bars = TblFlaggedSlots(d.BarFlags, 0, kTblBarRows - 1);
  for (int c = 0; c < static_cast<int>(bars.size()); ++c) {
    const int n = bars[c];
    t.BarName[c] = d.BarNames[n];
    TTblBarRowAmounts q{};
    for (int r = 0; r < kR; ++r) {
      q[r] = d.Bar[n][r];
      // In the kilogram class the quantity already is the weight; otherwise the bar's unit weight
      // converts it before it joins the row's sum.
      weight[r] += kg ? q[r] : AmountMul(q[r], d.UnitWeights[n]);
    }
    // The totals: the weight itself in the kilogram class (its unit weight printed, not applied).
    const TTblAmount total = kg ? d.Totals[kTotalBarKg + n] : d.Totals[kTotalBar + n];
    // Row 15 and the rows under it start from the totals record, not from the member rows added
    // up, so the two need not agree.
    const TTblAmount net = kg ? total : AmountMul(total, d.UnitWeights[n]);
    const TTblAmount loss = d.LossRatios[n];
    // The loss rate is a percentage: net 2000 at loss 3 gives 2000 x (1 + 0.03) = 2060, and the
    // counted weight 2.06.
    const TTblAmount inclusive = AmountMul(net, kOne + AmountDiv(loss, kHundred));
    q[kTblBarTotalRow] = total;
    q[kTblBarNetRow] = net;
    q[kTblBarLossInclusiveRow] = inclusive;
    q[kTblBarCountedRow] = AmountDiv(inclusive, kThousand);
    weight[kTblBarNetRow] += net;
    weight[kTblBarLossInclusiveRow] += inclusive;
    for (int r = 0; r < kTblBarSummaryRows; ++r) t.Bar[c][r] = TblQuantityText(q[r]);
    t.Bar[c][kTblBarUnitWeightRow] = TblMoney(kTblSpecUnitWeight, d.UnitWeights[n]);
    t.Bar[c][kTblBarLossRateRow] = TblMoney(kTblSpecLossRate, loss);
    (c < kBarsOnAPage ? printsA : printsB) |= TblAnyMemberValue(q, kR);
  }
  // The quantity totals may be lengths, so the weight column's row 15 repeats the net weight. The
  // tonnes are divided once from the summed weight and may differ in the last digit from the bar
  // columns' tonnes added up.
  weight[kTblBarTotalRow] = weight[kTblBarNetRow];
  weight[kTblBarCountedRow] = AmountDiv(weight[kTblBarLossInclusiveRow], kThousand);
  TblBarWeightTexts(weight, t);
  TblPackedWeldTexts(d, t, printsA, printsB);
  t.EmptyA = printsA ? 0 : 1;
  t.EmptyB = printsB ? 0 : 1;
}

void Prt430_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int mode,
                 const TPrt430TextRec& t, int pageNo, const TTblPageOptions& options) {
  TblDrawBarRowsPage(canvas, viewWidth, viewHeight, mode, t, pageNo, options,
                     t.UnitCode == "1" ? "鉄筋総計(Kg)" : "鉄筋総計(m)");
}

void TblDrawBarRowsPage(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int mode,
                        const TPrt430TextRec& t, int pageNo, const TTblPageOptions& options,
                        const std::string& totalLabel) {
  // The mode carries two choices: its size picks the pens, and 1 or 11 picks the left half of the
  // columns.
  const TTblPens pens = mode < 10 ? TblPens(0, kThick) : TblPens(1, kThick);
  const bool pageA = mode == 1 || mode == kTblModePageA;
  // First column of the half: page B reads bar columns 10 to 19 and weld columns 20 to 39, counted
  // from 0.
  const int h = pageA ? 0 : kBarsOnAPage, v = pageA ? 0 : kWeldsOnAPage;
  TTblSheet s(canvas, viewWidth, viewHeight, options, 27, 46, pens);
  s.Header(pageNo, 20, 23, 25, t.Title, 20);

  // The rebar table, rows 1 to 24.
  s.Heading(0, 1, 22, 2, "");
  s.Heading(22, 1, 25, 2, "鉄筋総計");
  s.Heading(0, 2, 2, 3, "名称");
  for (int j = 0; j < kBarsOnAPage; ++j) s.Heading(2 + 2 * j, 2, 4 + 2 * j, 3, t.BarName[h + j]);
  s.Heading(22, 2, 24, 3, "Kg計");
  s.Heading(24, 2, 25, 3, "％");
  for (int r = 0; r < kR; ++r) s.Heading(0, 3 + r, 2, 4 + r, t.RowLabel[r]);
  s.Heading(0, 18, 2, 19, totalLabel);
  const char* const summary[] = {"単位重量(Kg)", "Net重量", "ロス率", "ロス込み", "計上重量(t)"};
  for (int i = 0; i < 5; ++i) s.Heading(0, 19 + i, 2, 20 + i, summary[i]);
  for (int j = 0; j < kBarsOnAPage; ++j) {
    const double x = 2 + 2 * j;
    // Record row r stands in sheet row 3 + r, so the total row 15 is at 18 and the tonnes, row 20,
    // at 23.
    for (int r = 0; r < kTblBarSummaryRows; ++r) {
      if (r == kTblBarLossRateRow) continue;
      s.Value(x, 3 + r, x + 2, 4 + r, t.Bar[h + j][r]);
    }
    const double y = 3 + kTblBarLossRateRow;
    // The loss rate shares its cell with a percent sign, so the number ends at 1.6 of the 2 units.
    s.Value(x, y, x + 1.6, y + 1, t.Bar[h + j][kTblBarLossRateRow]);
    s.Value(x + 1, y, x + 2, y + 1, "％");
  }
  for (int r = 0; r < kTblBarSummaryRows; ++r) {
    s.Value(22, 3 + r, 24, 4 + r, t.Weight[r]);
    // The share column ends at row 15; reading it further would leave the array.
    s.Value(24, 3 + r, 25, 4 + r, r <= kR ? t.WeightPct[r] : "");
  }

  // The weld table, rows 25 to 44.
  s.Cell(0, 25, 10, 26, 12, 0, "圧接総計");
  s.Heading(0, 26, 22, 27, "");
  s.Heading(22, 26, 25, 27, "圧接総計");
  s.Heading(0, 27, 2, 28, "名称");
  for (int j = 0; j < kWeldsOnAPage; ++j) s.Heading(2 + j, 27, 3 + j, 28, t.WeldName[v + j]);
  s.Heading(22, 27, 24, 28, "小計");
  s.Heading(24, 27, 25, 28, "％");
  for (int r = 0; r < kR; ++r) s.Heading(0, 28 + r, 2, 29 + r, t.RowLabel[r]);
  s.Heading(0, 43, 2, 44, "径別計");
  for (int r = 0; r <= kR; ++r) {
    for (int j = 0; j < kWeldsOnAPage; ++j) s.Value(2 + j, 28 + r, 3 + j, 29 + r, t.Weld[v + j][r]);
    s.Value(22, 28 + r, 24, 29 + r, t.WeldSum[r]);
    s.Value(24, 28 + r, 25, 29 + r, t.WeldSumPct[r]);
  }

  s.Box(0, 1, 25, 19, s.Thick());
  s.Box(0, 19, 24, 24, s.Thick());
  s.TableRules(1, kR, 25, s.Thin());
  for (int row = 20; row <= 23; ++row) s.Across(row, 0, 24, s.Thick());
  s.Down(2, 1, 24, s.Thick());
  for (int c = 4; c <= 20; c += 2) s.Down(c, 1, 24, s.Thin());
  s.Down(22, 1, 24, s.Thick());
  s.Down(24, 2, 19, s.Thin(), kTblPenDotted);
  // Strikes out the two weight cells without a value: unit weight, 3 + 16 = 19, and loss rate, 3 +
  // 18 = 21.
  for (double row : {19.0, 21.0}) {
    s.Line(22, row, 24, row + 1, s.Thin());
    s.Line(24, row, 22, row + 1, s.Thin());
  }

  s.Box(0, 26, 25, 44, s.Thick());
  s.TableRules(26, kR, 25, s.Thin());
  s.Down(2, 26, 44, s.Thick());
  for (int c = 3; c <= 21; ++c) s.Down(c, 26, 44, s.Thin());
  s.Down(22, 26, 44, s.Thick());
  s.Down(24, 27, 44, s.Thin(), kTblPenDotted);
  s.Restore();
}

int TblPrintBarRowsHalves(TTblPageJob& job, const TPrt430TextRec& t, const TTblHalfDraw& draw) {
  int pages = 0;
  for (const auto& half : {std::pair{t.EmptyA, kTblModePageA}, std::pair{t.EmptyB, kTblModePageB}}) {
    // A named variable, not a structured binding: C++17 lets no lambda capture those.
    const auto mode = half.second;
    // The job is asked again before the second half, so a stop during page A keeps page B from
    // starting.
    if (half.first != 0 || !TblJobRunning(job)) continue;
    TblDrawPage(job, [&](platform::gfx::TCanvas& canvas, int width, int height, int pageNo) {
      draw(canvas, width, height, mode, pageNo);
    });
    ++pages;
  }
  return pages;
}

}  // namespace vorn
