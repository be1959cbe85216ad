#pragma once
// The bar lines of one bar row of a stair or parapet section: the first bar
// with its count and, for two alternating bars, the second.

#include <array>
#include <cstdint>

#include "openings/section_records.h"

namespace vorn {

struct SectionBarLine {
  std::int32_t Bar = 0;    // BarNames row, 0 none
  std::int32_t Count = 0;
};
using SectionBarLinePair = std::array<SectionBarLine, 2>;

// Counts as given (count kind 0), or by pitch over the run length in metres
// (kind 1), the first bar taking the odd one of two alternating bars. A line
// is to be written only when its bar and its count are above 0.
SectionBarLinePair SectionBarLines(const TSectionBarRow& bars, float runLength);

}  // namespace vorn
