#pragma once
// The number of bars a bar row stands for along a length, as the footing
// pictures draw them.

#include <cstdint>

#include "lists/list_bar_row.h"

namespace vorn {

// Nothing entered: 0. Count mode (0): value 1 + value 2. Pitch mode (1): 0
// for pitch 0; else over the length in whole millimetres c, c div pitch + 1
// when the pitch divides c, c div pitch + 2 otherwise. Other modes: 0.
// Damaged counts saturate at the int32 limits instead of wrapping.
std::int32_t PicBarCount(std::int32_t mode, std::int32_t entered, std::int32_t value1, std::int32_t value2,
                         float lengthMetres);
std::int32_t PicBarCount(const TLstBarRow& row, float lengthMetres);

}  // namespace vorn
