#pragma once
// Terms shared by the column and pedestal bar lines: the extension of the
// head and foot reinforcement with the column's letters, and whether two
// sizes may meet in a pressure weld under 異径圧接に関して.

#include <cstdint>
#include <string_view>

namespace vorn {

// The value in m of a 柱脚補強伸び / 柱頭補強伸び term: its first h is the
// clear height (H for a stud column, else H - G), its first g the girder
// depth G, its first c the larger section size; then as any bar term.
float ReinfExt_Eval(std::string_view term, std::int32_t diameter);

// False when the two sizes must be lapped: GasJointPtn 1 by size classes
// more than 2 apart, 2 by more than 5 mm, 3 by more than 7 mm.
bool GasJoint_Allowed(std::int32_t sizeA, std::int32_t sizeB);

}  // namespace vorn
