#pragma once
// The cursor of the list window's size grid "sgrSize" (edit box "edInp")
// and bar grid "sgrIron" (edit box "edIron1"): which cell Enter goes to on
// each page, the cells that take no input and are passed over, how the
// arrows wrap, and where the editing leaves a grid. The cell being edited is
// EditCol, EditRow (program-wide). Move codes: 1 next (Enter; 6 is taken
// as 1 by the size grid), 2 up, 3 down, 4 left, 5 right.

#include <cstdint>
#include <string_view>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

inline constexpr std::int32_t kMoveNext = 1;
inline constexpr std::int32_t kMoveUp = 2;
inline constexpr std::int32_t kMoveDown = 3;
inline constexpr std::int32_t kMoveLeft = 4;
inline constexpr std::int32_t kMoveRight = 5;

void BeginSizeEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move);
void MoveSizeCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move);
void BeginBarEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move);
void MoveBarCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move);

// The next cell after Enter on the girder and slab bar grids: they set
// EditCol, EditRow, or hand the focus to "btNext" and answer false.
bool GirderBarNext(TListView& view, std::int32_t col, std::int32_t row);
bool SlabBarNext(const TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row);

// Selects the number of a count, pitch or bar text in the cell box `edit`
// (from its first digit or "." to the end), so typing replaces it and keeps
// the mark; the caret goes to the end of a text without one.
void SelectNumberPart(TListView& view, std::string_view text, std::string_view edit = "edIron1");

// The box `edit` over cell (col, row) of `grid` shows the cell's text,
// selected, so what is typed next replaces it: as the box opens, and again
// once the box's text is refused, the cell keeping its value.
void ShowCellInBox(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col, std::int32_t row);
// The same once the box's text is refused (told): the box is marked refused
// (TListView::MarkRefused).
void ShowCellAfterRefusal(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                          std::int32_t row);

// After a refusal of what the box `edit` over cell (col, row) of `grid`
// held (told): the box shows again the bar text the cell keeps, its number
// selected, and the editing stays on that cell, marked refused
// (TListView::MarkRefused).
void ShowKeptBarText(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                     std::int32_t row);

// Refuses a typed diameter that names no bar, aloud: the message, then the
// box shows again the bar the cell keeps (ShowKeptBarText).
void RefuseDiameterText(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                        std::int32_t row);

// Where the bar cursor goes after Enter confirmed a diameter cell whose row
// has no diameter: past the row's count cells. col and row are the caller's
// copies of the cell; the footing and wall pages set them to 1 when the
// editing leaves the grid.
void AdvanceAfterDia(TMemberLists& m, TListView& view, std::int32_t& col, std::int32_t& row, std::int32_t slot);

}  // namespace vorn
