#pragma once
// The openings and end settings of a mat slab or slab (its void-slab
// companion): the openings grid ("sgrRPlateOpen" / "sgrSlabOpen", rows 1..5,
// columns Ｘｻｲｽﾞ, Ｙｻｲｽﾞ, 位置, コ控除, 型控除, 鉄控除) read into the
// companion cell by cell or as a whole, its row removal, and the check of
// the four end settings (formulas in S and L, default "S/4").

#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

inline constexpr const char kDefaultEndSetting[] = "S/4";

// The openings grid of the current page; empty on the other pages.
const char* OpeningGridName(std::int32_t kind);
// The companion record of the current page; nullptr on the other pages.
TVoidSlabLstRec* OpeningRecord(TMemberLists& m);

// Enter on cell (col, row): corrects a wrong position ("A") or concrete
// deduction ("1") with its message, then stores the cell. A size that is no
// number shows the conversion error and gives false (nothing stored).
bool OpeningCellEnter(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row);

// Stores rows 1..5 of the grid: a row without X size is no opening (all 0).
// A row whose sizes do not read keeps its previous values and shows the
// conversion error; the other rows are stored all the same.
void StoreOpeningTable(TMemberLists& m, TListView& view);

// Empties row `row` of the grid, moves the rows below it up and empties row 5.
void RemoveOpeningRow(TMemberLists& m, TListView& view, std::int32_t row);

// The end-setting field an edit holds ("edXU" … "edYDR"); nullptr for other
// names or when the page's record is not the edit's.
platform::text::ShortString<10>* EndSettingField(TMemberLists& m, std::string_view edit);

// The checked end setting: upper-cased; a character other than ( ) * + - . /
// 0-9 L S shows "<c> は使用できません。初期値に戻します。" and gives "S/4". A
// trial with both spans 8 m warns when the end or the middle would not be
// above 0.
std::string CheckEndSetting(const std::string& text, TListDialog& dialog);

}  // namespace vorn
