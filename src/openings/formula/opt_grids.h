#pragma once
// The fourteen formula grids of the formula window by number (CurGrid), their
// data rows, and which earthwork slot each earthwork grid shows.

#include <cstddef>

#include "openings/opt_records.h"

namespace vorn {

inline constexpr int kOptGridCount = 14;
inline constexpr int kGridConcrete = 1;  // sgrConCal
inline constexpr int kGridFormwork = 2;  // sgrKataCal
inline constexpr int kGridRebar = 3;     // sgrIronCal
inline constexpr int kGridWeld = 12;     // sgrGas
// Grids 4 ... 11, 13 and 14 are the earthwork grids.
inline constexpr int kGridBuilding = 1000;  // CurGrid while the window builds its grids

bool IsEarthGrid(int grid);
// Earthwork slot 1 ... 10 shown by an earthwork grid; 0 for the other grids.
int SlotOfGrid(int grid);
// The earthwork grid of slot 1 ... 10.
int GridOfSlot(int slot);
// Data rows of a grid (20, 30 or 10).
int GridRowCount(int grid);
// Data columns of a grid (5, 8, 2 or 3), column 0 holding the row numbers.
int GridColumnCount(int grid);
// The result column (4, 7, 3), 0 for the weld grid.
int ResultColumn(int grid);

// Column of the formula (2, 2, 2, 1; 0 for the weld grid) and of the
// multiplier, bar count or weld count (3, 3, 6, 2).
int FormulaColumn(int grid);
int MultiplierColumn(int grid);
// The bytes the entry keeps of the text of column `col`: 25 of a formula,
// 15 of a multiplier, bar count or weld count; 0 for the other columns.
std::size_t CellCapacity(int grid, int col);
// The stored formula and multiplier of row 0 ... of a grid in an entry;
// nullptr where the grid has none or the row lies outside it.
ShortString<25>* FormulaField(TOptRec& rec, int grid, int row);
ShortString<15>* MultiplierField(TOptRec& rec, int grid, int row);
const ShortString<25>* FormulaField(const TOptRec& rec, int grid, int row);
const ShortString<15>* MultiplierField(const TOptRec& rec, int grid, int row);

}  // namespace vorn
