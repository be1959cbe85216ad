#pragma once
// The level-2 concrete and formwork sheets (14 x 40) and the earthwork and
// extra sheets (12 x 40) of one calculation kind on one floor: every member
// of the level-2 file with its count, eleven item columns a group (ten
// earthwork items), thirty-six members a sheet, the totals under the last.

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

void Lvl2ConKata_Print(TReportDevice& device, std::int32_t floor, std::int32_t kind);
void Lvl2Earth_Print(TReportDevice& device, std::int32_t floor, std::int32_t kind);

}  // namespace vorn
