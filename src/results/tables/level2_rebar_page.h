#pragma once
// The level-2 rebar and pressure-weld page: per member of the group the bars
// 11 to 20 and the weld items 8 to 57 that Name.DB flags, one column each,
// with the weight of those bars and the sum of those welds. Landscape, 42 x 48.

#include "platform/gfx/canvas.h"
#include "results/tables/flagged_blocks.h"
#include "results/tables/level2_member_columns.h"
#include "results/tables/level_page_data.h"
#include "results/tables/table_page.h"

namespace vorn {

// Rows 0 to 17 are the members, row 18 the total row; the adjustment row has
// no number, name or count.
struct TPrt220TextRec : TTblLevel2Heads, TTblFlaggedBlockText<kLvl2Rows> {};

void Prt220_Format(const TLvl2PageData& data, TPrt220TextRec& text);
// As Prt210_Draw.
void Prt220_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt220TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
