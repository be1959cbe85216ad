/*
 * Turns a grid cell into a pixel position and lays the matching edit box over it. A table indexed
 * by grid kind pairs a grid with its edit box, and the column and row offsets are summed from the
 * geometry the view reports at that moment. Placement adds the grid's own position to them, then
 * sets typing limits for the additional-formula grids.
 */
#include "lists/cell_editor_placement.h"

namespace vorn {

namespace {

struct TGridKind {
  const char* grid;
  const char* edit;
  std::int32_t widthAdjust;
};

// The position in this table is the grid kind, so its order must stay in step with KnownKind and
// AddGrid.
constexpr TGridKind kGridKinds[7] = {
    {"sgrSize", "edInp", -2},    {"sgrIron", "edIron1", 1}, {"sgrAddC", "edAdd1", 1}, {"sgrAddK", "edAdd2", 1},
    {"sgrAddT", "edAdd3", 1},    {"sgrSizeE", "edSizeE", 0}, {"sgrExtra", "edExtra", 0},
};

bool KnownKind(std::int32_t kind) { return kind >= 0 && kind <= 6; }
bool AddGrid(std::int32_t kind) { return kind >= 2 && kind <= 4; }

// An index outside the vector counts as 0 instead of reading past its end.
std::int32_t At(const std::vector<std::int32_t>& v, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

std::int32_t GridColLeft(TListView& view, std::int32_t col, std::int32_t gridKind) {
  if (!KnownKind(gridKind)) return 0;
  const TGridGeometry g = view.GridGeometry(kGridKinds[gridKind].grid);
  std::int32_t x = 0;
  for (std::int32_t c = 0; c < col; ++c) x += At(g.colWidths, c) + 1;
  return x;
}

std::int32_t GridRowTop(TListView& view, std::int32_t row, std::int32_t gridKind) {
  if (!KnownKind(gridKind)) return 0;
  const TGridGeometry g = view.GridGeometry(kGridKinds[gridKind].grid);
  std::int32_t y = 0;
  if (AddGrid(gridKind)) {
    // The sum starts at row 0 even when scrolled: with topRow 3 and row 5, k is 2 and the heights
    // of rows 0 to 2 are added.
    const std::int32_t k = row - g.topRow;
    if (k < 0) return 0;
    for (std::int32_t r = 0; r <= k; ++r) y += At(g.rowHeights, r) + 1;
  } else {
    for (std::int32_t r = 0; r < row; ++r) y += At(g.rowHeights, r) + 1;
  }
  return y;
}

void PlaceCellEditor(TListView& view, std::int32_t col, std::int32_t row, std::int32_t gridKind) {
  if (!KnownKind(gridKind)) return;
  const TGridKind& k = kGridKinds[gridKind];
  const TGridGeometry g = view.GridGeometry(k.grid);
  view.PlaceEditor(k.edit, GridColLeft(view, col, gridKind) + g.left + 1, GridRowTop(view, row, gridKind) + g.top + 1,
                   At(g.colWidths, col) + k.widthAdjust, g.defaultRowHeight + 2);
  if (!AddGrid(gridKind)) return;
  view.SetImeOpen(k.edit, false);
  switch (col) {
    case 1: view.SetMaxLength(k.edit, gridKind == 4 ? 4 : 3); break;
    case 2: view.SetMaxLength(k.edit, 25); break;
    case 3: view.SetMaxLength(k.edit, 15); break;
    case 5:
      view.SetMaxLength(k.edit, 12);
      view.SetImeOpen(k.edit, true);
      break;
    default: break;  // the result column keeps its limit
  }
}

}  // namespace vorn
