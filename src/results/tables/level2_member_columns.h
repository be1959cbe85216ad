#pragma once
// What the three level-2 pages share left of their tables: the member's
// number, name and count (ヵ所数) on rows 0 to 17 and the total row's count on
// row 18, with the page's empty flag, unit class, title and group label.

#include <cstdint>
#include <string>

#include "results/tables/level_page_data.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_sheet.h"

namespace vorn {

struct TTblLevel2Heads {
  std::uint8_t Empty = 0;  // 1: nothing to print
  std::string UnitCode;    // 単位区分
  std::string Title, GroupLabel;
  TTblTextColumn<kLvl2Rows> No, Name, Count;
};

// The number mark of the adjustment row (ヵ所数 90000 or more) on the totals page.
inline constexpr const char* kTblAdjustmentNo = "*";

// Copies the texts and fills the member columns. The adjustment row gets no
// count; `markAdjustment` gives it "*" and its name, else no number and name.
void TblFormatLevel2Heads(const TLvl2PageData& data, TTblLevel2Heads& heads, bool markAdjustment);

// The column headings on row top + 1 and rows 0 to 18 from top + 2 (number
// and name grey, count centred without fill). A row numbered "*" gets no
// count, and with `blankAdjustment` empty number and name cells.
void TblDrawMemberColumns(TTblSheet& sheet, double top, const TTblLevel2Heads& heads, bool blankAdjustment);

}  // namespace vorn
