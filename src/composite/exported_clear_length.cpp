#include "composite/exported_clear_length.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grid/float_trig.h"
#include "plan/model/member_clear_length.h"

namespace vorn {

namespace {

constexpr std::int32_t kArcShape = 2;

GeomPoint At(const TComplexPtRec& p) { return GeomPoint{p.X, p.Y}; }

// The radius of the face arc that starts at corner `from`: its own, else its
// distance from the centre.
float FaceRadius(const TComplexPtRec& from, GeomPoint centre) {
  return from.ArcRadius != 0 ? std::fabs(from.ArcRadius) : static_cast<float>(LongDoubleDistance(At(from), centre));
}

}  // namespace

bool MemberCorners(const TComplexModel& m, std::int32_t floor, const TComplexRec& member, TComplexPtRec (&c)[4]) {
  const auto& points = m.PointsOf(floor);
  int found = 0;
  for (std::int32_t i = std::max(member.FirstPoint, 0);
       i < member.EndPoint && static_cast<std::size_t>(i) < points.size() && found < 4; ++i) {
    const TComplexPtRec& p = points[static_cast<std::size_t>(i)];
    if (p.Corner != 0) c[found++] = p;
  }
  return found == 4;
}

float ExportedClearLength(const TComplexModel& m, std::int32_t floor, const TComplexRec& member) {
  TComplexPtRec c[4];
  if (!MemberCorners(m, floor, member, c)) return -1.0f;
  const TClearFaces faces{{At(c[0]), At(c[3])}, {At(c[1]), At(c[2])}};
  if (std::abs(member.ShapeCode) != kArcShape) return static_cast<float>(MemberClearLength(faces));
  // Face 0 runs counter-clockwise from c0 to c1; face 1, stored from c2 back
  // to c3 with its radius negative, from c3 to c2.
  const GeomPoint centre{c[0].ArcCentreX, c[0].ArcCentreY};
  const TFaceArcs arcs{centre, {FaceRadius(c[0], centre), FaceRadius(c[2], centre)}};
  return static_cast<float>(MemberClearLength(faces, arcs));
}

}  // namespace vorn
