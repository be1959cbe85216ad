/*
 * Turns the combined totals into the texts of the grand-total page and draws them through the
 * shared grand-total drawer. The fill step recasts the kinds as a level-4 record, sums items and
 * slots into page columns as fixed-point amounts, derives grand totals and ratios from those sums,
 * and makes the texts from the results. Later steps read rows that earlier ones complete, so their
 * order matters. The amounts, not the texts, decide the empty flag, which is set last.
 */
#include "results/tables/all_total_page.h"

#include <memory>

#include "results/tables/all_kind_page.h"
#include "results/tables/level4_grand_total_values.h"
#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {

constexpr int kThick = 25;
constexpr int kR = kLvl34Rows;
constexpr int kLastConcreteSlot = 19;  // C(16) to C(19) under the rows
// Divides kilograms into tonnes; the factor kScale makes the raw number stand for the amount 1000.
const TTblAmount kThousand = TTblAmount::FromRaw(1000 * TTblAmount::kScale);
const char* const kUnitWeightMarks = "***********";
const char* const kLossRateMarks = "*******";

// Labels and units stand in the order of the ratios array in AllTotal_PageData; a change to one
// order needs the same change in the other, or values print beside the wrong unit.
const TTblSideBlock kAllFrameRatioBlock{"躯 体 比 率",
                                        {"ｺﾝｸﾘｰﾄ比率", "型枠比率", "型枠比率", "鉄筋比率", "鉄筋比率", "圧接比率"},
                                        {"m3/延", "m2/延", "m2/m3", "t/延", "t/m3", "ヵ所/t"},
                                        {2, 4, 6},
                                        {3, 5}};

// Whether one of the amounts is not 0.
template <class Amounts>
bool AnyValue(const Amounts& a, int from, int to) {
  // Both ends are included, so `to` must itself be a valid index.
  for (int i = from; i <= to; ++i)
    if (a[i].Raw != 0) return true;
  return false;
}

}  // namespace

