#pragma once
// The reference data of the last calculation as texts for the reference-data
// window: the slab-connected beam lengths with the areas A x B (view 1), the
// beam bottom and top formwork lines with the wall-connection deductions
// (view 2), and the formwork totals by floor and formwork kind. The grids
// have 8 columns; data rows start at row 1 under the headers.

#include <cstdint>
#include <string>

#include "results/text_grid.h"

namespace vorn {

// The window's state for the program run: the view (0 none yet, 1 slab-
// connected lengths, 2 beam formwork), the floor (0 all), the item chosen in
// the view's item box (0 all) and the number of data rows shown.
extern std::int32_t AvailView;
extern std::int32_t AvailFloor;
extern std::int32_t AvailFilter;
extern std::int32_t AvailRowCount;

// An empty 8 x 10 grid with the column widths of the view (view 2 widens the formula column).
void ResetAvailGrid(TTextGrid& grid, std::int32_t view);

// View 1 of AvailFloor (all floors when 0): the slabs carrying sub-base item
// AvailFilter (all when 0), `b` in column 6; AvailRowCount set. The areas
// are not computed (CalcSlabToGArea).
void ShowSlabToG(TTextGrid& grid, const std::string& b);
// View 2 of AvailFloor: the lines of formwork kind row AvailFilter - 1 (all
// when 0) and the floor's deductions of the admitted kinds; AvailRowCount set.
void ShowGKataDetail(TTextGrid& grid);

// Column 7 = A x B of rows 1 .. AvailRowCount with both filled (else 0) and
// `total` = their sum, three decimals. A cell of column 5 or 6 that is no
// number stops there: the rows before it are computed, `badRow` names the
// row, `total` is unchanged and false comes back.
bool CalcSlabToGArea(TTextGrid& grid, std::string& total, int& badRow);
// The message for a row whose A or B is no number.
std::string SlabToGNumberMessage(int row);

// The formwork totals over all floors: a column per formwork kind whose total
// is not 0, a row per floor, the 合計 row and column.
void ShowGKataTotals(TTextGrid& grid);

}  // namespace vorn
