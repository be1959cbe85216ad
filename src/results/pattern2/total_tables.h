#pragma once
// The level-4 pages of print pattern 2, by report kind or by floor as
// Lvl4KaiMode says, over the totals in report order (PrepareLevel4Totals):
// the summary (一括表), concrete and formwork by item, rebar by bar size and
// pressure welds by weld pair. Each draws its pages and turns the page after
// each one; the tables ticked off in ReportOptions.Contents are left out as
// their layouts say.

#include "results/pages/report_device.h"

namespace vorn {

void PrintSummaryTable(TReportDevice& device);
void PrintConcreteFormworkTable(TReportDevice& device);
void PrintRebarWeldTable(TReportDevice& device);

}  // namespace vorn
