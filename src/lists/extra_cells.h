#pragma once
// The two small grids of the list window edited through their own boxes:
// the footing's corner cut-outs "sgrSizeE" (edit box "edSizeE") and the
// sub-base extras "sgrExtra" (edit box "edExtra": item, gravel bed, rubble).
// Move codes: 1 next, 2 up, 3 down, 4 left, 5 right; a click starts the
// extras grid with mode 6. The cell being edited is EditCol, EditRow.

#include <cstdint>
#include <string>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

void BeginSizeEEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t mode);
// Any mode but a click (6) ends the editing on "btNext".
void BeginExtraEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t mode);
void MoveSizeECursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t direction);
void MoveExtraCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t direction);

// Enter and the arrows in the boxes; `text` is the box's text. True when
// the key was used.
bool SizeEKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text);
bool ExtraKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text);
// What Enter stores from the boxes, without moving on (the boxes left
// another way); false when refused.
bool StoreSizeECell(TMemberLists& m, TListView& view, const std::string& text);
bool StoreExtraCell(TMemberLists& m, TListView& view, const std::string& text);

// Range check (its message) and store; false when out of range.
bool StoreSizeEValue(TMemberLists& m, float value, std::int32_t row, std::int32_t col);
bool StoreExtraValue(TMemberLists& m, float value, std::int32_t row);

}  // namespace vorn
