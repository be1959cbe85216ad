#pragma once
// Outline geometry of the composite-member window: the outlines of the
// opening sizes by shape, the filling triangles and the inside test of the
// working outline, a member expanded with its points, the label point of a
// thickening on an arc girder, the circle through a chord with a rise, and
// the place of an opening on its wall. Lengths in m; angles as fractions of
// a full turn.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

// TriangulateOutline sources.
inline constexpr std::int32_t kOutlineFromMember = 0;       // member of CurFloor, expanded first
inline constexpr std::int32_t kOutlineFromSectionV = 1;     // SectionPartsV
inline constexpr std::int32_t kOutlineFromSectionH = 2;     // SectionPartsH
inline constexpr std::int32_t kOutlineFromWorkMember = 3;   // WorkMember as it is

// Sets every size's outline by its shape (1 ... 16; another shape is drawn
// as the rectangle of shape 1), its shape code from ShapeText, SizeName :=
// ListName and the bounding box. An arched head (shape 14) whose circle
// cannot be found keeps a straight head; the reason is told once.
void BuildFixSizeOutlines(TComplexModel& m);
// The outline of one size; false (with `message`) when an arched head had
// no circle.
bool BuildFixSizeOutline(TFixSizeRec& size, std::string& message);

// Splits the source outline into triangles (Triangles) and returns their
// number: n - 2 for n points; 0 for a deleted member (code -1), an index of
// 3000 or more, or fewer than 3 points.
std::int32_t TriangulateOutline(TComplexModel& m, std::int32_t index, std::int32_t source);

// Inside test of (x, y) against TestOutline with rays of `rayLength`, in the
// mode OutlineTestMode, which it resets to 0.
bool PointInOutline(TComplexModel& m, float rayLength, float y, float x);

// Copies member CurMemberIndex of CurFloor and its points into WorkMember
// (empty when the index is outside the floor's members).
void ExpandMember(TComplexModel& m);

// Label point of the thickening whose outline is in WorkMember: on the mean
// radius of its first two arc edges, half way along the first. False when
// the outline has fewer than two arc edges.
bool CalcMashiLabelPos(const TComplexModel& m, GeomPoint& label);

// Direction of a segment as a fraction of a turn: 0.25 vertical, 0
// horizontal, otherwise between -0.25 and 0.25.
float LineTurnFraction(float x1, float y1, float x2, float y2);

// The circle through the chord (x1, y1) - (x2, y2) with the rise: for a
// slanted chord the centre of smaller X. Fails (Message set, no centre)
// for a rise of 0 and where no centre exists.
struct TCircleResult {
  bool Found = false;
  float CentreX = 0, CentreY = 0, Radius = 0;
  std::string Message;
};
TCircleResult CircleThroughPoints(float rise, float x1, float y1, float x2, float y2);

// Places the opening `fix` on its wall part by its position code: X along
// the part (elevation X, +28) and level (+32). `wallPart` is the part's
// outline on the section (X along it, Y level); `wallStart` the plan point
// where the wall starts, from which the opening's plan point (+36, +40) is
// measured. False, changing nothing, when the opening has no size.
bool CalcFixturePlanPos(const TComplexModel& m, const std::vector<GeomPoint>& wallPart, GeomPoint wallStart,
                        TFixAllRec& fix);

}  // namespace vorn
