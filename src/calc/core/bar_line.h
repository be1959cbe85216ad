#pragma once
// One bar line of the member in hand in CurCalcLine: the next free line
// (TakeBarLine stops past the block's capacity naming the member), its name
// and size, and the quantity and result from its formula.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// The next line with its name and the bar name of the size; its index.
std::int32_t BarLine_Begin(std::string_view name, std::int32_t size);

// Stores the formula (cut to its field) and, from the value of the whole
// formula, the quantity "=" + value + multiplier and the result. The multiplier
// is "*" + count + "*" + PlaceCount, or "*" + PlaceCount where the count is
// inside the formula.
void BarLine_Finish(std::int32_t line, std::string_view formula, std::string_view multiplier);

// "*" + count + "*" + PlaceCount.
std::string CountTimesPlace(std::int32_t count);

}  // namespace vorn
