#pragma once
// The earthwork table of the earthwork pages of levels 2 and 3 and of the
// level-4 pages: per row the ten earthwork quantities (土工事01 to 土工事10)
// with their shares of the item's total; rows 0 to R-1 are the record's rows
// (or member groups), row R the total row, on level 4 a ratio row under it.
// The headings are fixed texts, whatever Name.DB holds.

#include <array>
#include <string>
#include <vector>

#include "results/tables/level_page_data.h"
#include "results/tables/table_sheet.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

// The member groups of the grand-total pages' earthwork table.
inline constexpr int kTblEarthGroups = 7;
// The member-kind rows (部材区分 - 1) of each group: 基礎, 基礎柱, 耐圧版, 梁
// (地中大梁, 地中小梁, 大梁, 小梁), 床 (床, 土間), 壁, その他 (柱, 階段, the
// miscellaneous parts).
extern const std::array<std::vector<int>, kTblEarthGroups> kTblEarthGroupKinds;

template <int R>
struct TTblEarthBlockText {
  std::array<TTblTextColumn<R>, kTblEarthItems> Earth, EarthPct;
};

// Fills the texts; true when some row 0 to R-1 has a non-zero amount or share.
template <int R>
bool TblFormatEarthBlock(const TLvlQuantities<R>& data, TTblEarthBlockText<R>& text);

// The units of the ratios to the building area, item by item.
extern const std::array<const char*, kTblEarthItems> kTblEarthRatioUnits;

struct TTblEarthLayout {
  TTblBlockPlace Place;
  std::string TotalLabel;
  std::string Note;                 // under the table; none when empty
  std::string CornerText;           // of the grey corner cell
  bool LevelFourHeadings = false;   // "捨コン" where the lower levels print "捨てコン"
  bool ThickHeadingRule = false;    // the rule under the item headings
  bool ThickSeparators = false;     // the lines between the items
  // A ratio row under the total row: its label, and a value and unit per item.
  const std::array<std::string, kTblEarthItems>* Ratios = nullptr;
  std::string RatioLabel;
};

// Headings, rows 0 to R from row Top + 2, the total label, the ratio row,
// the note under the table and the lines; `left` draws the page's cells left
// of X0.
template <int R>
void TblDrawEarthBlock(TTblSheet& sheet, const TTblEarthBlockText<R>& text, const TTblEarthLayout& layout,
                       const TTblLeftCells& left);

}  // namespace vorn
