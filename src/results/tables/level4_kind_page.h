#pragma once
// The level-4 member-kind page: for up to 15 rows (floors in the order 階別,
// member kinds in the order 部材別) the concrete and formwork of five items
// each with sums and shares, and the ten earthwork items with shares; the
// total row holds the building's grand totals, and the earthwork ends with
// the ratio of each total to the building area. Landscape, 40 x 42.
//
// The combined table print's page of member kinds prints the same two
// tables without the ratio row and with other corner texts; one drawer
// serves both.

#include <array>
#include <string>

#include "platform/gfx/canvas.h"
#include "results/tables/earthwork_block.h"
#include "results/tables/level_page_data.h"
#include "results/tables/row_labels.h"
#include "results/tables/table_page.h"
#include "results/tables/table_sheet.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

// The texts of both tables: rows 0 to 14 and the total row 15.
struct TTblKindEarthText : TTblRowHeads, TTblItemBlockText<kLvl34Rows>, TTblEarthBlockText<kLvl34Rows> {};

struct TPrt420TextRec : TTblKindEarthText {
  std::array<std::string, kTblEarthItems> EarthRatio;  // total ÷ 建築面積; empty when the area is 0
};

// The corner texts of the two tables, and the earthwork's ratio row (none: no row).
struct TTblKindEarthLayout {
  std::string UpperCorner;  // over the labels of the concrete and formwork table
  std::string NameHeading;  // under it, and under "名称" of the earthwork table
  const std::array<std::string, kTblEarthItems>* EarthRatios = nullptr;
};

// The concrete and formwork table in rows 1 to 19, the earthwork table from row 21.
void TblDrawKindEarthTables(TTblSheet& sheet, const TTblKindEarthText& text, const TTblKindEarthLayout& layout);

// Empty is 1 unless a row 0 to 14 holds a concrete, formwork or earthwork value.
void Prt420_Format(const TLvl4PageData& data, TPrt420TextRec& text);

// Pen mode 0: thin 1, thick 50; any other: thin 10, thick 25.
void Prt420_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt420TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
