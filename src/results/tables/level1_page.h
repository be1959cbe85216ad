#pragma once
// The level-1 page (計算式詳細): the formula lines of one member block on a
// portrait page of 18 x 64 grid cells, up to 60 lines with their names,
// formulas, result and remark, ruled by line group.

#include "platform/gfx/canvas.h"
#include "results/tables/level_page_data.h"
#include "results/tables/table_page.h"

namespace vorn {

// The printable record of a loaded one: each line keeps the texts its kind
// prints. EndFlag 1 (do not print) unless a line of `data` has a result.
void Prt110_Format(const TLvl1PageData& data, TLvl1PageData& page);

// Draws the page on the current printer page (neither starts nor ends one).
// viewWidth, viewHeight: the printer page less 10 device units each way.
// Pen mode 0: thin lines 1, thick 50; any other: thin 10, thick 30.
void Prt110_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TLvl1PageData& page, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
