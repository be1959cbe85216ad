#pragma once
// The level-4 concrete, formwork and earthwork sheets by member kind
// (部位別総集計表) and by floor (階別総集計表, floors in groups of fifteen).
// More than five concrete or formwork items in the project give the separate
// layout (22 item columns a sheet in an upper and a lower table); otherwise
// one side-by-side sheet carries both materials. The earthwork sheets follow.

#include "results/pages/report_device.h"

namespace vorn {

void Lvl4Bui_Print(TReportDevice& device);
void Lvl4Bui_SideBySide(TReportDevice& device);
void Lvl4BuiEarth_Print(TReportDevice& device);

void Lvl4Kai_Print(TReportDevice& device);
void Lvl4Kai_SideBySide(TReportDevice& device);
void Lvl4KaiEarth_Print(TReportDevice& device);

}  // namespace vorn
