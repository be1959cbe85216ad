#pragma once
// The two prints of the data check: the plan-name grid (データ照合) and the
// list grid (titled with the check item). Each page is a print job of its
// own, the pages of a print one print command (platform/gfx/pdf_notice_scope.h),
// in landscape, drawn with the page geometry of the page size: top T,
// row height D, bottom B, columns of A (plan grid) or E (list grid).

#include <cstdint>
#include <string>

#include "calc/core/check_names.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// The plan-name grid sgrFsz: 210 rows a page in seven groups of 30.
void PrintPlanNameGrid(TPlanPrintDevice& page, const TCheckGrid& grid, const std::string& projectName);

// The list grid sgrLst of check item `item`, titled `title` (the text of the
// item list): 120 rows a page in four groups for items 0 and 2, 210 in seven
// for items 1 and 3; findings of item 0 cut to 20 bytes and "...".
void PrintListGrid(TPlanPrintDevice& page, const TCheckGrid& grid, std::int32_t item, const std::string& title,
                   const std::string& projectName);

}  // namespace vorn
