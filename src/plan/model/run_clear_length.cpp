// The clear length of a girder or wall run on the plan, from the outline the
// plan draws and exports: its faces end where the column on the end node, or
// a member meeting there, cuts them.
#include "plan/model/member_clear_length.h"
#include "plan/model/member_outlines.h"

namespace vorn {

float RunClearLength(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last) {
  if (row < 0 || row >= kFszLineCapacity || first < 0 || last < first || last >= kFszSegmentCapacity) return 0.0f;
  FszMemberOutline(m, row, first, last);
  // Face 0 runs from outline point 0 to point 3, face 1 from 7 to 4.
  const TClearFaces faces{{{MemberOutlineX[0], MemberOutlineY[0]}, {MemberOutlineX[7], MemberOutlineY[7]}},
                          {{MemberOutlineX[3], MemberOutlineY[3]}, {MemberOutlineX[4], MemberOutlineY[4]}}};
  const TFszGBWRec& g = m.GBW[row][first];
  if (g.Kind == kItemStraight) return static_cast<float>(MemberClearLength(faces));
  if (g.Kind != kItemArc) return 0.0f;
  // The face radii as the outline drew them.
  const long double half = MemberRun.WidthB / 2.0L;
  const long double axis = static_cast<long double>(g.ArcRadius) + MemberRun.Offset;
  const TFaceArcs arcs{{g.ArcCentreX, g.ArcCentreY}, {static_cast<float>(axis - half), static_cast<float>(axis + half)}};
  return static_cast<float>(MemberClearLength(faces, arcs));
}

}  // namespace vorn
