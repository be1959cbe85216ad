#pragma once
// The top and the bottom main bars of the girder in hand: one bar line per
// class and size of the main-bar classification that the level-difference
// anchorage left (continuous, anchored, extra end and centre bars, and the
// end bars joined with centre bars of the same size), with the anchorage each
// end takes from the specification by what it meets, hooks, laps or
// pressure welds, cut-off ranges and extra lengths. They also leave the
// anchorage texts of the ends in GEndAncTexts.

#include <cstdint>

namespace vorn {

void GirderTopMainBars();
void GirderBottomMainBars();

// The thickest wall that begins or ends at the plan node on the member's
// floor, walls of the member's own plan line left out; kNoWallAtNode when
// none meets the node, 0 for a wall missing from the wall list.
inline constexpr float kNoWallAtNode = -9999.0f;
float WallThicknessAtNode(std::int32_t node);

// The formula variables h, a, c/g and w of a girder's bar terms at the
// start (0), the centre (1) or the end (2); w is the wall thickness given
// (no wall reads as 0).
void GirderVars_At(int position, float wallThickness = 0);

}  // namespace vorn
