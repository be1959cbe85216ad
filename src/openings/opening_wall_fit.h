#pragma once
// How an opening that its wall cannot hold is told, in every window that
// places openings on walls: both sizes, metres with three decimals.

#include <string>

namespace vorn {

// label + " " + width "x" height + " が壁 " + wallW "x" wallH + " からはみ出します。"
std::string OpeningOutsideWallText(const std::string& label, float width, float height, float wallW, float wallH);

}  // namespace vorn
