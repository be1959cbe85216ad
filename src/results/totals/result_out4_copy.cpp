/*
 * Copies the level-4 totals into the calculation's output record and offers the calculation a
 * totals step that rebuilds the tables first. The record counts bar rows and welds from 0 where
 * the tables count from 1, so those copies shift the index by one.
 */
#include "results/totals/result_out4_copy.h"

#include "calc/core/calc_drivers.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"

namespace vorn {

void CopyTotalsToResultOut4(TResultOut4Rec& out) {
  const TLevelTotals& t = LevelTotals();
  // Checked before the first cell is copied: with the tables in report order the kind rows would
  // land under the wrong kinds, so this throws and leaves the record untouched.
  t.RequireOrder(TTotalsOrder::Calculation);
  const auto& bui = t.Lvl4BuiTotal;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) {
      out.BuiCon[k][i] = bui.Con[k][i];
      out.BuiKata[k][i] = bui.Kata[k][i];
    }
    for (int r = 1; r <= kBarRowCount; ++r) out.BuiReBar[k][r - 1] = bui.ReBar[k][r];
    for (int w = 1; w <= kWeldCount; ++w) out.BuiWeld[k][w - 1] = bui.Weld[k][w];
  }
  // Earthwork is indexed by item first and kind second, and its items count from 0 on both sides,
  // so nothing shifts here.
  for (int e = 0; e < kEarthCount; ++e) {
    for (TotalKind k = 0; k < kTotalKindCount; ++k) out.BuiEarth[e][k] = bui.Earth[e][k];
    out.GrandEarth[e] = t.Lvl4GrandSum.Earth[e];
  }
  const auto& item = t.Lvl4ItemTotal;
  for (int i = 0; i < kKindCount; ++i) {
    out.ItemCon[i] = item.Con[i];
    out.ItemKata[i] = item.Kata[i];
  }
  for (int r = 1; r <= kBarRowCount; ++r) {
    out.ItemReBarQty[r - 1] = item.ReBarQty[r];
    out.ItemReBarKg[r - 1] = item.ReBarKg[r];
    out.ItemReBarT[r - 1] = item.ReBarT[r];
    out.ItemReBarLossT[r - 1] = item.ReBarLossT[r];
    out.ItemReBarLossKg[r - 1] = item.ReBarLossKg[r];
  }
  for (int w = 1; w <= kWeldCount; ++w) out.ItemWeld[w - 1] = item.Weld[w];
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    out.KindCon[k] = t.Lvl4KindSum.Con[k];
    out.KindKata[k] = t.Lvl4KindSum.Kata[k];
    out.KindReBar[k] = t.Lvl4KindSum.ReBar[k];
    out.KindWeld[k] = t.Lvl4KindSum.Weld[k];
  }
  const auto& g = t.Lvl4GrandSum;
  out.GrandCon = g.Con;
  out.GrandKata = g.Kata;
  out.GrandReBarKg = g.ReBarKg;
  out.GrandReBarNetKg = g.ReBarNetKg;
  out.GrandReBarT = g.ReBarT;
  out.GrandReBarLossT = g.ReBarLossT;
  out.GrandReBarLossKg = g.ReBarLossKg;
  out.GrandWeld = g.Weld;
}

void Lvl_TotalAllInto(TResultOut4Rec& out) {
  // Must come first: it leaves the tables in calculation order, which the copy requires. If it
  // throws, the record is not written.
  Lvl_TotalAll();
  CopyTotalsToResultOut4(out);
}

void InstallResultsTotals() {
  // A totals step that is already installed stays in place, so calling this again changes nothing.
  if (!CalcDrivers().TotalAll) InstallCalcTotals(Lvl_TotalAllInto);
}

}  // namespace vorn
