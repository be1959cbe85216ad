/*
 * Keeps the cell texts in one row-major vector and answers from them which member kinds and floors
 * are printed. Level-1 kinds are first translated to grid columns, since one kind can cover
 * several; level-2 kinds are the column numbers themselves. Progress marks go through the same
 * cells, so a blank mark also deselects.
 */
#include "results/tables/selection_grid.h"

#include "results/tables/result_table_codes.h"

namespace vorn {

namespace {

const std::string kEmpty;

// The columns a level-1 member kind stands for; the first is the one tested.
// A code below 1 stands for no column.
std::vector<int> Level1Columns(int kind) {
  // Without this, 0 would fall to the default case and mark the floor-name column.
  if (kind < 1) return {};
  switch (kind) {
    case kLvl1Girders: return {kKindFoundationGirder, kKindFoundationBeam, kKindGirder, kKindBeam};
    case kLvl1Column: return {kKindColumn};
    case kLvl1Slabs: return {kKindSlab, kKindSlabOnGrade};
    // Kind 7 gives column 11.
    default: return {kind <= kLvl1MatSlab ? kind : kind + 4};
  }
}

}  // namespace

void TPrtSelectionGrid::SetRowCount(int rows) {
  if (rows < 0) rows = 0;
  // The row width is fixed, so resizing keeps the remaining rows in place.
  cells_.resize(static_cast<std::size_t>(rows) * kSelectionGridColumns);
  rowCount_ = rows;
}

const std::string& TPrtSelectionGrid::Cell(int column, int row) const {
  if (column < 0 || column >= kSelectionGridColumns || row < 0 || row >= rowCount_) return kEmpty;
  return cells_[static_cast<std::size_t>(row) * kSelectionGridColumns + column];
}

void TPrtSelectionGrid::SetCell(int column, int row, std::string text) {
  if (column < 0 || column >= kSelectionGridColumns || row < 0 || row >= rowCount_) return;
  cells_[static_cast<std::size_t>(row) * kSelectionGridColumns + column] = std::move(text);
}

bool CellSelected_L1(const TPrtSelectionGrid& grid, int kind, int floor) {
  if (kind == kAllCode || floor == kAllCode) return true;
  const std::vector<int> columns = Level1Columns(kind);
  // One column answers for the whole group; text in the others is not looked at.
  return !grid.Cell(columns.empty() ? kind : columns.front(), floor).empty();
}

bool CellSelected(const TPrtSelectionGrid& grid, int kind, int floor) {
  if (kind == kAllCode || floor == kAllCode) return true;
  return !grid.Cell(kind, floor).empty();
}

void MarkProgress_L1(TPrtSelectionGrid& grid, int kind, int floor, int mode) {
  const char* mark = mode == 0 ? kMarkPrint : mode == 1 ? "レベル１\r印刷中" : "";
  // For 99999 the column lies outside the grid, so SetCell drops the mark.
  for (int column : Level1Columns(kind)) grid.SetCell(column, floor, mark);
  grid.Repaint();
}

void MarkProgress(TPrtSelectionGrid& grid, int kind, int floor, int mode) {
  static const char* const kMarks[] = {"レベル２\r印刷中", "レベル３\r印刷中", "レベル４\r印刷中"};
  const char* mark = mode == 0 ? kMarkPrint : mode >= 2 && mode <= 4 ? kMarks[mode - 2] : "";
  grid.SetCell(kind == kAllCode ? 0 : kind, floor == kAllCode ? 0 : floor, mark);
  grid.Repaint();
}

}  // namespace vorn
