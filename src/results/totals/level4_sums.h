#pragma once
// The summing steps both aggregations share, over the level-3 tables of
// floors 1..floors in whichever kind order filled them.

#include "results/totals/level_totals.h"

namespace vorn {

// The floors the totals cover (FloorCount); more than the tables hold
// throws TCalcError.
int TotalFloorCount();

// Puts the level-4 tables, and the level-3 sums per kind and floor, of
// floors 1..floors at rest. Without `earthworkAndKg` the earthwork and extra
// sub-base cells and the kg columns (Lvl4ItemTotal.ReBarKg and ReBarLossKg,
// Lvl4GrandSum.ReBarNetKg and ReBarLossKg) keep what they hold, as the
// pattern-2 totals leave them.
void ResetLevel4(TLevelTotals& t, int floors, bool earthworkAndKg);
// to := to + from, both cells.
void Add(TTotalCell& to, const TTotalCell& from, TCellFormat format);

// Per kind over all floors: Lvl4BuiTotal, Lvl4KindSum and Lvl4FloorSum of
// concrete, formwork, rebar and welds; with `earthwork` also the earthwork
// and extra sub-base items into Lvl4BuiTotal and Lvl4KaiTotal.
void SumByKind(TLevelTotals& t, int floors, bool earthwork);

// Per floor over all kinds into Lvl4KaiTotal, with each bar row's weight in
// t (two decimals) from its kilograms (rebar_weights.h).
void SumByFloor(TLevelTotals& t, int floors, const TCalcWorkspace& ws);

// Lvl3KindFloorSum of every kind and floor: the sums over its items.
void SumKindFloor(TLevelTotals& t, int floors);

}  // namespace vorn
