#pragma once
// The girder a wall stands on (found on the floor below through the wall's
// end points, not by plan line) and the beam thickenings of the girders
// below and above the wall that overlap it: a table of overlap lengths and
// thickening heights, lower girder first, that the wall's concrete and
// formwork deduct.

#include <cstdint>

namespace vorn {

// The node of floor `to` within 0.01 m in X and Y of node `node` of floor
// `from` (an index past the from floor's nodes is first taken less 10000);
// 8888 when none.
std::int32_t MatchingNode_FindNorm(std::int32_t from, std::int32_t to, std::int32_t node);

// LowerGirderName, LowerTopSt/Ed (9999 when none, 0 for a foundation wall)
// and the lower entries of the thickening table.
void WallLowerGirder_Find();

// LowerThickCount := the entries so far; then the bottom thickenings of the
// girder on the wall's own segments.
void WallUpperThick_Collect();

}  // namespace vorn
