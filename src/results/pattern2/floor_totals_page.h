#pragma once
// The pattern-2 level-3 page of one floor (階集計表): the floor's concrete and
// formwork totals, its rebar in up to seven bar-size columns and its pressure
// welds in up to four weld-pair columns (the last one "他" when more are
// used), over the fifteen report kinds. Reads the totals in report order
// (PrepareLevel4Totals).

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

// Draws one page for the floor and turns the page.
void PrintFloorTotals(TReportDevice& device, std::int32_t floor);

}  // namespace vorn
