/*
 * Starts from the default of pattern 0 and side -1 and overwrites it just for accepted face
 * combinations.
 */
#include "composite/mashicon_record.h"

namespace vorn {

MashiPattern MashiPatternOf(std::int32_t faceCount, const std::int32_t faceCodes[2]) {
  MashiPattern p;
  if (faceCount == 1) {
    switch (faceCodes[0]) {
      case kFaceTop:
        p.Pattern = 1;
        break;
      case kFaceBottom:
        p.Pattern = 2;
        break;
      case kFaceLeft:
      case kFaceRight:
        p.Pattern = 3;
        p.SideCode = faceCodes[0];
        break;
      default:
        break;
    }
    return p;
  }
  if (faceCount != 2) return p;
  auto isSide = [](std::int32_t f) { return f == kFaceLeft || f == kFaceRight; };
  // Slot order is levelled out here: {3, 0} gives side 0 and other 3, hence pattern 4.
  std::int32_t side = isSide(faceCodes[0]) ? faceCodes[0] : faceCodes[1];
  std::int32_t other = isSide(faceCodes[0]) ? faceCodes[1] : faceCodes[0];
  // Two sides as in {0, 2}, or none as in {1, 3}, keep the default.
  if (!isSide(side) || isSide(other)) return p;
  if (other == kFaceTop) {
    p.Pattern = 4;
  } else if (other == kFaceBottom) {
    p.Pattern = 5;
  } else {
    return p;
  }
  p.SideCode = side;
  return p;
}

}  // namespace vorn
