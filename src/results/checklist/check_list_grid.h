#pragma once
// The check list's state for the program run and the rows of its grid
// (a TTextGrid): row 0 and 1 headings, floor f on row f + 2, the totals on
// row FloorCount + 4 and the shares of the quantity views below them.

#include <cstdint>

#include "results/text_grid.h"

namespace vorn {

// The view shown (CheckListView): 0 none yet, 1 concrete, 2 formwork,
// 3 rebar, 4 pressure welds, 5 member counts, 6 member areas and lengths.
// Print and CSV act on it; it lives for the program run.
extern std::int32_t CheckListView;
// 1: beam and wall lengths between inner faces in view 6 (CheckListInnerLengths).
extern std::uint8_t CheckListInnerLengths;

inline int FloorRow(int floor) { return floor + 2; }
int TotalRow();
int ShareRow();

}  // namespace vorn
