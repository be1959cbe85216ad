#pragma once
// The totals of print pattern 2: the level-3 tables reloaded from every
// report kind's and floor's level-2 file (LoadLevel2Files) and every level-4
// table summed from them, all in report order. Concrete, formwork, rebar and
// pressure welds only; the earthwork cells are left as they are.
//
// Against the calculation's own aggregation (Lvl_TotalAll): the weights in t
// have two decimals, Lvl4GrandSum.ReBarKg holds the rebar quantity total in
// the output unit (no unit weights), ReBarT the design and ReBarLossT the
// loss-inclusive weight total; ReBarNetKg, ReBarLossKg and the per-row kg
// columns of Lvl4ItemTotal keep what they held.

namespace vorn {

// Reads IsLossRate, IsKgOutput and LossRateNew.vrn (LossRates := the file's
// rates, or 0 when IsLossRate is off or the file is missing). Afterwards
// Lvl2List1 holds report kind 14 of the top floor. A damaged level-2 file
// throws (platform::fs::RecordFileError naming it) with every table reset.
void PrepareLevel4Totals();

}  // namespace vorn
