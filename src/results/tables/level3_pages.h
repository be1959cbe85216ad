#pragma once
// The level-3 pages of one floor over its member kinds (order 階別) or of one
// member kind over its floors (order 部材別), up to 15 rows and the total row
// (the level-4 row of that floor or kind): the totals page (40 x 42), the
// rebar and pressure-weld page of the flagged bars 11 to 20 and weld items 8
// to 57 (40 x 41) and the earthwork page (34 x 21). Each has the two steps of
// the table pages; the tables are the level-2 pages' with 15 rows.

#include "platform/gfx/canvas.h"
#include "results/tables/earthwork_block.h"
#include "results/tables/flagged_blocks.h"
#include "results/tables/row_labels.h"
#include "results/tables/level_page_data.h"
#include "results/tables/table_page.h"
#include "results/tables/totals_blocks.h"

namespace vorn {

struct TPrt310TextRec : TTblRowHeads, TTblItemBlockText<kLvl34Rows>, TTblBarWeldBlockText<kLvl34Rows> {};
struct TPrt320TextRec : TTblRowHeads, TTblFlaggedBlockText<kLvl34Rows> {};
struct TPrt330TextRec : TTblRowHeads, TTblEarthBlockText<kLvl34Rows> {};

// Clear the record and fill it; Empty is 1 unless a row 0 to 14 holds a value of the page.
void Prt310_Format(const TLvl3PageData& data, TPrt310TextRec& text);
void Prt320_Format(const TLvl3PageData& data, TPrt320TextRec& text);
void Prt330_Format(const TLvl3PageData& data, TPrt330TextRec& text);

// Draw one page (neither start nor end one). viewWidth, viewHeight: the
// printer page less 10 device units each way. Pen mode 0: thin 1, thick 50;
// any other: thin 10, thick 30.
void Prt310_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt310TextRec& text, int pageNo, const TTblPageOptions& options);
void Prt320_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt320TextRec& text, int pageNo, const TTblPageOptions& options);
void Prt330_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt330TextRec& text, int pageNo, const TTblPageOptions& options);

}  // namespace vorn
