/*
 * Decides which cell is edited after Enter or an arrow in the size grid and the bar grid. For both
 * grids a Begin function opens a cell and a Move function picks the following one. A Begin
 * function that meets a cell without input calls Move with the same code, so the two alternate
 * until a cell opens or the focus leaves the grid. EditCol and EditRow carry the chosen cell
 * between them. Enter leads from the size cells to the bars, and from there to the hoop sheet or
 * "btNext".
 */
#include "lists/grid_cursor.h"

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "lists/bar_row_access.h"
#include "lists/cell_editor_placement.h"
#include "lists/list_grid_dims.h"

namespace vorn {

namespace {

constexpr std::int32_t kSizeGrid = 0;
constexpr std::int32_t kIronGrid = 1;

bool SlabPage(const TMemberLists& m) { return m.ListKind == kListRPlate || m.ListKind == kListSlab; }

std::string ZeroSizeText() { return PadLeft(Num_Str3(0.0f), 10); }

// The wrapping arrow moves shared by both grids: rows 1 .. rows - 1 and
// columns 1 .. cols - 1.
void ArrowMove(std::int32_t col, std::int32_t row, std::int32_t move, TGridDims dims) {
  // One coordinate changes per move, so both start from the given cell; an unknown code leaves the
  // cell where it is.
  EditCol = col;
  EditRow = row;
  switch (move) {
    case kMoveUp: EditRow = row <= 1 ? dims.rows - 1 : row - 1; break;
    case kMoveDown: EditRow = row >= dims.rows - 1 ? 1 : row + 1; break;
    case kMoveLeft: EditCol = col <= 1 ? dims.cols - 1 : col - 1; break;
    case kMoveRight: EditCol = col >= dims.cols - 1 ? 1 : col + 1; break;
    default: break;
  }
}

// Reading order: across the value columns, then down.
void ReadingOrderNext(std::int32_t col, std::int32_t row, TGridDims dims) {
  const std::int32_t n = dims.cols - 1;
  if (n < 1) return;
  const std::int32_t newCol = col + 1;
  // With three value columns, (3, 2) gives row 2 + 3 / 3 = 3 and column 4 - 3 * 1 = 1, while (2,
  // 2) gives (3, 2). Nothing here stops at the last row, so callers must deal with the grid's last
  // cell first.
  EditRow = row + col / n;
  EditCol = newCol - n * ((newCol - 1) / n);
}

void OpenBarGrid(TMemberLists& m, TListView& view) {
  view.Focus("sgrIron");
  BeginBarEdit(m, view, 1, 1, kMoveNext);
}

// The column or pedestal record's shape and sizes for the shape rules.
template <class R>
bool ColumnShapeNext(R& r, TListView& view, std::int32_t col, std::int32_t row) {
  // True means the shape needs no further size and the bars come next. Shape 2 ends after row 1
  // with y and z cleared, shape 1 after row 2 with z cleared, higher shapes after row 3. The
  // record and the shown cells are cleared together so that they agree.
  if (row == 1 && r.Shape == 2) {
    r.SizeY = 0.0f;
    r.SizeZ = 0.0f;
    view.SetCell("sgrSize", col, 2, ZeroSizeText());
    view.SetCell("sgrSize", col, 3, ZeroSizeText());
    return true;
  }
  if (row == 2 && r.Shape < 3) {
    r.SizeZ = 0.0f;
    view.SetCell("sgrSize", col, 3, ZeroSizeText());
    return true;
  }
  return row == 3 && r.Shape > 2;
}

// Cells that take no input on the page. On the slab pages rows 11 and 12 use columns 1 and 2, and
// rows 2, 4, 7 and 9 use the odd columns. Those four rows and row 10 are open for void slab
// entries and passed over otherwise.
bool BarCellSkipped(const TMemberLists& m, std::int32_t col, std::int32_t row) {
  switch (m.ListKind) {
    case kListColumn: return col == 3 && (row <= 9 || row == 12);
    case kListGirder: return col == 3 && row == 10;
    case kListRPlate:
    case kListSlab: {
      const bool countRow = row == 2 || row == 4 || row == 7 || row == 9;
      if ((row == 11 || row == 12) && col >= 3) return true;
      if (countRow && col % 2 == 0) return true;
      return !IsVoidSlabEntry(m) && (countRow || row == 10);
    }
    case kListPedestal: return row == 5 || row == 6 || row == 7 || row == 12 || (col == 3 && row <= 9);
    default: return false;
  }
}

}  // namespace

void BeginSizeEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move) {
  if (move == 6) move = kMoveNext;
  if (m.ListKind == kListGirder) {
    const bool noInput = (col == 2 && row == 3) || (col == 2 && row == 4) || (col == 3 && row == 4);
    // Enter passes over the whole of row 3, while the arrows can still stop there in columns 1 and
    // 3. The move code is handed on unchanged, so an arrow keeps its direction across closed
    // cells.
    if (noInput || (move == kMoveNext && row == 3)) {
      MoveSizeCursor(m, view, col, row, move);
      return;
    }
    if (move == kMoveNext && col == 1 && row == 5) {
      // Enter passes over the stirrup sizes, which follow the girder's.
      EditCol = 3;
      EditRow = 6;
      MoveSizeCursor(m, view, 3, 6, move);
      return;
    }
  }
  PlaceCellEditor(view, col, row, kSizeGrid);
  EditCol = col;
  EditRow = row;
  view.Focus("edInp");
  ShowCellInBox(view, "sgrSize", "edInp", col, row);
}

