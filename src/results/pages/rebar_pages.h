#pragma once
// The reinforcement and pressure-weld sheets: level 4 by member kind or by
// floor (Lvl4KaiMode), level 3 of one floor, level 3 of one calculation kind
// over a floor range, and level 2 of one kind on one floor (member rows).

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

void Lvl4ReBar_Print(TReportDevice& device);
void Lvl3KaiReBar_Print(TReportDevice& device, std::int32_t floor);
void Lvl3BuiReBar_Print(TReportDevice& device, std::int32_t kind, std::int32_t firstFloor, std::int32_t lastFloor);
void Lvl2ReBar_Print(TReportDevice& device, std::int32_t floor, std::int32_t kind);

}  // namespace vorn
