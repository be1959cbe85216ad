#pragma once
// The rebar and pressure-weld pages of levels 2 and 3: the bars 11 to 20 and
// the weld items 8 to 57 that Name.DB flags (鉄筋FLG, 圧接FLG), packed into
// columns from the left in slot order; per row the weight of the bar
// columns with its share, and the sum of the row's flagged welds with its
// share. Rows 0 to R-1 are the record's rows, row R its total row, with the
// total row's own weights (鉄筋Kgnn) under the bar columns.
//
// The page has room for 33 weld columns: with more flagged items the first
// 33 get columns, while the sums add every flagged item from 8 on, so no
// count is lost from a total.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/tables/level_page_data.h"
#include "results/tables/table_sheet.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

inline constexpr int kTblFlaggedBarColumns = 10;
inline constexpr int kTblFlaggedWeldColumns = 33;

template <int R>
struct TTblFlaggedBlockText {
  std::array<std::string, kTblFlaggedBarColumns> RebarName;
  std::array<TTblTextColumn<R>, kTblFlaggedBarColumns> Rebar;
  TTblTextColumn<R> RebarKg, RebarKgPct;
  std::array<std::string, kTblFlaggedBarColumns> RebarKgTotal;
  std::array<std::string, kTblFlaggedWeldColumns> WeldName;
  std::array<TTblTextColumn<R>, kTblFlaggedWeldColumns> Weld;
  TTblTextColumn<R> WeldSum, WeldSumPct;
};

// The slots (0-based) whose flag is not 0, among from..to, in order.
template <std::size_t N>
std::vector<int> TblFlaggedSlots(const std::array<std::int32_t, N>& flags, int from, int to) {
  std::vector<int> slots;
  for (int n = from; n <= to && n < static_cast<int>(N); ++n)
    if (flags[n] != 0) slots.push_back(n);
  return slots;
}

// Fills the texts; true when some row 0 to R-1 has a non-zero bar column,
// weight or share, weld column, weld sum or share.
template <int R>
bool TblFormatFlaggedBlock(const TLvlQuantities<R>& data, TTblFlaggedBlockText<R>& text);

// The labels that differ between the levels: the weight column's heading and
// the label of the row of total weights.
struct TTblFlaggedLabels {
  std::string WeightHeading;     // "Kg計" on level 2, "Kg総計" on level 3
  std::string WeightTotalLabel;  // "Kg総計" on level 2, "Kg計" on level 3
};

// Both tables: the rebar table from row 1, the weld table from row R + 6;
// `left` draws the page's own cells left of column x0 of each table.
template <int R>
void TblDrawFlaggedBlocks(TTblSheet& sheet, const TTblFlaggedBlockText<R>& text, double x0, double labelTo,
                          const std::string& unitCode, const std::string& groupLabel,
                          const TTblFlaggedLabels& labels, const TTblLeftCells& left);

}  // namespace vorn
