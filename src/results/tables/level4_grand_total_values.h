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

#include "results/tables/earthwork_block.h"
#include "results/tables/level_page_data.h"
#include "results/tables/row_labels.h"
#include "results/tables/table_columns.h"

namespace vorn {

// Row slots of the main table: 0 to 14 the rows, 15 the total row, then the summary rows.
inline constexpr int kTblGrandTotalRow = 15;
inline constexpr int kTblGrandSlots = 21;
inline constexpr int kTblGrandBarColumns = 9;   // bar slots 1 to 8, その他
inline constexpr int kTblGrandWeldColumns = 4;  // weld slots 4 to 6, その他
inline constexpr int kTblFrameRatios = 9;

using TTblGrandColumn = std::array<std::string, kTblGrandSlots>;

struct TPrt410TextRec {
  std::uint8_t Empty = 0;  // 1: nothing to print
  std::string UnitCode;
  std::int32_t OrderFlag = 0;  // 1: the rows are floors, 0: member kinds
  std::string Title;
  TTblRowLabels RowLabel;
  // Concrete: rows 0-15 the sums, 16 total concrete, 17 total formwork, 18 rebar weight in t, 19 weld count.
  TTblGrandColumn CS;
  TTblTextColumn<kLvl34Rows> CP, FS, FP;
  std::array<std::string, kTblGrandBarColumns> BarName;
  // Rows 0-15, then 16 unit weight, 17 net weight, 18 loss rate, 19 loss-inclusive, 20 counted weight in t.
  std::array<TTblGrandColumn, kTblGrandBarColumns> Q;
  TTblGrandColumn K;  // Kg計; rows 16 and 18 stay empty
  TTblTextColumn<kLvl34Rows> KP;
  std::array<std::string, kTblGrandWeldColumns> WeldName;
  std::array<TTblTextColumn<kLvl34Rows>, kTblGrandWeldColumns> D;
  TTblTextColumn<kLvl34Rows> RF, RB;  // formwork and rebar weight per concrete
  TTblEarthBlockText<kTblEarthGroups> Earth;  // groups 0-6, 7 土工事別計
  std::array<std::string, kTblEarthItems> EarthRatio;  // group 8: 土工事別計 ÷ 建築面積
  std::array<std::string, 3> Area;  // 建築面積, 延床面積, 施工面積
  std::array<std::string, kTblFrameRatios> Ratio;
};

// Replaces `text` as a whole. Empty is 1 unless a row 0 to 14 holds a value
// of the main table, or (member kinds only) an earthwork value.
void Prt410_Format(const TLvl4PageData& data, TPrt410TextRec& text);

}  // namespace vorn
