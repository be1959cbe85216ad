#pragma once
// The level-4 summary sheet (一括表): per total kind (Lvl4KaiMode 0) or per
// floor (1, sheets of fifteen floors) the concrete, formwork, reinforcement
// per bar size, reinforcement weight, pressure welds per weld size and the
// ratios per concrete, closed by the type-total line; under and beside the
// table the reinforcement totals, the earthwork by member group (by-kind
// sheets only) and the building data with ratios per area.
//
// Reads the level totals (calculation order), the workspace's run settings
// and BukkenMainBuf, the program tables and ReportOptions.

#include "results/pages/report_device.h"

namespace vorn {

// Draws the sheets and turns the page after each, its last one included.
void Lvl4Sum_Print(TReportDevice& device);

}  // namespace vorn
