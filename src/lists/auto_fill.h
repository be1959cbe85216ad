#pragma once
// Filling neighbour cells of the size grid "sgrSize" and the bar grid
// "sgrIron" that the estimator has not filled yet: a girder's widths and
// depths along the member, a wall's bottom thickness, a bar cell confirmed
// empty (its page's default), and the sibling positions of a bar entered at
// 外端 or at P1 of a slab. Every default goes through the entry routine of
// its cell, so it is stored and shown as typed text would be; the routines
// may move EditCol, EditRow so that the next move passes over what they filled.

#include <cstdint>
#include <optional>
#include <string>

#include "lists/bar_cell_input.h"
#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// After a size was stored at (EditCol, EditRow).
void FillSizeSiblings(TMemberLists& m, TListView& view, float value, std::int32_t row);

// A bar cell confirmed empty (no "0" typed).
void FillEmptyBarCell(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                      TBarCellRole role);

// After a diameter other than "D", and after every count, pitch or multiplier.
void FillBarSiblings(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                     TBarCellRole role);

// Enters a text into a bar cell through the entry routine of its role and
// shows the result there; returns the cell's new text, or nullopt when the
// routine refused the text (told; the cell keeps what it showed).
std::optional<std::string> EnterBarCellText(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row,
                                            std::int32_t slot, TBarCellRole role, const std::string& text);

}  // namespace vorn
