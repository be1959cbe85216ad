/*
 * Loads the level-2 files floor by floor and then sums upwards: level 4 is reset, filled by kind
 * and by floor, and the item totals and most grand totals are added up from the by-kind table. The
 * grand weights in t start from the item quantities instead. Steps read cells that earlier steps
 * filled, so the order of the calls matters.
 */
#include "results/totals/prepare_level4_totals.h"

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/memo_loading.h"
#include "results/totals/level4_sums.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;

// Per item over all kinds, with each bar row's design and loss-inclusive
// weight in t, both from the row's unrounded kilograms.
void SumItems(TLevelTotals& t, const TCalcWorkspace& ws) {
  auto& item = t.Lvl4ItemTotal;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) {
      Add(item.Con[i], t.Lvl4BuiTotal.Con[k][i], kTwo);
      Add(item.Kata[i], t.Lvl4BuiTotal.Kata[k][i], kTwo);
    }
    for (int r = 1; r <= kBarRowCount; ++r) Add(item.ReBarQty[r], t.Lvl4BuiTotal.ReBar[k][r], kTwo);
    for (int w = 1; w <= kWeldCount; ++w) Add(item.Weld[w], t.Lvl4BuiTotal.Weld[k][w], kOne);
  }
  // Needs the loop above finished, since a row's weight comes from its quantity over all kinds.
  for (int r = 1; r <= kBarRowCount; ++r) {
    SetCell(item.ReBarT[r], RebarTonnes(item.ReBarQty, r, r, ws), kTwo);
    SetCell(item.ReBarLossT[r], RebarLossTonnes(item.ReBarQty, r, r, ws), kTwo);
  }
}

void SumGrand(TLevelTotals& t, const TCalcWorkspace& ws) {
  auto& g = t.Lvl4GrandSum;
  const auto& bui = t.Lvl4BuiTotal;
  // Kind 4 still goes to ConLower, kind 5 to ConUpper and kind 14 to neither, while g.Con below
  // takes all 15 kinds; the two parts therefore need not add up to g.Con.
  for (TotalKind k = 0; k <= 13; ++k)
    for (int i = 0; i < kKindCount; ++i) Add(k <= 4 ? g.ConLower : g.ConUpper, bui.Con[k][i], kTwo);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) Add(g.Con, bui.Con[k][i], kTwo);
    for (int i = 0; i < kKindCount; ++i) Add(g.Kata, bui.Kata[k][i], kTwo);
    for (int r = 1; r <= kBarRowCount; ++r) Add(g.ReBarKg, bui.ReBar[k][r], kTwo);
    for (int w = 1; w <= kWeldCount; ++w) Add(g.Weld, bui.Weld[k][w], kOne);
  }
  SetCell(g.ReBarT, RebarTonnes(t.Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, ws), kTwo);
  SetCell(g.ReBarLossT, RebarLossTonnes(t.Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, ws), kTwo);
}

}  // namespace

void PrepareLevel4Totals() {
  TCalcWorkspace& ws = CalcWork();
  TLevelTotals& t = LevelTotals();
  const int floors = TotalFloorCount();
  try {
    LoadLossRates();
    for (int f = 1; f <= floors; ++f)
      for (TotalKind k = 0; k < kTotalKindCount; ++k) LoadLevel2Files(k, f);
  } catch (...) {
    // No page goes on with half the totals.
    ResetAllTotals();
    throw;
  }
  ResetLevel4(t, floors, false);
  SumByKind(t, floors, false);
  SumByFloor(t, floors, ws);
  SumItems(t, ws);
  SumGrand(t, ws);
  SumKindFloor(t, floors);
  // Set only once the sums are done. After a failed load ResetAllTotals has left the order at
  // Calculation, so a reader that requires Report is refused.
  t.Order = TTotalsOrder::Report;
}

}  // namespace vorn
