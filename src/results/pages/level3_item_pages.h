#pragma once
// The level-3 concrete, formwork and earthwork sheets of one floor (member
// kinds as rows, 階別集計表) and of one calculation kind over a floor range
// (floors as rows, 部位別集計表, one set per total kind). The layout (separate
// or side by side) follows the project's item counts, as on level 4.

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

void Lvl3KaiConKata_Print(TReportDevice& device, std::int32_t floor);
void Lvl3KaiConKata_SideBySide(TReportDevice& device, std::int32_t floor);

void Lvl3BuiConKata_Print(TReportDevice& device, std::int32_t kind, std::int32_t fromFloor, std::int32_t toFloor);
void Lvl3BuiConKata_SideBySide(TReportDevice& device, std::int32_t kind, std::int32_t fromFloor,
                               std::int32_t toFloor);

}  // namespace vorn
