#pragma once
// Laying the list window's edit boxes over the grid cell being edited.
//
//   grid kind  grid       edit box   width
//   0          sgrSize    edInp      column - 2
//   1          sgrIron    edIron1    column + 1
//   2, 3, 4    sgrAddC/K/T edAdd1..3 column + 1 (length and input method by column)
//   5          sgrSizeE   edSizeE    column
//   6          sgrExtra   edExtra    column

#include <cstdint>

#include "lists/list_view.h"

namespace vorn {

// Pixel offset of a column's left edge inside the grid: the widths of the
// columns before it, each with its 1-pixel line. Unknown grid kinds: 0.
std::int32_t GridColLeft(TListView& view, std::int32_t col, std::int32_t gridKind);
// Pixel offset of a row's top edge; the additional-formula grids scroll, so
// their offset counts from the first row shown.
std::int32_t GridRowTop(TListView& view, std::int32_t row, std::int32_t gridKind);

// Places and sizes the grid's edit box over cell (col, row); in the
// additional-formula grids it also sets the length limit and input method
// of the column (memo column 5: Japanese input).
void PlaceCellEditor(TListView& view, std::int32_t col, std::int32_t row, std::int32_t gridKind);

}  // namespace vorn
