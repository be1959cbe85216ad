#pragma once
// The level-2 earthwork page: per member of the group the ten earthwork
// quantities with their shares, closed by the group's total row (タイプ別計).
// Landscape, 36 x 24: every table row twice as high as on the other pages.

#include "platform/gfx/canvas.h"
#include "results/tables/earthwork_block.h"
#include "results/tables/level2_member_columns.h"
#include "results/tables/level_page_data.h"
#include "results/tables/table_page.h"

namespace vorn {

// Rows 0 to 17 are the members, row 18 the total row; the adjustment row has
// no number, name or count.
struct TPrt230TextRec : TTblLevel2Heads, TTblEarthBlockText<kLvl2Rows> {};

void Prt230_Format(const TLvl2PageData& data, TPrt230TextRec& text);
// As Prt210_Draw.
void Prt230_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt230TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
