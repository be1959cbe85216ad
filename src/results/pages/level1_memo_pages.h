#pragma once
// The level-1 sheets (各部位計算式詳細): the formula lines of one kind on one
// floor, chosen by item kind, thirty-eight lines a sheet under a head of
// their own (border, column rules, title at size 10, column headings).

#include <cstdint>

#include "results/pages/page_frame.h"
#include "results/pages/report_device.h"

namespace vorn {

void Lvl1Memo_Print(TReportDevice& device, std::int32_t floor, std::int32_t kind);
void Lvl1Memo_PageHead(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, std::int32_t floor, std::int32_t kind);

}  // namespace vorn
