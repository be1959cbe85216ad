#pragma once
// The pattern-2 level-1 detail pages (部位別階別詳細) of one floor and member
// kind: every member with its non-zero concrete, formwork and rebar lines side
// by side, identical members folded into one block listing their locations,
// each block kept on one page when it fits, closed by the member's totals.

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

// 1 while a level-1 page has its frame and has not been ended.
extern std::uint8_t Lvl1PagePending;

// Empties Lvl1List and SubList and loads the level-1 and long-formula files of
// (CalcSection, CalcFloor); a missing file gives an empty list, a damaged one
// is refused naming it (platform::fs::RecordFileError).
void LoadLevel1Detail();

// Sets CalcFloor and CalcSection, loads and prints the pages; the kind's last
// page is ended before it returns.
void PrintLevel1Detail(TReportDevice& device, std::int32_t floor, std::int32_t kind);

}  // namespace vorn
