/*
 * Drives keyboard editing of the two small grids. A key handler sends Enter through parsing, range
 * check, storing in the working record and rewriting the cell, and only then moves on; an arrow
 * moves at once without storing the text. EditCol and EditRow are shared globals: the begin
 * functions set them and the store functions read them, so a cell must have been begun before its
 * text is stored. The checks also work through globals, with limits set before the call and
 * InputError read right after it.
 */
#include "lists/extra_cells.h"

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "lists/cell_editor_placement.h"
#include "lists/grid_cursor.h"
#include "lists/list_grid_dims.h"

namespace vorn {

namespace {

constexpr int kKeyEnter = 13;
// These go to PlaceCellEditor as the kind of grid. The click mode 6 tested in BeginExtraEdit is a
// separate number that happens to equal kExtraGrid.
constexpr std::int32_t kSizeEGrid = 5;
constexpr std::int32_t kExtraGrid = 6;

// EditCol and EditRow are set before the focus moves, so anything run by the focus change would
// already find the new cell.
void OpenBox(TListView& view, const char* grid, const char* edit, std::int32_t kindOfGrid, std::int32_t col,
             std::int32_t row) {
  PlaceCellEditor(view, col, row, kindOfGrid);
  EditCol = col;
  EditRow = row;
  view.Focus(edit);
  ShowCellInBox(view, grid, edit, col, row);
}

// The wrapping moves of both grids over rows 1..R-1 and columns 1..C-1;
// false when `next` leaves the last cell.
bool Step(TGridDims dims, std::int32_t& col, std::int32_t& row, std::int32_t direction) {
  // The counts include row 0 and column 0, which the moves skip: 5 rows and 3 columns give cells
  // 1..4 by 1..2. The test below turns away grids without such cells and keeps the modulo from
  // dividing by zero.
  const std::int32_t lastRow = dims.rows - 1;
  const std::int32_t lastCol = dims.cols - 1;
  if (lastRow < 1 || lastCol < 1) return false;
  switch (direction) {
    case kMoveNext:
      // With 2 columns and 4 rows, (1,1) goes to (2,1), then (2,1) to (1,2), and (2,4) returns
      // false. The row is advanced before the column changes, as its test needs the old column.
      if (col == lastCol && row == lastRow) return false;
      if (col == lastCol) row += 1;
      col = col % lastCol + 1;
      break;
    // Arrows wrap within their own row or column and never return false: up from row 1 lands on
    // the last row, down from the last row on row 1.
    case kMoveUp: row = row == 1 ? lastRow : row - 1; break;
    case kMoveDown: row = row + 1 < dims.rows ? row + 1 : 1; break;
    case kMoveLeft: col = col == 1 ? lastCol : col - 1; break;
    case kMoveRight: col = col + 1 < dims.cols ? col + 1 : 1; break;
    default: break;
  }
  return true;
}

// Takes Windows virtual key codes. 0 can stand for "no arrow" because the move codes begin at 1,
// which lets callers test the result directly.
int DirectionOfArrow(int key) {
  switch (key) {
    case 37: return kMoveLeft;
    case 38: return kMoveUp;
    case 39: return kMoveRight;
    case 40: return kMoveDown;
    default: return 0;
  }
}

// The typed number, or false after the check's message, the box showing its
// cell's value again.
bool ReadNumber(TListView& view, const char* grid, const char* edit, const std::string& text, float& value) {
  // IntMode and InputError are shared with other checks, so nothing else may run a check between
  // these lines.
  InputText = text;
  IntMode = 0;
  CheckNumText(InputText);
  if (InputError != 0) {
    ShowCellAfterRefusal(view, grid, edit, EditCol, EditRow);
    return false;
  }
  long double v = 0;
  TryTextToFloat(text, v);
  value = static_cast<float>(v);
  return true;
}

}  // namespace

void BeginSizeEEdit(TMemberLists&, TListView& view, std::int32_t col, std::int32_t row, std::int32_t) {
  OpenBox(view, "sgrSizeE", "edSizeE", kSizeEGrid, col, row);
}

void BeginExtraEdit(TMemberLists&, TListView& view, std::int32_t col, std::int32_t row, std::int32_t mode) {
  // MoveExtraCursor passes its direction, 1 to 5, as the mode, so each successful move records the
  // new cell and ends on "btNext" without opening the box.
  if (mode != 6) {
    EditCol = col;
    EditRow = row;
    view.Focus("btNext");
    return;
  }
  OpenBox(view, "sgrExtra", "edExtra", kExtraGrid, col, row);
}

void MoveSizeECursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t direction) {
  // Leaving the last cell, or a page without these cells, continues in the bar grid at its first
  // cell. Step changes the local col and row, so EditCol and EditRow keep the old cell in that
  // case.
  if (!Step(ListGridDims(m.ListKind).sizeE, col, row, direction)) {
    view.Focus("sgrIron");
    BeginBarEdit(m, view, 1, 1, kMoveNext);
    return;
  }
  EditCol = col;
  EditRow = row;
  BeginSizeEEdit(m, view, col, row, direction);
}

void MoveExtraCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t direction) {
  if (!Step(ListGridDims(m.ListKind).extra, col, row, direction)) {
    view.Focus("btNext");
    return;
  }
  BeginExtraEdit(m, view, col, row, direction);
}

// Takes row before column, unlike the cursor functions. Pages other than the footing report
// success without storing.
bool StoreSizeEValue(TMemberLists& m, float value, std::int32_t row, std::int32_t col) {
  if (m.ListKind != kListFooting) return true;
  FloatMin = 0.0f;
  FloatMax = 99999.99f;
  CheckRangeValue(value);
  if (InputError != 0) return false;
  TFootingLstRec& f = m.FootingBuf;
  // The row picks the corner A to D, the column X or Y: row 3, column 2 is CutCY.
  float* cuts[4][2] = {{&f.CutAX, &f.CutAY}, {&f.CutBX, &f.CutBY}, {&f.CutCX, &f.CutCY}, {&f.CutDX, &f.CutDY}};
  if (row >= 1 && row <= 4 && col >= 1 && col <= 2) *cuts[row - 1][col - 1] = value;
  return true;
}

// The range check precedes the writes, so a refused value leaves the record as it was: 100 is
// refused, -5 is taken. Row 3 reaches a field only on the footing page, where rubble is not null.
bool StoreExtraValue(TMemberLists& m, float value, std::int32_t row) {
  float* below = nullptr;
  float* gravel = nullptr;
  float* rubble = nullptr;
  switch (m.ListKind) {
    case kListFooting:
      below = &m.FootingBuf.BelowKind, gravel = &m.FootingBuf.GravelBed, rubble = &m.FootingBuf.Rubble;
      break;
    case kListGirder: below = &m.GirderBuf.BelowKind, gravel = &m.GirderBuf.GravelBed; break;
    case kListRPlate: below = &m.RPlateBuf.BelowKind, gravel = &m.RPlateBuf.GravelBed; break;
    case kListSlab: below = &m.SlabBuf.BelowKind, gravel = &m.SlabBuf.GravelBed; break;
    case kListWall: below = &m.WallBuf.BelowKind, gravel = &m.WallBuf.GravelBed; break;
    case kListVoid: below = &m.VoidBuf.BelowKind, gravel = &m.VoidBuf.GravelBed; break;
    default: return true;  // the column and pedestal pages keep nothing of it
  }
  FloatMin = -99.99f;
  FloatMax = 99.99f;
  CheckRangeValue(value);
  if (InputError != 0) return false;
  if (row == 1) *below = value;
  if (row == 2) *gravel = value;
  if (row == 3 && rubble != nullptr) *rubble = value;
  return true;
}

bool StoreSizeECell(TMemberLists& m, TListView& view, const std::string& text) {
  float value = 0.0f;
  if (!ReadNumber(view, "sgrSizeE", "edSizeE", text, value)) return false;
  if (!StoreSizeEValue(m, value, EditRow, EditCol)) {
    ShowCellAfterRefusal(view, "sgrSizeE", "edSizeE", EditCol, EditRow);
    return false;
  }
  // The cell is rewritten from the parsed number, not from the typed text, and only after the
  // record has it: "12.5" is shown as "12.500" padded to 10.
  view.SetCell("sgrSizeE", EditCol, EditRow, PadLeft(Num_Str3(value), 10));
  return true;
}

bool StoreExtraCell(TMemberLists& m, TListView& view, const std::string& text) {
  float value = 0.0f;
  if (!ReadNumber(view, "sgrExtra", "edExtra", text, value)) return false;
  if (!StoreExtraValue(m, value, EditRow)) {
    ShowCellAfterRefusal(view, "sgrExtra", "edExtra", EditCol, EditRow);
    return false;
  }
  const bool slab = m.ListKind == kListRPlate || m.ListKind == kListSlab;
  view.SetCell("sgrExtra", EditCol, EditRow, PadLeft(Num_Str3(value), slab ? 5 : 10));
  return true;
}

bool SizeEKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text) {
  // Enter counts as used even when the value is refused; the cursor then stays on the cell for
  // another try.
  if (key == kKeyEnter) {
    if (StoreSizeECell(m, view, text)) MoveSizeECursor(m, view, EditCol, EditRow, kMoveNext);
    return true;
  }
  if (const int direction = DirectionOfArrow(key)) {
    MoveSizeECursor(m, view, EditCol, EditRow, direction);
    return true;
  }
  return false;
}

bool ExtraKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text) {
  if (key == kKeyEnter) {
    if (StoreExtraCell(m, view, text)) MoveExtraCursor(m, view, EditCol, EditRow, kMoveNext);
    return true;
  }
  if (const int direction = DirectionOfArrow(key)) {
    MoveExtraCursor(m, view, EditCol, EditRow, direction);
    return true;
  }
  return false;
}

}  // namespace vorn
