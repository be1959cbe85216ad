/*
 * Rolls the level-3 cells, held per kind, floor and item, up into level-4 sums. Each summing step
 * adds onto what its targets hold, so ResetLevel4 must run once before them, with the same floor
 * count; running a step twice doubles its sums. SumByKind also fills the per-floor sums and the
 * earthwork per floor, while SumByFloor fills the remaining per-floor items and their tonnes.
 * Kinds count from 0 and floors, bar rows and welds from 1.
 */
#include "results/totals/level4_sums.h"

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;

}  // namespace

// A negative count becomes 0, which makes the floor loops run zero times. Too large a count is
// refused here because the loops that follow index the tables by floor without a check.
int TotalFloorCount() {
  if (FloorCount > kTotalFloors) throw TCalcError("物件の階数が集計できる上限の100階を超えています。");
  return FloorCount < 0 ? 0 : FloorCount;
}

// Cells of floors above `floors` are not touched, so after the floor count shrinks they still hold
// older values.
void ResetLevel4(TLevelTotals& t, int floors, bool earthworkAndKg) {
  for (TotalKind k = 0; k < kTotalKindCount; ++k)
    for (int f = 1; f <= floors; ++f) {
      // These are level-3 sums, reset here because SumKindFloor adds to them just as the other
      // steps add to level 4.
      ResetCell(t.Lvl3KindFloorSum.Con[k][f], kTwo);
      ResetCell(t.Lvl3KindFloorSum.Kata[k][f], kTwo);
      ResetCell(t.Lvl3KindFloorSum.ReBar[k][f], kTwo);
      ResetCell(t.Lvl3KindFloorSum.Weld[k][f], kOne);
    }
  auto& bui = t.Lvl4BuiTotal;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) {
      ResetCell(bui.Con[k][i], kTwo);
      ResetCell(bui.Kata[k][i], kTwo);
    }
    for (int r = 1; r <= kBarRowCount; ++r) ResetCell(bui.ReBar[k][r], kTwo);
    for (int w = 1; w <= kWeldCount; ++w) ResetCell(bui.Weld[k][w], kOne);
    if (earthworkAndKg) {
      // Earthwork and extra cells have the item as first index and the kind or floor second, the
      // reverse of the other tables.
      for (int e = 0; e < kEarthCount; ++e) ResetCell(bui.Earth[e][k], kTwo);
      for (int x = kExtraFirst; x <= kExtraLast; ++x) ResetCell(bui.Extra[x][k], kTwo);
    }
    ResetCell(t.Lvl4KindSum.Con[k], kTwo);
    ResetCell(t.Lvl4KindSum.Kata[k], kTwo);
    ResetCell(t.Lvl4KindSum.ReBar[k], kTwo);
    ResetCell(t.Lvl4KindSum.Weld[k], kOne);
  }
  auto& kai = t.Lvl4KaiTotal;
  for (int f = 1; f <= floors; ++f) {
    for (int i = 0; i < kKindCount; ++i) {
      ResetCell(kai.Con[f][i], kTwo);
      ResetCell(kai.Kata[f][i], kTwo);
    }
    for (int r = 1; r <= kBarRowCount; ++r) {
      ResetCell(kai.ReBar[f][r], kTwo);
      ResetCell(kai.ReBarT[f][r], kTwo);
    }
    for (int w = 1; w <= kWeldCount; ++w) ResetCell(kai.Weld[f][w], kOne);
    if (earthworkAndKg) {
      for (int e = 0; e < kEarthCount; ++e) ResetCell(kai.Earth[e][f], kTwo);
      for (int x = kExtraFirst; x <= kExtraLast; ++x) ResetCell(kai.Extra[x][f], kTwo);
    }
    ResetCell(t.Lvl4FloorSum.Con[f], kTwo);
    ResetCell(t.Lvl4FloorSum.Kata[f], kTwo);
    ResetCell(t.Lvl4FloorSum.ReBar[f], kTwo);
    ResetCell(t.Lvl4FloorSum.Weld[f], kOne);
  }
  auto& item = t.Lvl4ItemTotal;
  for (int i = 0; i < kKindCount; ++i) {
    ResetCell(item.Con[i], kTwo);
    ResetCell(item.Kata[i], kTwo);
  }
  for (int r = 1; r <= kBarRowCount; ++r) {
    ResetCell(item.ReBarQty[r], kTwo);
    ResetCell(item.ReBarT[r], kTwo);
    ResetCell(item.ReBarLossT[r], kTwo);
    if (earthworkAndKg) {
      ResetCell(item.ReBarKg[r], kTwo);
      ResetCell(item.ReBarLossKg[r], kTwo);
    }
  }
  for (int w = 1; w <= kWeldCount; ++w) ResetCell(item.Weld[w], kOne);
  auto& g = t.Lvl4GrandSum;
  for (TTotalCell* c : {&g.Con, &g.Kata, &g.ReBarKg, &g.ReBarT, &g.ReBarLossT, &g.ConLower, &g.ConUpper})
    ResetCell(*c, kTwo);
  ResetCell(g.Weld, kOne);
  // What follows belongs to the earthwork and kg part alone; a grand total needed in both modes
  // has to be reset above this line.
  if (!earthworkAndKg) return;
  ResetCell(g.ReBarNetKg, kTwo);
  ResetCell(g.ReBarLossKg, kTwo);
  for (int x = kExtraFirst; x <= kExtraLast; ++x) ResetCell(g.Extra[x], kTwo);
  for (int e = 0; e < kEarthCount; ++e) ResetCell(g.Earth[e], kTwo);
}

