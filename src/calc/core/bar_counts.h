#pragma once
// Bar counts by pitch and the bar-row look-ups of the bar routines: a bar size
// is a row 1..100 of BarNames ("D13"), its diameter the digits of that name.

#include <cstdint>
#include <string_view>

namespace vorn {

// Number of bars at `pitch` mm over `length` m: the length in whole mm
// (length x 1000 rounded, halves to even) divided by the pitch, a remainder
// counting as one more space, plus one bar. 0 when the pitch is 0. The length
// is float32 on purpose: callers' lengths are float32 values, and the count
// of a length near a half millimetre depends on it.
std::int32_t Honsu_ByPitch(float length, std::int32_t pitch);

// The diameter (mm) of a bar row: the decimal digits of its name, letters
// blanked, read as one number ("D10.5" gives 105). 0 for an empty name, a
// name without digits, or a row outside 0..100.
std::int32_t BarDia_Number(std::int32_t barRow);
// As BarDia_Number, but 100 where that gives 0, so an unset weld-from row
// never starts pressure welding.
std::int32_t BarDia_NumberOr100(std::int32_t barRow);

// The last bar row 1..100 whose name equals the text; 0 when none.
std::int32_t BarDia_IndexOf(std::string_view sizeName);

}  // namespace vorn
