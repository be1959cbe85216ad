#pragma once
// The combined table print's page of member kinds: for the fifteen member
// kinds of the merged projects the concrete and formwork of five items each
// with the kind's sums and every share, and the ten earthwork items with
// their shares; the total row (タイプ別計) is the sum of the kinds.
// Landscape, 40 x 41, drawn by the level-4 member-kind page's drawer.

#include <memory>

#include "platform/gfx/canvas.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/level4_kind_page.h"
#include "results/tables/table_page.h"

namespace vorn {

using TAllKindPageRec = TTblKindEarthText;

// Clears the record and fills it; Empty is 1 when every amount, total and
// share is 0.
void AllKind_PageData(const TAllLvl4PageData& data, TAllKindPageRec& page);

// Mode 0: thin 1, thick 50; any other: thin 10, thick 25.
void AllKind_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                   const TAllKindPageRec& page, int mode, const TTblPageOptions& options);

// The kind columns of the combined record as a level-4 record of the member
// kinds (labelled "基礎" … "階段" and the miscellaneous parts' names) whose
// total row is the sum of the fifteen kinds; the title with its unit; names,
// flags, areas and the per-slot weight fields as they are.
std::unique_ptr<TLvl4PageData> AllKindRows(const TAllLvl4PageData& data);

}  // namespace vorn
