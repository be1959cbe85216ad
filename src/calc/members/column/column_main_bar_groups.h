#pragma once
// The main bars of the column in hand divided by where they continue: per
// row (Ａ, Ｂ) the bars running through from below to above, the single bars
// of this floor only, the bars ending here and the bars starting here, with
// the size each continuing bar joins below; and at the top of a column
// stack the bars that get an end hook.

#include <cstdint>

#include "lists/list_bar_row.h"

namespace vorn {

inline constexpr int kMainBarGroups = 10;
inline constexpr int kLowerBarSlots = 10;
inline constexpr int kLowerBarsPerSlot = 200;

// Groups: 0 through, 1 single, 2 ending, 3 starting of row Ａ; 4..7 of row
// Ｂ; 8 hooked ending and 9 hooked single (row Ａ only).
enum TMainBarGroup : int { kGroupThrough = 0, kGroupSingle = 1, kGroupEnding = 2, kGroupStarting = 3 };

struct TColumnBarGroups {
  std::int32_t MainBarGroupDia[kMainBarGroups][2]{};
  std::int32_t MainBarGroupCount[kMainBarGroups][2]{};
  // [slot][bar 1..200]: the size of the bar below; slots 0/1 through, 2/3
  // ending (row Ａ), 4/5, 6/7 of row Ｂ, 8/9 hooked ending.
  std::int32_t LowerBarDia[kLowerBarSlots][kLowerBarsPerSlot + 1]{};
  // Per row: sizes 1 and 2, counts 1 and 2 of the bars above beyond this
  // floor's count (柱主筋を１ｍ立ち上げて集計する).
  std::int32_t UpperExtraBars[2][4]{};
};

TColumnBarGroups& ColumnBarGroups();

// Gives one group n bars of `row` (a column's or a pedestal's): size 1 while
// `pool`, what is left of its count, lasts, the rest size 2.
void MainBarGroup_Fill(const TLstBarRow& row, std::int32_t n, std::int32_t& pool, std::int32_t (&dia)[2],
                       std::int32_t (&count)[2]);

// Splits the main-bar rows 主筋Ａ and 主筋Ｂ of the column, the member below
// and the column above (the driver puts the additional rows there for the
// second pass). A row of more than 200 bars stops naming the column.
void CMainBar_Split();

// At the top of a stack (no column above), in the first pass and unless
// 全部フック無し: the ending and single bars of row Ａ that get a hook.
void TopFloorHookGroups();

}  // namespace vorn
