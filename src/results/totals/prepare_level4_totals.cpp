#include "results/totals/prepare_level4_totals.h"

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/memo_loading.h"
#include "results/totals/level4_sums.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;

// Per item over all kinds, with each bar row's design and loss-inclusive
// weight in t; the loss-inclusive weight is taken from the design weight's text.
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
  for (int r = 1; r <= kBarRowCount; ++r) {
    const long double q = CellValue(item.ReBarQty[r]);
    SetCell(item.ReBarT[r], ws.IsKgOutput ? q / 1000 : q * BarWeights[r] / 1000, kTwo);
    SetCell(item.ReBarLossT[r], (100 + static_cast<long double>(ws.LossRates[r])) / 100 * CellValue(item.ReBarT[r]),
            kTwo);
  }
}

void SumGrand(TLevelTotals& t) {
  auto& g = t.Lvl4GrandSum;
  const auto& bui = t.Lvl4BuiTotal;
  for (TotalKind k = 0; k <= 13; ++k)
    for (int i = 0; i < kKindCount; ++i) Add(k <= 4 ? g.ConLower : g.ConUpper, bui.Con[k][i], kTwo);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) Add(g.Con, bui.Con[k][i], kTwo);
    for (int i = 0; i < kKindCount; ++i) Add(g.Kata, bui.Kata[k][i], kTwo);
    for (int r = 1; r <= kBarRowCount; ++r) Add(g.ReBarKg, bui.ReBar[k][r], kTwo);
    for (int w = 1; w <= kWeldCount; ++w) Add(g.Weld, bui.Weld[k][w], kOne);
  }
  for (int r = 1; r <= kBarRowCount; ++r) {
    Add(g.ReBarT, t.Lvl4ItemTotal.ReBarT[r], kTwo);
    Add(g.ReBarLossT, t.Lvl4ItemTotal.ReBarLossT[r], kTwo);
  }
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
  SumByFloor(t, floors, ws.IsKgOutput != 0);
  SumItems(t, ws);
  SumGrand(t);
  SumKindFloor(t, floors);
  t.Order = TTotalsOrder::Report;
}

}  // namespace vorn
