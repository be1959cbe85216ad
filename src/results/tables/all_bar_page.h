#pragma once
// The combined table print's rebar and pressure-weld pages: the bar slots in
// use (flag not 0) packed from the left with every member kind's quantity,
// the kinds' rebar weights and shares, and per bar column the merged net
// weight, weight with losses and counted tonnes; the weld slots in use with
// every kind's count, the kinds' weld totals and shares. Two halves: bar
// columns 1 to 10 with weld columns 1 to 20, and 11 to 20 with 21 to 40.
// Landscape, 27 x 46, drawn by the level-4 rebar page's drawer.

#include "platform/gfx/canvas.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/level4_bar_rows_page.h"
#include "results/tables/table_page.h"

namespace vorn {

// Weight is the kinds' rebar weights (rows 0 to 15) and the sums of rows
// 17, 19 and 20; WeldSum the kinds' totals over every weld slot in use.
using TAllBarPageRec = TPrt430TextRec;

// Clears the record and fills it. A half's empty flag is 0 when an amount,
// total or weight of its bar columns or a count of its weld columns is not 0.
void AllBar_PageData(const TAllLvl4PageData& data, TAllBarPageRec& page);

// Mode 11 (or 1) the first half, any other the second; below 10 thin 1 and
// thick 50, from 10 thin 10 and thick 25.
void AllBar_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                  const TAllBarPageRec& page, int mode, const TTblPageOptions& options);

}  // namespace vorn