void ShowCellInBox(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col, std::int32_t row) {
  const std::string text = view.CellText(grid, col, row);
  view.SetText(edit, text);
  view.Select(edit, 0, static_cast<std::int32_t>(text.size()));
}

void ShowCellAfterRefusal(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                          std::int32_t row) {
  ShowCellInBox(view, grid, edit, col, row);
  view.MarkRefused(edit);
}

void MoveSizeCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move) {
  if (move == 6) move = kMoveNext;
  const TGridDims dims = ListGridDims(m.ListKind).size;
  if (move != kMoveNext) {
    ArrowMove(col, row, move, dims);
    BeginSizeEdit(m, view, EditCol, EditRow, move);
    return;
  }
  // The last cell is tested before any shape rule. Footings of shape 2 to 4 have further sizes in
  // "sgrSizeE", which come before the bars; other entries go straight to the bar grid.
  if (col == dims.cols - 1 && row == dims.rows - 1) {
    const std::int32_t shape = m.FootingBuf.Shape;
    if (m.ListKind == kListFooting && shape >= 2 && shape <= 4) {
      view.Focus("sgrSizeE");
      view.BeginGridEdit("sgrSizeE", 1, 1);
    } else {
      OpenBarGrid(m, view);
    }
    return;
  }
  if (m.ListKind == kListFooting && row == 2 && m.FootingBuf.Shape != 5) {
    // Size z belongs to shape 5 only.
    m.FootingBuf.SizeZ = 0.0f;
    // The next cell is then counted from row 3, so Enter passes over the z cell just cleared.
    view.SetCell("sgrSize", col, 3, ZeroSizeText());
    row = 3;
  }
  if (m.ListKind == kListColumn || m.ListKind == kListPedestal) {
    // The page decides which working record holds the shape; the other one may belong to an entry
    // that is not being edited.
    const bool toBars = m.ListKind == kListColumn ? ColumnShapeNext(m.ColumnBuf, view, col, row)
                                                  : ColumnShapeNext(m.PedestalBuf, view, col, row);
    if (toBars) {
      OpenBarGrid(m, view);
      return;
    }
  }
  ReadingOrderNext(col, row, dims);
  BeginSizeEdit(m, view, EditCol, EditRow, move);
}

void BeginBarEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move) {
  // The skip test comes before the edit box is placed or filled, so a closed cell is not shown as
  // open even for a moment. With an arrow the search goes on in the same direction and wraps,
  // which needs an open cell in that row or column.
  if (BarCellSkipped(m, col, row)) {
    MoveBarCursor(m, view, col, row, move);
    return;
  }
  PlaceCellEditor(view, col, row, kIronGrid);
  const std::string text = view.CellText("sgrIron", col, row);
  view.SetText("edIron1", text);
  view.Focus("edIron1");
  SelectNumberPart(view, text);
  EditCol = col;
  EditRow = row;
}

