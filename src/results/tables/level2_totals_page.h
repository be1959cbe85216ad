#pragma once
// The level-2 totals page (部位別階別集計表): per member of one member kind on
// one floor the concrete and formwork of five items with sums and shares,
// and the rebar of bars 1 to 10 and the rest with its weight, and the
// pressure welds of items 1 to 7 and the rest with their sum; each table
// closed by the group's total row (its level-3 row). Landscape, 42 x 48.

#include "platform/gfx/canvas.h"
#include "results/tables/level2_member_columns.h"
#include "results/tables/level_page_data.h"
#include "results/tables/table_page.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

// Rows 0 to 17 are the members, row 18 the total row.
// No "*" marks the adjustment row.
struct TPrt210TextRec : TTblLevel2Heads, TTblItemBlockText<kLvl2Rows>, TTblBarWeldBlockText<kLvl2Rows> {};

// Clears `text` and fills it; Empty is 1 unless a member row holds a value.
void Prt210_Format(const TLvl2PageData& data, TPrt210TextRec& text);

// Draws one page (neither starts nor ends one). viewWidth, viewHeight: the
// printer page less 10 device units each way. Pen mode 0: thin 1, thick 50;
// any other: thin 10, thick 30.
void Prt210_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt210TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
