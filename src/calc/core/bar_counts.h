#pragma once
// The bar-row look-ups of the bar routines: a bar size
// is a row 1..100 of BarNames ("D13"), its diameter the digits of that name.

#include <cstdint>
#include <string_view>

// The member calculations count bars by pitch with these look-ups.
#include "app/pitch_count.h"

namespace vorn {

// The diameter (mm) of a bar row: the decimal digits of its name, letters
// blanked, read as one number ("D10.5" gives 105). 0 for an empty name, a
// name without digits, or a row outside 0..100.
std::int32_t BarDia_Number(std::int32_t barRow);
// As BarDia_Number, but 100 where that gives 0, so an unset weld-from row
// never starts pressure welding.
std::int32_t BarDia_NumberOr100(std::int32_t barRow);

// The last bar row 1..100 whose name equals the text; 0 when none.
std::int32_t BarDia_IndexOf(std::string_view sizeName);
// The first bar row 1..100 whose name equals the text; 0 when none or the
// text is empty.
std::int32_t BarSize_IndexOf(std::string_view sizeName);

}  // namespace vorn