void MoveBarCursor(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t move) {
  const TGridDims dims = ListGridDims(m.ListKind).iron;
  if (move != kMoveNext) {
    ArrowMove(col, row, move, dims);
    BeginBarEdit(m, view, EditCol, EditRow, move);
    return;
  }
  // Cell (2, 12) is the last one with input on the slab pages, as columns 3 and up are closed
  // there. Treating it as the grid's last cell makes Enter leave the grid.
  if (SlabPage(m) && col == 2 && row == 12) {
    col = dims.cols - 1;
    row = dims.rows - 1;
  }
  if (col == dims.cols - 1 && row == dims.rows - 1) {
    view.Focus(m.ListKind == kListColumn ? "edHoopKei1" : "btNext");
    return;
  }
  if (m.ListKind == kListGirder) {
    // False means the focus has already gone to "btNext"; opening a cell after that would pull it
    // back into the grid.
    if (!GirderBarNext(view, col, row)) return;
  } else if (SlabPage(m)) {
    if (!SlabBarNext(m, view, col, row)) return;
  } else {
    ReadingOrderNext(col, row, dims);
  }
  BeginBarEdit(m, view, EditCol, EditRow, move);
}

// Enter works down one position's cells before going across to the next. Rows 1 and 2 run (1, 1),
// (1, 2), (2, 1), (2, 2), (3, 1), (3, 2), then (1, 3); rows 7 to 9 do the same with three cells
// for a position.
bool GirderBarNext(TListView& view, std::int32_t col, std::int32_t row) {
  EditCol = col;
  EditRow = row;
  const bool last = col >= 3;
  switch (row) {
    case 1: case 3: case 5: case 7: case 11:  // diameters: their count or pitch below
    case 8: case 12:                          // pitches: their multiplier below
      EditRow = row + 1;
      break;
    case 2: case 4: case 6:  // counts and pitches: the next position's diameter
      if (last) EditCol = 1, EditRow = row + 1;
      else EditCol = col + 1, EditRow = row - 1;
      break;
    case 9: case 13:  // multipliers
      if (last && row == 13) {
        view.Focus("btNext");
        return false;
      }
      if (last) EditCol = 1, EditRow = row + 1;
      else EditCol = col + 1, EditRow = row - 2;
      break;
    case 10:  // 腹筋: diameter and count across
      // Column 3 of row 10 is closed, so from column 2 the cursor is sent to (3, 10), skipped
      // there, and comes back through this case to reach (1, 11).
      if (last) EditCol = 1, EditRow = 11;
      else EditCol = col + 1;
      break;
    default: break;
  }
  return true;
}

bool SlabBarNext(const TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row) {
  const bool v = IsVoidSlabEntry(m);
  EditCol = col;
  EditRow = row;
  if (col == 8) {
    // The row that follows column 8, indexed by the current row. A void slab goes through the rows
    // one by one; a plain one goes 1, 3, 6, 8, 11. Row 5 is not closed on a plain slab, so the
    // arrows can still reach it.
    static const std::int32_t plainNext[11] = {0, 3, 3, 6, 6, 6, 8, 8, 11, 10, 11};
    static const std::int32_t voidNext[11] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    if (row >= 1 && row <= 10) {
      EditCol = 1;
      EditRow = v ? voidNext[row] : plainNext[row];
      return true;
    }
  }
  if (col == 2 && row == 11) {
    EditCol = 1;
    EditRow = 12;
    return true;
  }
  if (col == 2 && row == 12) {
    view.Focus("btNext");
    return false;
  }
  // This may land on a closed even column of a count row; BeginBarEdit then moves on to the next
  // one.
  EditCol = col + 1;
  return true;
}

