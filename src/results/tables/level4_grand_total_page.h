#pragma once
// The level-4 grand-total page: the values of level4_grand_total_values.h on
// a landscape page of 42 columns, 38 rows with the earthwork table when the
// rows are member kinds, 31 rows without it (and with the blocks moved) when
// they are floors.

#include "platform/gfx/canvas.h"
#include "results/tables/level4_grand_total_values.h"
#include "results/tables/table_page.h"

namespace vorn {

// Pen mode 0: thin 1, thick 50; any other: thin 10, thick 25.
void Prt410_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt410TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
