/*
 * Builds the message for an opening that exceeds its wall; it checks nothing itself, so callers
 * decide with OpeningSideFits.
 */
#include "openings/opening_wall_fit.h"

#include "app/number_format.h"

namespace vorn {

std::string OpeningOutsideWallText(const std::string& label, float width, float height, float wallW, float wallH) {
  return label + " " + Num_Str3(width) + "x" + Num_Str3(height) + " が壁 " + Num_Str3(wallW) + "x" + Num_Str3(wallH) +
         " からはみ出します。";
}

}  // namespace vorn
