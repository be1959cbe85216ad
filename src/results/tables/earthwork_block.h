#pragma once
// The earthwork table of the level-2 and level-3 earthwork pages: per row the
// ten earthwork quantities (土工事01 to 土工事10) with their shares of the
// item's total; rows 0 to R-1 are the record's rows, row R its total row.
// The headings are fixed texts, whatever Name.DB holds.

#include <array>
#include <string>

#include "results/tables/level_page_data.h"
#include "results/tables/table_sheet.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

template <int R>
struct TTblEarthBlockText {
  std::array<TTblTextColumn<R>, kTblEarthItems> Earth, EarthPct;
};

// Fills the texts; true when some row 0 to R-1 has a non-zero amount or share.
template <int R>
bool TblFormatEarthBlock(const TLvlQuantities<R>& data, TTblEarthBlockText<R>& text);

// Headings, rows 0 to R from row place.Top + 2, the total label, the note
// under the table and the lines; `left` draws the page's cells left of X0.
template <int R>
void TblDrawEarthBlock(TTblSheet& sheet, const TTblEarthBlockText<R>& text, const TTblBlockPlace& place,
                       const std::string& totalLabel, const std::string& groupLabel, const TTblLeftCells& left);

}  // namespace vorn
