#pragma once
// The weight of reinforcement, in kilograms and tonnes, from a rebar quantity
// table (one cell per bar row 1..100, in the run's output unit): a quantity
// in kg weighs itself, one in metres its bar row's unit weight a metre, and
// the loss-inclusive weight adds each row's loss rate to that weight.
//
// Every tonnes figure of the reports and CSV files comes from here: the
// kilograms of its bar rows, unrounded, divided by 1000 and then rounded
// once where it is written. So no tonnes come from tonnes already rounded (a
// loss rate applied to a rounded weight, a total of rounded rows), and the
// two print patterns, the combined print and the CSV files show the same
// tonnes beside the same kilograms.

#include "calc/core/calc_workspace.h"
#include "results/totals/level_totals.h"

namespace vorn {

using TBarQuantities = TTotalCell[kBarRowCount + 1];

// What turns quantities into weights: the output unit, and per bar row (at
// its index) the unit weight in kg a metre and the loss rate in percent.
struct TRebarUnit {
  bool KgOutput = false;
  const float* UnitWeights = nullptr;
  const float* LossRates = nullptr;
};

// The run's: the workspace's IsKgOutput and LossRates, the program's BarWeights.
TRebarUnit RebarUnitOf(const TCalcWorkspace& ws);

// Weight of bar rows first..last (clamped to 1..100) of `quantities`.
long double RebarKg(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit);
long double RebarLossKg(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit);

// The same in tonnes, unrounded.
long double RebarTonnes(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit);
long double RebarLossTonnes(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit);

// With the run's unit.
inline long double RebarKg(const TBarQuantities& q, int first, int last, const TCalcWorkspace& ws) {
  return RebarKg(q, first, last, RebarUnitOf(ws));
}
inline long double RebarLossKg(const TBarQuantities& q, int first, int last, const TCalcWorkspace& ws) {
  return RebarLossKg(q, first, last, RebarUnitOf(ws));
}
inline long double RebarTonnes(const TBarQuantities& q, int first, int last, const TCalcWorkspace& ws) {
  return RebarTonnes(q, first, last, RebarUnitOf(ws));
}
inline long double RebarLossTonnes(const TBarQuantities& q, int first, int last, const TCalcWorkspace& ws) {
  return RebarLossTonnes(q, first, last, RebarUnitOf(ws));
}

}  // namespace vorn
