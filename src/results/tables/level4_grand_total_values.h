#pragma once
// The values of the level-4 grand-total page (部位別総集計表 by member kind,
// 階別総集計表 by floor): per row the concrete and formwork sums with shares,
// the rebar of bar slots 1 to 8 and the rest with the weight and its share,
// the pressure welds of slots 4 to 6 and the rest, and the formwork and rebar
// per concrete; the building's totals from the grand-total record; summary
// rows of unit weight, net weight, loss rate, loss-inclusive and counted
// weight; the earthwork by member family with ratios to the building area;
// the areas and the frame ratios (躯体比率). Every division by 0 gives 0,
// which prints as an empty cell.

#include <array>
#include <cstdint>
#include <string>

#include "results/tables/grand_total_sheet.h"
#include "results/tables/level_page_data.h"

namespace vorn {

struct TPrt410TextRec : TTblGrandTotalCells {
  std::int32_t OrderFlag = 0;  // 1: the rows are floors, 0: member kinds
  std::array<std::string, kTblEarthItems> EarthRatio;  // group 8: 土工事別計 ÷ 建築面積
};

// The unit code, title and row labels, the bar headings (slots 1 to 8 and
// "その他") and the weld headings (slots 4 to 6 and "その他").
void TblGrandHeads(const TLvl4PageData& data, TTblGrandTotalCells& text);

// Rows 0 to 15 of the concrete, formwork and weight columns (cs, fs, k):
// the three shares, the formwork texts, and the formwork and weight per
// concrete. True when a row below 15 has a non-zero formwork or share.
bool TblGrandRowTexts(const TTblGrandAmounts& cs, const TTblGrandAmounts& fs, const TTblGrandAmounts& k,
                      TTblGrandTotalCells& text);

// Earthwork item `item` (0-based) of the member-kind rows by group: groups
// 0 to 6, and row 7 the sum of all fifteen rows.
TTblAmountColumn<kTblEarthGroups> TblEarthByGroup(const TLvl4PageData& data, int item);

// Replaces `text` as a whole. Empty is 1 unless a row 0 to 14 holds a value
// of the main table, or (member kinds only) an earthwork value.
void Prt410_Format(const TLvl4PageData& data, TPrt410TextRec& text);

}  // namespace vorn
