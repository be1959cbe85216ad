#pragma once
// The bar-row look-ups of the bar routines: a bar size
// is a row 1..100 of BarNames ("D13"), its diameter the digits of that name.

#include <cstdint>
#include <string_view>

// The member calculations count bars by pitch with these look-ups.
#include "app/pitch_count.h"
// The diameter of a bar size.
#include "app/bar_diameter.h"

namespace vorn {

// The last bar row 1..100 whose name equals the text; 0 when none.
std::int32_t BarDia_IndexOf(std::string_view sizeName);
// The first bar row 1..100 whose name equals the text; 0 when none or the
// text is empty.
std::int32_t BarSize_IndexOf(std::string_view sizeName);

}  // namespace vorn
