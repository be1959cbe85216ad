#pragma once
// The bar-count lists (本数集計, N0～N9): the bars the calculation counted
// under the category tokens N0..N9, from <K>-HonsuNumberData<f>.vrn of the
// footings, pedestals, mat slabs, columns, girders, slabs and walls. A
// summary per category by floor and bar size (printed, or "本数の集計表.csv")
// and every record ("本数詳細.csv").

#include <cstdint>

#include "results/pages/report_device.h"

namespace vorn {

// print 1: the summary sheets of every category with counts on `device`;
// print 0: "本数の集計表.csv" (the device is not used and may be null).
void HonsuShukei_Out(std::uint8_t print, TReportDevice* device = nullptr);
// "本数詳細.csv". The argument is not used.
void Csv_HonsuDetail(std::int32_t ignored = 0);

}  // namespace vorn