void AllTotal_PageData(const TAllLvl4PageData& d, TAllTotalPageRec& t) {
  t = TAllTotalPageRec{};
  const std::unique_ptr<TLvl4PageData> rows = AllKindRows(d);
  const TLvl4PageData& g = *rows;
  TblGrandHeads(g, t);

  // The kinds and their total row: concrete, formwork, bar columns, weight, welds.
  TTblGrandAmounts cs{}, fs{}, k{};
  std::array<TTblGrandAmounts, kTblGrandBarColumns> q{};
  std::array<TTblAmountColumn<kR>, kTblGrandWeldColumns> dw{};
  for (int r = 0; r <= kR; ++r) {
    for (int i = 0; i < kTblItems; ++i) {
      cs[r] += TblConcrete(g, i, r);
      fs[r] += TblFormwork(g, i, r);
    }
    // Slots mapped to the same page column add up in it, which is how the slots without a column
    // of their own reach the column for the rest.
    for (int n = 0; n < kTblBarRows; ++n) q[TblGrandBarColumn(n)][r] += TblBar(g, n, r);
    for (int n = 0; n < kTblWeldsUsed; ++n) dw[TblGrandWeldColumn(n)][r] += TblWeld(g, n, r);
  }
  for (int r = 0; r < kR; ++r) {
    k[r] = d.BarWeight[r];
    k[kTblGrandTotalRow] += d.BarWeight[r];
  }

  // The summary rows of the bar columns: the merge's net weight and weight
  // with losses of each slot, and that in tonnes, each slot rounded first.
  TTblAmount inclusiveSum;
  for (int n = 0; n < kTblBarRows; ++n) {
    const TTblAmount tonnes = AmountDiv(d.LossRates[n], kThousand);
    // Each slot feeds its page column and also the weight column k, so k ends up with the sums
    // over all slots.
    for (TTblGrandAmounts* column : {&q[TblGrandBarColumn(n)], &k}) {
      (*column)[kTblGrandNetRow] += d.UnitWeights[n];
      (*column)[kTblGrandInclusiveRow] += d.LossRates[n];
      (*column)[kTblGrandCountedRow] += tonnes;
    }
    // Summed before dividing, so cs[18] can differ from the counted row: three slots of 0.04 kg
    // round to 0.0000 t each and count as 0, while their sum of 0.12 kg gives 0.0001 t.
    inclusiveSum += d.LossRates[n];
  }
  // Rows 16 to 19 of the concrete column carry grand totals: concrete, formwork, tonnes with
  // losses and welds. They need the finished total rows from above and feed the frame ratios
  // below.
  cs[16] = cs[kTblGrandTotalRow];
  cs[17] = fs[kTblGrandTotalRow];
  cs[18] = AmountDiv(inclusiveSum, kThousand);
  for (int j = 0; j < kTblGrandWeldColumns; ++j) cs[19] += dw[j][kTblGrandTotalRow];

  // Texts of the main table.
  TblGrandTexts(cs, t.CS, kLastConcreteSlot, TblQuantityText);
  TblGrandRowTexts(cs, fs, k, t);
  for (int j = 0; j < kTblGrandBarColumns; ++j) {
    TblGrandTexts(q[j], t.Q[j], kTblGrandCountedRow, TblQuantityText);
    // The combined record holds summed weights in UnitWeights and LossRates, so there is no unit
    // weight or rate to print; slots with their own column show asterisks and the rest stays
    // blank.
    const bool own = j < kTblGrandOwnBars;
    t.Q[j][kTblGrandUnitWeightRow] = own ? kUnitWeightMarks : "";
    t.Q[j][kTblGrandLossRateRow] = own ? kLossRateMarks : "";
  }
  TblGrandTexts(k, t.K, kTblGrandCountedRow, TblQuantityText);
  for (int j = 0; j < kTblGrandWeldColumns; ++j) TblColumnTexts<kR>(dw[j], t.D[j], TblWeldCountText);

  // Earthwork by member group; group 7 over all kinds.
  bool earth = false;
  for (int i = 0; i < kTblEarthItems; ++i) {
    const TTblAmountColumn<kTblEarthGroups> e = TblEarthByGroup(g, i);
    TblColumnTexts<kTblEarthGroups>(e, t.Earth.Earth[i], TblQuantityText);
    TblShareTexts<kTblEarthGroups>(e, t.Earth.EarthPct[i]);
    earth |= AnyValue(e, 0, kTblEarthGroups);
  }

  // Areas and the frame ratios.
  const TTblAmount areas[3] = {d.BuildingArea, d.FloorArea, d.WorkArea};
  for (int a = 0; a < 3; ++a) t.Area[a] = TblQuantityText(areas[a]);
  // For 200 m3 of concrete, 1,000 m2 of formwork and a floor area of 400 m2 the first three ratios
  // are 0.5, 2.5 and 5.
  const TTblAmount ratios[kAllFrameRatios] = {AmountDiv(cs[16], d.FloorArea), AmountDiv(cs[17], d.FloorArea),
                                              AmountDiv(cs[17], cs[16]),      AmountDiv(cs[18], d.FloorArea),
                                              AmountDiv(cs[18], cs[16]),      AmountDiv(cs[19], cs[18])};
  for (int i = 0; i < kAllFrameRatios; ++i) t.Ratio[i] = TblQuantityText(ratios[i]);

  // A share or a ratio is not 0 only where a value is not, so the values decide.
  const bool prints = AnyValue(cs, 0, kLastConcreteSlot) || AnyValue(fs, 0, kR) || AnyValue(k, 0, kTblGrandCountedRow) ||
                      AnyValue(dw[0], 0, kR) || AnyValue(dw[1], 0, kR) || AnyValue(dw[2], 0, kR) ||
                      AnyValue(dw[3], 0, kR) || earth || AnyValue(areas, 0, 2) || AnyValue(ratios, 0, kAllFrameRatios - 1);
  t.Empty = prints ? 0 : 1;
}

void AllTotal_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                    const TAllTotalPageRec& t, int mode, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, 42, 37, TblPens(mode, kThick));
  s.Header(pageNo, 32, 32, 39, t.Title, 32);
  TTblGrandTotalLayout layout;
  layout.CornerText = "名称";
  layout.NameHeading = "　";
  layout.BarHeading = "鉄  筋  総  計";
  layout.ConcreteUnder = " ｺﾝｸﾘｰﾄ";
  layout.EarthCorner = "名称";
  layout.EarthNameHeading = " ";
  layout.BuildingX = 34;
  layout.BuildingY = 23;
  layout.RatioBlock = &kAllFrameRatioBlock;
  layout.RatioX = 34;
  layout.RatioY = 28;
  TblDrawGrandTotalSheet(s, t, layout);
  s.Restore();
}

}  // namespace vorn
