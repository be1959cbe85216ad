#pragma once
// The printed check list: the shown grid on landscape pages of 33 floors,
// each page with the project name above and below, the outline and rules,
// the two heading rows, the floor rows of the page and the total and share
// rows. The caller runs the print job; the routines draw the pages and turn
// between them.

#include "results/checklist/check_list_grid.h"
#include "results/checklist/check_list_views.h"
#include "results/pages/report_device.h"

namespace vorn {

// Views 1-4 (22 x 39 cells).
void PrintQuantityCheck(TReportDevice& device, const TTextGrid& grid);
// View 5 (18 x 39 cells).
void PrintMemberCounts(TReportDevice& device, const TTextGrid& grid);
// View 6 (18 x 39 cells) with the averages beside the table.
void PrintMemberAreas(TReportDevice& device, const TTextGrid& grid, const TCheckListAverages& averages);

}  // namespace vorn
