#pragma once
// The part of a wall that reaches into the footing at one of its ends: the
// adjustment term of the wall's concrete or formwork formula and its detail
// text for the long formula. Reads the wall and end values of the work;
// rounds the end's support shift and slope height to two decimals and keeps
// them so.

#include <string>

namespace vorn {

struct TWallEndAdjust {
  std::string Term;    // "-1.23" / "+0.40", empty when nothing is adjusted
  std::string Detail;  // "-(" … ")", empty likewise
};

// start: the run's start end, else its far end; formwork: face areas
// (both faces), else volume.
TWallEndAdjust WallFootingEnd_Adjust(bool start, bool formwork);

}  // namespace vorn
