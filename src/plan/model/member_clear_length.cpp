/*
 * Measures a run's two long faces separately and averages them, so a run with skewed ends gets the
 * length along its middle.
 */
#include "plan/model/member_clear_length.h"

#include "grid/float_trig.h"

namespace vorn {

long double MemberClearLength(const TClearFaces& f) {
  return (LongDoubleDistance(f.Start[0], f.End[0]) + LongDoubleDistance(f.Start[1], f.End[1])) / 2;
}

// Both faces share one centre; only the radius differs.
long double MemberClearLength(const TClearFaces& f, const TFaceArcs& a) {
  const long double face0 =
      ArcLength_Calc(f.Start[0].x, f.Start[0].y, a.Centre.x, a.Centre.y, f.End[0].x, f.End[0].y, a.Radius[0]);
  const long double face1 =
      ArcLength_Calc(f.Start[1].x, f.Start[1].y, a.Centre.x, a.Centre.y, f.End[1].x, f.End[1].y, a.Radius[1]);
  return (face0 + face1) / 2;
}

}  // namespace vorn
