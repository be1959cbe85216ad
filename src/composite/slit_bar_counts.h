#pragma once
// Bar counts of a slit specification row at one slit, as the wall
// calculation takes them: counts as entered, or a count worked out from the
// pitch over the slit length.

#include <cstdint>

#include "lists/list_bar_row.h"

namespace vorn {

struct SlitBarCount {
  std::int32_t First = 0;   // bars of the row's first size
  std::int32_t Second = 0;  // bars of its second size
};

// Counts of `row` at a slit of `length` metres. In pitch mode the count is
// Honsu_ByPitch, one less when `noExtraBar` is set, shared out over two sizes
// (the second size takes half, rounded down). Two equal sizes are merged
// into the first.
SlitBarCount SlitRowCount(const TLstBarRow& row, float length, bool noExtraBar);

// The dowels (差し筋) of SlitShiyo record `index` (0 ... 7) at a slit of
// `length` metres: its SashiOption byte drops the extra bar, and a
// double-bar record with DowelLayers 1 doubles the counts.
SlitBarCount SlitDowelCount(int index, float length);

}  // namespace vorn
