#pragma once
// The nominal diameter of a bar size read from its name in BarNames ("D13"
// is 13 mm). Every path that needs a bar's diameter reads it here: the
// calculation's bar routines, the previews of the member lists' additional
// parts and of the formula window, the member-list printing.

#include <cstdint>

namespace vorn {

// The diameter (mm) of a bar row: the whole number its digits make before
// the first point, every other character passed over ("D9.5" gives 9, not
// 95). 0 for an empty name, a name without digits, or a row outside 0..100.
std::int32_t BarDia_Number(std::int32_t barRow);
// As BarDia_Number, but 100 where that gives 0, so an unset weld-from row
// never starts pressure welding.
std::int32_t BarDia_NumberOr100(std::int32_t barRow);

}  // namespace vorn
