/*
 * Condenses the level-4 page data into the cells of the grand-total sheet. Prt410_Format gathers
 * the amounts into columns first and turns them into texts afterwards; sums it keeps on the way
 * feed the frame ratios at the end, so the blocks depend on their order. Bars and welds without a
 * column of their own are folded into a last one. Along the way it notes whether a member row
 * holds a value, which decides Empty. The headings, the earthwork grouping and the row shares are
 * separate functions.
 */
#include "results/tables/level4_grand_total_values.h"

#include <vector>

#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {

constexpr int kR = kLvl34Rows;
constexpr int kOwnBars = kTblGrandOwnBars;
constexpr int kOwnWelds = kTblGrandOwnWelds;
constexpr int kUnitWeightRow = kTblGrandUnitWeightRow, kNetRow = kTblGrandNetRow, kLossRateRow = kTblGrandLossRateRow,
              kInclusiveRow = kTblGrandInclusiveRow, kCountedRow = kTblGrandCountedRow;
const TTblAmount kThousand = TTblAmount::FromRaw(1000 * TTblAmount::kScale);

using TSlots = TTblGrandAmounts;

// The loss-inclusive weight, evaluated at once and rounded once.
TTblAmount LossInclusive(TTblAmount net, TTblAmount lossRate) {
  // Net 2000 at loss 3 gives 2000 x 1.03 = 2060. The factor is not cut to the fixed point before
  // the multiplication, unlike the bar rows page's, so the two pages may differ in the last digit.
  return TTblAmount::FromDouble(net.ToDouble() * (1 + lossRate.ToDouble() / 100));
}

}  // namespace

void TblGrandHeads(const TLvl4PageData& d, TTblGrandTotalCells& t) {
  t.UnitCode = d.UnitClass;
  t.Title = d.Title;
  for (int r = 0; r < kR; ++r) t.RowLabel[r] = d.RowLabels[r];
  for (int j = 0; j < kOwnBars; ++j) t.BarName[j] = d.BarNames[j];
  t.BarName[kOwnBars] = "その他";
  for (int j = 0; j < kOwnWelds; ++j) t.WeldName[j] = d.WeldNames[kTblGrandFirstOwnWeld + j];
  t.WeldName[kOwnWelds] = "その他";
}

TTblAmountColumn<kTblEarthGroups> TblEarthByGroup(const TLvl4PageData& d, int item) {
  TTblAmountColumn<kTblEarthGroups> e{};
  for (int g = 0; g < kTblEarthGroups; ++g)
    for (int r : kTblEarthGroupKinds[g]) e[g] += d.Earth[item][r];
  // The total takes all rows rather than the groups, so a row that belongs to no group would still
  // count.
  for (int r = 0; r < kR; ++r) e[kTblEarthGroups] += d.Earth[item][r];
  return e;
}

bool TblGrandRowTexts(const TTblGrandAmounts& cs, const TTblGrandAmounts& fs, const TTblGrandAmounts& k,
                      TTblGrandTotalCells& t) {
  const TTblAmountColumn<kR> concrete = TblGrandRows(cs), formwork = TblGrandRows(fs), weight = TblGrandRows(k);
  // The |= form runs every call; a short-circuit || would leave later texts unwritten.
  bool any = TblShareTexts<kR>(concrete, t.CP);
  any |= TblColumnTexts<kR>(formwork, t.FS, TblQuantityText);
  any |= TblShareTexts<kR>(formwork, t.FP);
  any |= TblShareTexts<kR>(weight, t.KP);
  TTblAmountColumn<kR> rf{}, rb{};
  for (int r = 0; r <= kR; ++r) {
    rf[r] = AmountDiv(fs[r], cs[r]);
    rb[r] = AmountDiv(k[r], cs[r]);
  }
  TblColumnTexts<kR>(rf, t.RF, TblQuantityText);
  TblColumnTexts<kR>(rb, t.RB, TblQuantityText);
  return any;
}

