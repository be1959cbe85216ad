#pragma once
// The grand-total page of a table print as one drawer: the level-4 page of
// one project (by member kind or by floor) and the combined page of the
// merged projects print the same main table (concrete, formwork, bar
// columns 1 to 8 and その他, the weight, the welds of three sizes and the
// rest, the ratios to concrete), the same summary rows under it, the
// earthwork by member group and the two side blocks (building data, frame
// ratios). They differ in a few headings, the earthwork's ratio row, where
// the side blocks stand and how many frame ratios there are: the layout
// says so.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/tables/earthwork_block.h"
#include "results/tables/level_page_data.h"
#include "results/tables/row_labels.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_sheet.h"

namespace vorn {

// Row slots of the main table: 0 to 14 the rows, 15 the total row, then the summary rows.
inline constexpr int kTblGrandTotalRow = 15;
inline constexpr int kTblGrandSlots = 21;
inline constexpr int kTblGrandUnitWeightRow = 16;
inline constexpr int kTblGrandNetRow = 17;
inline constexpr int kTblGrandLossRateRow = 18;
inline constexpr int kTblGrandInclusiveRow = 19;
inline constexpr int kTblGrandCountedRow = 20;
inline constexpr int kTblGrandBarColumns = 9;   // bar slots 1 to 8, その他
inline constexpr int kTblGrandOwnBars = 8;
inline constexpr int kTblGrandWeldColumns = 4;  // weld slots 4 to 6, その他
inline constexpr int kTblGrandFirstOwnWeld = 3;  // slot index of weld 4
inline constexpr int kTblGrandOwnWelds = 3;
inline constexpr int kTblFrameRatios = 9;

using TTblGrandColumn = std::array<std::string, kTblGrandSlots>;

// Amounts of the slots of one column, and the texts of slots 0 to `last`.
using TTblGrandAmounts = std::array<TTblAmount, kTblGrandSlots>;
template <class Text>
void TblGrandTexts(const TTblGrandAmounts& a, TTblGrandColumn& out, int last, Text text) {
  for (int s = 0; s <= last; ++s) out[s] = text(a[s]);
}
// Slots 0 to 15 as a column of rows with its total row.
inline TTblAmountColumn<kLvl34Rows> TblGrandRows(const TTblGrandAmounts& a) {
  TTblAmountColumn<kLvl34Rows> rows{};
  for (int r = 0; r <= kLvl34Rows; ++r) rows[r] = a[r];
  return rows;
}

// The column of bar slot n (0-based): slots 1 to 8 their own, the rest その他.
inline int TblGrandBarColumn(int n) { return n < kTblGrandOwnBars ? n : kTblGrandOwnBars; }
// The column of weld slot n (0-based): slots 4 to 6 their own, every other その他.
inline int TblGrandWeldColumn(int n) {
  const bool own = n >= kTblGrandFirstOwnWeld && n < kTblGrandFirstOwnWeld + kTblGrandOwnWelds;
  return own ? n - kTblGrandFirstOwnWeld : kTblGrandOwnWelds;
}

// Every cell text of a grand-total page.
struct TTblGrandTotalCells {
  std::uint8_t Empty = 0;  // 1: nothing to print
  std::string UnitCode;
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
  std::array<std::string, 3> Area;  // 建築面積, 延床面積, 施工面積
  std::array<std::string, kTblFrameRatios> Ratio;  // as many as the layout's ratio block has lines
};

// A side block: a heading over a label, a value and a unit per line, and
// the rules between its lines (offsets from its top row).
struct TTblSideBlock {
  const char* Heading;
  std::vector<const char*> Labels, Units;
  std::vector<int> ThinRules, DottedRules;
};

struct TTblGrandTotalLayout {
  std::string CornerText;     // the grey corner over "名称" of the main table
  std::string NameHeading;    // the cell under it
  std::string BarHeading;     // over the bar columns
  std::string ConcreteUnder;  // under "型枠  " and "鉄筋  " of the ratio columns
  // The earthwork table in rows 25 on; none when Earthwork is false.
  bool Earthwork = true;
  std::string EarthCorner, EarthNameHeading;
  const std::array<std::string, kTblEarthItems>* EarthRatios = nullptr;  // the ratio row "比率"
  double BuildingX = 34, BuildingY = 20;
  const TTblSideBlock* RatioBlock = nullptr;
  double RatioX = 34, RatioY = 25;
};

// The three areas, each in m2.
extern const TTblSideBlock kTblBuildingData;

// Draws every cell, then every line; the sheet is the page's.
void TblDrawGrandTotalSheet(TTblSheet& sheet, const TTblGrandTotalCells& text, const TTblGrandTotalLayout& layout);

}  // namespace vorn
