#pragma once
// How an opening that its wall cannot hold is told, in every window that
// places openings on walls: both sizes, metres with three decimals.

#include <string>

namespace vorn {

// Sizes are kept to the millimetre: a side fits up to half a millimetre over.
inline constexpr float kOpeningSizeSlack = 0.0005f;
inline bool OpeningSideFits(float side, float wallSide) { return side <= wallSide + kOpeningSizeSlack; }

// label + " " + width "x" height + " が壁 " + wallW "x" wallH + " からはみ出します。"
std::string OpeningOutsideWallText(const std::string& label, float width, float height, float wallW, float wallH);

}  // namespace vorn
