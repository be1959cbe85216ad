#pragma once
// The number of bars laid at a pitch over a length: the member-list editor
// counts bars over a slab's widths with it, the calculations over members.

#include <cstdint>

namespace vorn {

// Number of bars at `pitch` mm over `length` m: the length in whole mm
// (length x 1000 rounded, halves to even) divided by the pitch, a remainder
// counting as one more space, plus one bar. 0 when the pitch is 0. The length
// is float32 on purpose: callers' lengths are float32 values, and the count
// of a length near a half millimetre depends on it.
std::int32_t Honsu_ByPitch(float length, std::int32_t pitch);

}  // namespace vorn
