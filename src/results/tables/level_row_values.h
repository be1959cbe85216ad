#pragma once
// The amounts of one row of a level page-data record, where row R (one past
// the member rows) is the record's total row: the table pages treat the
// total row like any other row of their tables.

#include "results/tables/level_page_data.h"

namespace vorn {

template <int R>
TTblAmount TblConcrete(const TLvlQuantities<R>& d, int k, int r) {
  return r < R ? d.Concrete[k][r] : d.Totals[kTotalConcrete + k];
}
template <int R>
TTblAmount TblFormwork(const TLvlQuantities<R>& d, int k, int r) {
  return r < R ? d.Formwork[k][r] : d.Totals[kTotalFormwork + k];
}
template <int R>
TTblAmount TblEarth(const TLvlQuantities<R>& d, int i, int r) {
  return r < R ? d.Earth[i][r] : d.Totals[kTotalEarth + i];
}
// Bar slot n (0-based) of the row: 鉄筋nn.
template <int R>
TTblAmount TblBar(const TLvlQuantities<R>& d, int n, int r) {
  return r < R ? d.Bar[n][r] : d.Totals[kTotalBar + n];
}
// Weld slot n (0-based) of the row: 圧接nn; slots 57 to 59 are always 0.
template <int R>
TTblAmount TblWeld(const TLvlQuantities<R>& d, int n, int r) {
  if (r < R) return d.Weld[n][r];
  return n < kTblWeldsUsed ? d.Totals[kTotalWeld + n] : TTblAmount{};
}

// The sum over bar slots from..to (0-based, inclusive) of the row's 鉄筋nn x
// 単位重量nn, each product rounded to a ten-thousandth before it is added.
template <int R>
TTblAmount TblBarWeight(const TLvlQuantities<R>& d, int r, int from = 0, int to = kTblBarRows - 1) {
  TTblAmount sum;
  for (int n = from; n <= to; ++n) sum += AmountMul(TblBar(d, n, r), d.UnitWeights[n]);
  return sum;
}

}  // namespace vorn
