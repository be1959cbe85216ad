#pragma once
// What the level-3 and level-4 pages share left of their tables: a row label
// per row (a member kind in the order by floor, a floor in the order by
// member kind) under the heading "名称", with the page's empty flag, unit
// class, title and group label (level 4 has none).

#include <cstdint>
#include <string>

#include "results/tables/level_page_data.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_sheet.h"

namespace vorn {

// Rows 0 to 14 hold labels; row 15, the total row, has none.
using TTblRowLabels = TTblTextColumn<kLvl34Rows>;

struct TTblRowHeads {
  std::uint8_t Empty = 0;  // 1: nothing to print
  std::string UnitCode;    // 単位区分
  std::string Title, GroupLabel;
  TTblRowLabels RowLabel;
};

void TblFormatRowHeads(const TLvl3PageData& data, TTblRowHeads& heads);
void TblFormatRowHeads(const TLvl4PageData& data, TTblRowHeads& heads);

// The heading ("名称") on row top + 1 and the labels of rows 0 to 14 from top + 2, grey and centred.
void TblDrawRowLabels(TTblSheet& sheet, double top, const TTblRowLabels& labels, const std::string& heading = "名称");

}  // namespace vorn
