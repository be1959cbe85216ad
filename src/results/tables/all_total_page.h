#pragma once
// The combined table print's grand-total page: per member kind of the
// merged projects the concrete and formwork with their shares, the rebar of
// bar slots 1 to 8 and the rest, the kind's rebar weight with its share, the
// welds of slots 4 to 6 and the rest, and the formwork and rebar per
// concrete; under them the grand totals and, per bar column, the net weight,
// the weight with losses and the counted tonnes as the merge summed them;
// the earthwork by member group, the areas and six frame ratios. Landscape,
// 42 x 37, drawn by the grand-total drawer the level-4 page shares.

#include "platform/gfx/canvas.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/grand_total_sheet.h"
#include "results/tables/table_page.h"

namespace vorn {

using TAllTotalPageRec = TTblGrandTotalCells;  // Ratio 0 to 5 used

inline constexpr int kAllFrameRatios = 6;

// Clears the record and fills it. Empty is 1 unless a concrete, formwork,
// weight or weld value or share, an earthwork value or share, an area or a
// frame ratio is not 0. Every division by 0 gives 0, an empty cell.
void AllTotal_PageData(const TAllLvl4PageData& data, TAllTotalPageRec& page);

// Mode 0: thin 1, thick 50; any other: thin 10, thick 25.
void AllTotal_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                    const TAllTotalPageRec& page, int mode, const TTblPageOptions& options);

}  // namespace vorn