void SelectNumberPart(TListView& view, std::string_view text, std::string_view edit) {
  if (text.empty()) return;
  // For "@150" the selection starts at 1 and covers 3 characters, leaving the mark in place. An
  // empty text returns earlier and leaves the selection untouched.
  const std::size_t at = text.find_first_of("0123456789.");
  const auto length = static_cast<std::int32_t>(text.size());
  if (at == std::string_view::npos) {
    view.Select(edit, length, 0);
  } else {
    view.Select(edit, static_cast<std::int32_t>(at), length - static_cast<std::int32_t>(at));
  }
}

void ShowKeptBarText(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                     std::int32_t row) {
  const std::string kept = view.CellText(grid, col, row);
  view.SetText(edit, kept);
  SelectNumberPart(view, kept, edit);
  view.MarkRefused(edit);
}

void RefuseDiameterText(TListView& view, std::string_view grid, std::string_view edit, std::int32_t col,
                        std::int32_t row) {
  view.ShowMessage(kBarNotRegistered);
  ShowKeptBarText(view, grid, edit, col, row);
}

void AdvanceAfterDia(TMemberLists& m, TListView& view, std::int32_t& col, std::int32_t& row, std::int32_t slot) {
  // With a diameter present nothing moves here, and the choice of the next cell stays with the
  // caller.
  if (BarRowDiaCount(m, slot) > 0) return;
  const TGridDims dims = ListGridDims(m.ListKind).iron;
  switch (m.ListKind) {
    case kListGirder:
      // These slots are the last position of their bar, so the cursor returns to column 1 and
      // jumps over the rows below the diameter: two rows on for a diameter and count, three where
      // a multiplier follows as well. From row 7, slot 12 leads to row 10.
      if (slot == 3 || slot == 6 || slot == 9) {
        EditCol = 1;
        EditRow += 2;
      } else if (slot == 12) {
        EditCol = 1;
        EditRow += 3;
      } else if (slot == 13) {
        EditRow += 1;
      } else if (slot == 16) {
        view.Focus("btNext");
        return;
      } else if (slot >= 1 && slot <= 15) {
        // The next position's diameter is on the same row.
        EditCol += 1;
      }
      break;
    case kListRPlate:
    case kListSlab: {
      if (slot == 13) {
        EditCol = 1;
        EditRow = 12;
        break;
      }
      if (slot == 14) {
        view.Focus("btNext");
        return;
      }
      // The even column in between belongs to the diameter that is missing, so the step is two
      // columns.
      if (EditCol == 1 || EditCol == 3 || EditCol == 5) {
        EditCol += 2;
      } else if (EditCol == 7) {
        const bool v = IsVoidSlabEntry(m);
        EditCol = 1;
        // After the last diameter of a row the slot picks the next row, with the same targets as
        // the tables in SlabBarNext: slot 15 leads to row 2 on a void slab and to row 3 on a plain
        // one. Change both together.
        switch (slot) {
          case 15: EditRow = v ? 2 : 3; break;
          case 22: EditRow = 3; break;
          case 16: EditRow = v ? 4 : 6; break;
          case 38: EditRow = 6; break;
          case 17: EditRow = v ? 7 : 8; break;
          case 30: EditRow = 8; break;
          case 18: EditRow = v ? 9 : 11; break;
          case 42: EditRow = 11; break;
          case 26: EditRow = 5; break;
          case 34: EditRow = 10; break;
          default: break;
        }
      }
      break;
    }
    case kListWall:
    case kListFooting:
    case kListColumn:
    case kListPedestal:
      // These pages have one diameter to a row, so the next row is taken from the caller's row. If
      // its first cell is closed, as in pedestal row 5, BeginBarEdit goes on from there.
      EditCol = 1;
      if (row + 1 < dims.rows) {
        EditRow = row + 1;
      } else {
        view.Focus("btNext");
        if (m.ListKind != kListColumn && m.ListKind != kListPedestal) col = row = 1;
        return;
      }
      break;
    default: return;  // the void page has no bar cursor
  }
  BeginBarEdit(m, view, EditCol, EditRow, kMoveNext);
}

}  // namespace vorn
