#pragma once
// The pattern-2 level-2 pages (部位別階別集計表): every member of one report
// kind on one floor with its count and its quantities per item, eleven items
// to a column group, 21 members to a page. A member kind (TSectionKind)
// prints its report kinds in turn (girders 地中大梁, 地中小梁, 大梁, 小梁;
// slabs 床, 土間スラブ); each is loaded with LoadLevel2Files first, so a
// kind without a file or without items prints nothing.

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

// Concrete and formwork: on one page for at most five items of each, else a
// concrete pass and a formwork pass as ReportOptions.Contents 1 and 2 say.
void PrintLevel2ConcreteFormwork(TReportDevice& device, std::int32_t floor, std::int32_t section);
// Rebar by bar size and welds by weld pair, as Contents 4 and 5 say.
void PrintLevel2RebarWeld(TReportDevice& device, std::int32_t floor, std::int32_t section);

}  // namespace vorn
