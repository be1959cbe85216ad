/*
 * Turns quantity cells into weights in layers: a row's kilograms, their sum over a range of rows
 * with the loss applied row by row, and tonnes as that sum divided by 1000.
 */
#include "results/totals/rebar_weights.h"

#include <algorithm>

#include "app/program_tables.h"

namespace vorn {

namespace {

long double RowKg(const TBarQuantities& quantities, int r, const TRebarUnit& unit) {
  const long double q = CellValue(quantities[r]);
  return unit.KgOutput ? q : q * unit.UnitWeights[r];
}

template <class Weight>
long double SumRows(int first, int last, Weight weight) {
  long double sum = 0;
  // Slot 0 is never weighed, and a range that is empty after clamping gives 0.
  for (int r = std::max(first, 1); r <= std::min(last, kBarRowCount); ++r) sum += weight(r);
  return sum;
}

}  // namespace

TRebarUnit RebarUnitOf(const TCalcWorkspace& ws) { return TRebarUnit{ws.IsKgOutput != 0, BarWeights, ws.LossRates}; }

long double RebarKg(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit) {
  return SumRows(first, last, [&](int r) { return RowKg(quantities, r, unit); });
}

long double RebarLossKg(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit) {
  return SumRows(first, last, [&](int r) {
    // The rate is a surcharge per row: 100 m at 2 kg a metre weigh 200 kg, and a rate of 3 makes
    // that 200 * 103 / 100 = 206 kg.
    return RowKg(quantities, r, unit) * (100 + static_cast<long double>(unit.LossRates[r])) / 100;
  });
}

long double RebarTonnes(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit) {
  return RebarKg(quantities, first, last, unit) / 1000;
}

long double RebarLossTonnes(const TBarQuantities& quantities, int first, int last, const TRebarUnit& unit) {
  return RebarLossKg(quantities, first, last, unit) / 1000;
}

}  // namespace vorn
