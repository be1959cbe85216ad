/*
 * Keeps the check list's view state and places its bottom rows: with 10 floors, totals on row 14.
 */
#include "results/checklist/check_list_grid.h"

#include "app/program_tables.h"

namespace vorn {

std::int32_t CheckListView = 0;
std::uint8_t CheckListInnerLengths = 0;

int TotalRow() { return FloorCount + 4; }
int ShareRow() { return FloorCount + 5; }

}  // namespace vorn
