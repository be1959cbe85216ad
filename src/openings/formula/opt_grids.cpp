/*
 * Answers, for a grid number, how many rows and columns the grid has, which columns hold formula,
 * multiplier and result, and where an entry stores a row's texts. One table pairs earthwork grids
 * with slots and is read in both directions. The field lookups check the row against the grid's
 * row count before indexing the entry, so callers can loop over rows and test for nullptr.
 */
#include "openings/formula/opt_grids.h"

namespace vorn {

namespace {

// Grid 4 ... 14 -> slot (grid 12, the weld grid, none).
constexpr int kSlotOfGrid[11] = {1, 4, 3, 2, 6, 7, 8, 5, 0, 9, 10};

}  // namespace

bool IsEarthGrid(int grid) { return SlotOfGrid(grid) != 0; }

int SlotOfGrid(int grid) { return grid >= 4 && grid <= 14 ? kSlotOfGrid[grid - 4] : 0; }

// Expects a slot of 1 ... 10; 0 would match the weld grid's table entry and give 12. Slot 5, for
// example, is found at index 7, grid 11.
int GridOfSlot(int slot) {
  for (int grid = 4; grid <= 14; ++grid) {
    if (kSlotOfGrid[grid - 4] == slot) return grid;
  }
  return 0;
}

int GridRowCount(int grid) {
  if (grid == kGridConcrete || grid == kGridFormwork) return 20;
  if (grid == kGridRebar) return 30;
  return 10;
}

int GridColumnCount(int grid) {
  if (grid == kGridConcrete || grid == kGridFormwork) return 5;
  if (grid == kGridRebar) return 8;
  if (grid == kGridWeld) return 2;
  return 3;
}

int ResultColumn(int grid) {
  if (grid == kGridConcrete || grid == kGridFormwork) return 4;
  if (grid == kGridRebar) return 7;
  if (grid == kGridWeld) return 0;
  return 3;
}

int FormulaColumn(int grid) {
  if (grid == kGridWeld) return 0;
  return IsEarthGrid(grid) ? 1 : 2;
}

int MultiplierColumn(int grid) {
  if (grid == kGridConcrete || grid == kGridFormwork) return 3;
  if (grid == kGridRebar) return 6;
  return 2;
}

std::size_t CellCapacity(int grid, int col) {
  // Must come first: the weld grid's formula column is 0, so column 0 would otherwise be taken for
  // a formula cell.
  if (col < 1) return 0;
  if (col == FormulaColumn(grid)) return ShortString<25>::kCapacity;
  if (col == MultiplierColumn(grid)) return ShortString<15>::kCapacity;
  return 0;
}

ShortString<25>* FormulaField(TOptRec& rec, int grid, int row) {
  // The cast to const selects the other overload instead of calling this one again; removing const
  // afterwards is valid because the caller's record is not const.
  return const_cast<ShortString<25>*>(FormulaField(static_cast<const TOptRec&>(rec), grid, row));
}

ShortString<15>* MultiplierField(TOptRec& rec, int grid, int row) {
  return const_cast<ShortString<15>*>(MultiplierField(static_cast<const TOptRec&>(rec), grid, row));
}

const ShortString<25>* FormulaField(const TOptRec& rec, int grid, int row) {
  // An unknown grid number counts as ten rows here and reaches the nullptr at the end, as the weld
  // grid does, having no formula.
  if (row < 0 || row >= GridRowCount(grid)) return nullptr;
  if (grid == kGridConcrete) return &rec.ConcreteRows[row].Formula;
  if (grid == kGridFormwork) return &rec.FormworkRows[row].Formula;
  if (grid == kGridRebar) return &rec.RebarRows[row].Formula;
  if (IsEarthGrid(grid)) return &EarthSlot(rec, SlotOfGrid(grid))[row].Formula;
  return nullptr;
}

const ShortString<15>* MultiplierField(const TOptRec& rec, int grid, int row) {
  if (row < 0 || row >= GridRowCount(grid)) return nullptr;
  if (grid == kGridConcrete) return &rec.ConcreteRows[row].Multiplier;
  if (grid == kGridFormwork) return &rec.FormworkRows[row].Multiplier;
  if (grid == kGridRebar) return &rec.RebarRows[row].BarCount;
  if (grid == kGridWeld) return &rec.WeldRows[row].Count;
  if (IsEarthGrid(grid)) return &EarthSlot(rec, SlotOfGrid(grid))[row].Multiplier;
  return nullptr;
}

}  // namespace vorn
