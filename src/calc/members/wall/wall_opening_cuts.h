#pragma once
// The wall bars that the openings of a plan wall cut out: per opening and
// size one deduction line over the opening's height (width), or two where a
// cut shape leaves a shorter part, with the anchorage the opening takes off.

#include <cstdint>

namespace vorn {

void WallVertOpeningCuts();
// `count` bars of `size` cut by an opening at `position`.
void WallVertOpeningCutLine(std::int32_t size, std::int32_t count, std::int32_t position);
void WallHorzOpeningCuts();
void WallHorzOpeningCutLine(std::int32_t size, std::int32_t count, std::int32_t position);

}  // namespace vorn