// Takes the text of `from`, so a sum is built from amounts as the cells already hold them, not
// from more exact values behind them.
void Add(TTotalCell& to, const TTotalCell& from, TCellFormat format) { AddCellText(to, from.view(), format); }

// One pass over the level-3 cells feeds three targets each: the item per kind, the sum per kind
// and the sum per floor. For kind 2, floor 3 and item 1 the concrete goes to bui.Con[2][1],
// Lvl4KindSum.Con[2] and Lvl4FloorSum.Con[3].
void SumByKind(TLevelTotals& t, int floors, bool earthwork) {
  auto& bui = t.Lvl4BuiTotal;
  for (TotalKind k = 0; k < kTotalKindCount; ++k)
    for (int f = 1; f <= floors; ++f) {
      for (int i = 0; i < kKindCount; ++i) {
        const TTotalCell& c = t.Lvl3ConTotal()[k][f][i];
        Add(bui.Con[k][i], c, kTwo);
        Add(t.Lvl4KindSum.Con[k], c, kTwo);
        Add(t.Lvl4FloorSum.Con[f], c, kTwo);
      }
      for (int i = 0; i < kKindCount; ++i) {
        const TTotalCell& c = t.Lvl3KataTotal()[k][f][i];
        Add(bui.Kata[k][i], c, kTwo);
        Add(t.Lvl4KindSum.Kata[k], c, kTwo);
        Add(t.Lvl4FloorSum.Kata[f], c, kTwo);
      }
      for (int r = 1; r <= kBarRowCount; ++r) {
        const TTotalCell& c = t.Lvl3ReBarTotal()[k][f][r];
        Add(bui.ReBar[k][r], c, kTwo);
        Add(t.Lvl4KindSum.ReBar[k], c, kTwo);
        Add(t.Lvl4FloorSum.ReBar[f], c, kTwo);
      }
      for (int w = 1; w <= kWeldCount; ++w) {
        const TTotalCell& c = t.Lvl3WeldTotal()[k][f][w];
        Add(bui.Weld[k][w], c, kOne);
        Add(t.Lvl4KindSum.Weld[k], c, kOne);
        Add(t.Lvl4FloorSum.Weld[f], c, kOne);
      }
      if (!earthwork) continue;
      for (int x = kExtraFirst; x <= kExtraLast; ++x) {
        Add(bui.Extra[x][k], t.Lvl3ExtraTotal()[x][k][f], kTwo);
        // The per-floor cells of Lvl4KaiTotal are filled here because SumByFloor leaves extra and
        // earthwork items out; adding them there too would count them twice.
        Add(t.Lvl4KaiTotal.Extra[x][f], t.Lvl3ExtraTotal()[x][k][f], kTwo);
      }
      for (int e = 0; e < kEarthCount; ++e) {
        Add(bui.Earth[e][k], t.Lvl3EarthTotal()[e][k][f], kTwo);
        Add(t.Lvl4KaiTotal.Earth[e][f], t.Lvl3EarthTotal()[e][k][f], kTwo);
      }
    }
}

void SumByFloor(TLevelTotals& t, int floors, const TCalcWorkspace& ws) {
  auto& kai = t.Lvl4KaiTotal;
  for (int f = 1; f <= floors; ++f) {
    for (TotalKind k = 0; k < kTotalKindCount; ++k) {
      for (int i = 0; i < kKindCount; ++i) Add(kai.Con[f][i], t.Lvl3ConTotal()[k][f][i], kTwo);
      for (int i = 0; i < kKindCount; ++i) Add(kai.Kata[f][i], t.Lvl3KataTotal()[k][f][i], kTwo);
      for (int r = 1; r <= kBarRowCount; ++r) Add(kai.ReBar[f][r], t.Lvl3ReBarTotal()[k][f][r], kTwo);
      for (int w = 1; w <= kWeldCount; ++w) Add(kai.Weld[f][w], t.Lvl3WeldTotal()[k][f][w], kOne);
    }
    // Runs after the loop over the kinds, since it needs the finished quantity of the floor. First
    // and last row are both r, which gives the weight of a single bar row; SetCell replaces the
    // old value, so this part may be repeated.
    for (int r = 1; r <= kBarRowCount; ++r) SetCell(kai.ReBarT[f][r], RebarTonnes(kai.ReBar[f], r, r, ws), kTwo);
  }
}

// Collapses the items and keeps kind and floor apart, reading only level 3, so it does not depend
// on SumByKind or SumByFloor having run.
void SumKindFloor(TLevelTotals& t, int floors) {
  auto& s = t.Lvl3KindFloorSum;
  for (int f = 1; f <= floors; ++f)
    for (TotalKind k = 0; k < kTotalKindCount; ++k) {
      for (int i = 0; i < kKindCount; ++i) Add(s.Con[k][f], t.Lvl3ConTotal()[k][f][i], kTwo);
      for (int i = 0; i < kKindCount; ++i) Add(s.Kata[k][f], t.Lvl3KataTotal()[k][f][i], kTwo);
      for (int r = 1; r <= kBarRowCount; ++r) Add(s.ReBar[k][f], t.Lvl3ReBarTotal()[k][f][r], kTwo);
      for (int w = 1; w <= kWeldCount; ++w) Add(s.Weld[k][f], t.Lvl3WeldTotal()[k][f][w], kOne);
    }
}

}  // namespace vorn