void Prt410_Format(const TLvl4PageData& d, TPrt410TextRec& t) {
  t = TPrt410TextRec{};
  const bool kg = d.UnitClass == "1";
  TblGrandHeads(d, t);
  t.OrderFlag = d.OrderFlag;
  bool prints = false;

  // Concrete and formwork sums; rows and the total row alike.
  TSlots cs{}, fs{};
  for (int r = 0; r <= kR; ++r)
    for (int k = 0; k < kTblItems; ++k) {
      cs[r] += TblConcrete(d, k, r);
      fs[r] += TblFormwork(d, k, r);
    }

  // Bars: rows 0-14 as quantities; the total row in the output unit; the summary rows per slot.
  std::array<TSlots, kTblGrandBarColumns> q{};
  TSlots k{};
  for (int r = 0; r < kR; ++r) {
    for (int n = 0; n < kTblBarRows; ++n) {
      q[TblGrandBarColumn(n)][r] += d.Bar[n][r];
      // Each bar is weighed with its own unit weight before summing, because the last bar column
      // mixes bars of different weight.
      k[r] += kg ? d.Bar[n][r] : AmountMul(d.Bar[n][r], d.UnitWeights[n]);
    }
  }
  TTblAmount inclusiveSum;
  for (int n = 0; n < kTblBarRows; ++n) {
    const int j = TblGrandBarColumn(n);
    const TTblAmount total = kg ? d.Totals[kTotalBarKg + n] : d.Totals[kTotalBar + n];
    const TTblAmount net = kg ? total : AmountMul(total, d.UnitWeights[n]);
    const TTblAmount inclusive = LossInclusive(net, d.LossRatios[n]);
    const TTblAmount counted = AmountDiv(inclusive, kThousand);
    q[j][kTblGrandTotalRow] += total;
    q[j][kNetRow] += net;
    q[j][kInclusiveRow] += inclusive;
    q[j][kCountedRow] += counted;
    // The weight column's total row is the net weight in either unit class, since the quantity
    // total may be a length.
    k[kTblGrandTotalRow] += net;
    k[kNetRow] += net;
    k[kInclusiveRow] += inclusive;
    // These tonnes are sums of separately divided bars; weightTonnes further down divides
    // inclusiveSum once, so the two may differ in the last digit.
    k[kCountedRow] += counted;
    inclusiveSum += inclusive;
  }
  for (int j = 0; j < kTblGrandBarColumns; ++j) {
    TblGrandTexts(q[j], t.Q[j], kCountedRow, TblQuantityText);
    // Set after the column's texts, which could otherwise overwrite them. The last column mixes
    // bars and has no single unit weight or loss rate.
    t.Q[j][kUnitWeightRow] = j < kOwnBars ? TblMoney(kTblSpecUnitWeight, d.UnitWeights[j]) : "";
    t.Q[j][kLossRateRow] = j < kOwnBars ? TblMoney(kTblSpecLossRate, d.LossRatios[j]) : "";
    prints |= TblAnyMemberValue(q[j], kR);
  }
  TblGrandTexts(k, t.K, kCountedRow, TblQuantityText);
  t.K[kUnitWeightRow] = t.K[kLossRateRow] = "";
  prints |= TblAnyMemberValue(k, kR);

  // Welds: slots 4 to 6 and the rest.
  std::array<TTblAmountColumn<kR>, kTblGrandWeldColumns> dw{};
  TTblAmount weldCount;
  for (int r = 0; r <= kR; ++r)
    for (int n = 0; n < kTblWelds; ++n) {
      dw[TblGrandWeldColumn(n)][r] += TblWeld(d, n, r);
      // The total row over all weld kinds, kept for the welds per tonne.
      if (r == kR) weldCount += TblWeld(d, n, r);
    }
  for (int j = 0; j < kTblGrandWeldColumns; ++j) prints |= TblColumnTexts<kR>(dw[j], t.D[j], TblWeldCountText);

  // Shares and ratios of rows 0 to 15.
  prints |= TblGrandRowTexts(cs, fs, k, t);

  // The concrete column's summary rows.
  const TTblAmount concreteTotal = cs[kTblGrandTotalRow], formworkTotal = fs[kTblGrandTotalRow];
  const TTblAmount weightTonnes = AmountDiv(inclusiveSum, kThousand);
  // The concrete column's rows below the total are free, so they carry four other totals:
  // concrete, formwork, rebar tonnes and welds.
  cs[16] = concreteTotal;
  cs[17] = formworkTotal;
  cs[18] = weightTonnes;
  cs[19] = weldCount;
  TblGrandTexts(cs, t.CS, 19, TblQuantityText);
  prints |= TblAnyMemberValue(cs, kR);

  // Earthwork by member family: groups 0-6, 7 the sum of the rows, 8 its ratio to the building area.
  bool earth = false;
  std::array<TTblAmount, kTblEarthGroups + 1> groupSums{};
  for (int i = 0; i < kTblEarthItems; ++i) {
    const TTblAmountColumn<kTblEarthGroups> e = TblEarthByGroup(d, i);
    for (int g = 0; g <= kTblEarthGroups; ++g) groupSums[g] += e[g];
    earth |= TblColumnTexts<kTblEarthGroups>(e, t.Earth.Earth[i], TblQuantityText);
    earth |= TblShareTexts<kTblEarthGroups>(e, t.Earth.EarthPct[i]);
    const TTblAmount ratio = AmountDiv(e[kTblEarthGroups], d.BuildingArea);
    t.EarthRatio[i] = TblQuantityText(ratio);
    earth |= ratio.Raw != 0 || e[kTblEarthGroups].Raw != 0;
  }
  // The families' sums over the items and their shares of the sum over all groups.
  TTblAmount allGroups;
  // Row 7 already is the sum of the rows, so it stays out; adding it would count the amounts
  // twice.
  for (int g = 0; g < kTblEarthGroups; ++g) allGroups += groupSums[g];
  for (int g = 0; g <= kTblEarthGroups; ++g) earth |= groupSums[g].Raw != 0 || TblShare(groupSums[g], allGroups).Raw != 0;
  // With floors as rows the groups mean nothing and the table is not drawn, so earthwork must not
  // keep an otherwise empty page alive.
  if (d.OrderFlag == 0) prints |= earth;

  // Areas and frame ratios.
  const TTblAmount areas[3] = {d.BuildingArea, d.FloorArea, d.WorkArea};
  for (int a = 0; a < 3; ++a) t.Area[a] = TblQuantityText(areas[a]);
  // Concrete 500 on a floor area of 1000 gives 0.5; 50 t of rebar in that concrete gives 0.1.
  // kFrameRatios labels them in this order.
  const TTblAmount ratios[kTblFrameRatios] = {
      AmountDiv(concreteTotal, d.FloorArea), AmountDiv(concreteTotal, d.WorkArea),
      AmountDiv(formworkTotal, d.FloorArea), AmountDiv(formworkTotal, d.WorkArea),
      AmountDiv(formworkTotal, concreteTotal), AmountDiv(weightTonnes, d.FloorArea),
      AmountDiv(weightTonnes, d.WorkArea),   AmountDiv(weightTonnes, concreteTotal),
      AmountDiv(weldCount, weightTonnes)};
  for (int i = 0; i < kTblFrameRatios; ++i) t.Ratio[i] = TblQuantityText(ratios[i]);
  t.Empty = prints ? 0 : 1;
}

}  // namespace vorn
