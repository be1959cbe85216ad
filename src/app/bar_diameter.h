#pragma once
// The nominal diameter of a bar size: the digits of its name in BarNames
// ("D13" is 13 mm). The calculation's bar routines and the member-list
// printing read it.

#include <cstdint>

namespace vorn {

// The diameter (mm) of a bar row: the decimal digits of its name, letters
// blanked, read as one number ("D10.5" gives 105). 0 for an empty name, a
// name without digits, or a row outside 0..100.
std::int32_t BarDia_Number(std::int32_t barRow);
// As BarDia_Number, but 100 where that gives 0, so an unset weld-from row
// never starts pressure welding.
std::int32_t BarDia_NumberOr100(std::int32_t barRow);

}  // namespace vorn
