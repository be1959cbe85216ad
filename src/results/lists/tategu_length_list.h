#pragma once
// The wall-opening perimeter list: metres of opening edge per wall of the
// member list and floor, from the wall calculation's WallTateguLength<f>.vrn,
// with wall, floor and grand totals; printed on list sheets and written as
// "壁開口部周囲長集計.csv".

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

// Builds the table in SlitLengthTable(): (0,0) the grand total, row 0 the
// listed wall names from column 2, row 1 their totals, rows f + 1 the floor
// label, floor total and wall values. The flag is not used.
void TateguLength_Make(std::uint8_t flag = 0);
// The sheets of all floors (the range is not used); no sheet without a listed wall.
void TateguLength_Print(TReportDevice& device, std::int32_t firstFloor, std::int32_t lastFloor);
// "壁開口部周囲長集計.csv" of all floors (the range is not used).
void Csv_TateguLength(std::int32_t firstFloor, std::int32_t lastFloor);

}  // namespace vorn
