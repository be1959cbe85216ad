#pragma once
// A TTextGrid on a window's string grid and back: the texts, the row and
// column counts and the column widths the grid's builder asked for.

#include "platform/ui/string_grid.h"
#include "results/text_grid.h"

namespace vorn {

// Shows the texts with the builder's column widths (the grid keeps its fixed rows and columns).
void ShowTextGrid(platform::ui::TStringGrid& grid, const TTextGrid& texts);
// The texts the string grid holds now (what the user typed included).
TTextGrid ReadTextGrid(const platform::ui::TStringGrid& grid);

}  // namespace vorn
