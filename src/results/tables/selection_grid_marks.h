#pragma once
// What the table print dialog does to its selection grid: the rows and
// headings from Name.DB (at opening and after every run), the marks the
// buttons set or clear over a selection, the double-click toggle and the
// linked member kinds of level 1 (the girders and beams 4, 5, 7, 8 print
// together on the level-1 pages, as do the slabs 9 and 10).

#include "results/tables/result_tables.h"
#include "results/tables/selection_grid.h"

namespace vorn {

// The headings of columns 1 to 15 (member kinds 1 to 15), the last three the
// project's miscellaneous parts (ZatsuNames).
std::string SelectionGridHeading(int column);

// Opens tbl_Name on its primary order, looks up record 1, sets the floor
// rows and headings, and closes it. At opening (`afterRun` false) the rows,
// the corner and the floor names are set only when the record exists; after
// a run they are set in any case (no record: 0 floors, only the heading row)
// and every data cell holding text becomes "印刷". A 階数 outside 0 to 100 is
// held at that range: Name.DB has 100 floor names.
void Prt_BuildGrid(TPrtTables& tables, TPrtSelectionGrid& grid, bool afterRun);

// Writes `text` into every data cell (columns 1 to 15, floor rows) of the
// rectangle; the headings are left alone.
void Prt_MarkCells(TPrtSelectionGrid& grid, int left, int top, int right, int bottom, const std::string& text);

// The double-click on cell (column, row): with level 1 ticked, a cell of
// {4, 5, 7, 8} or {9, 10} toggles its group in that row ("印刷" empties it,
// anything else marks it); otherwise the cell alone ("印刷" becomes empty,
// any other text or none becomes "印刷").
void Prt_ToggleCell(TPrtSelectionGrid& grid, int column, int row, bool level1Ticked);

// Level 1 ticked: in every floor row a group with a cell holding exactly
// "印刷" is marked whole.
void Prt_LinkLevel1Groups(TPrtSelectionGrid& grid);

}  // namespace vorn
