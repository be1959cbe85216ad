#pragma once
// The pixel tests of a hover on a plan view: the square of a few pixels
// round the pointer, taken as its two diagonals in plan metres, and whether
// a straight edge or an arc crosses one of them. The framing-plan window and
// the composite-member plan share them; each decides the order in which it
// tries the two diagonals.

#include <cstdint>

#include "grid/plane_geometry.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

// Diagonal[0] runs from the lower left to the upper right of the square,
// Diagonal[1] from the lower right to the upper left.
struct TCursorBox {
  SegmentRec Diagonal[2];
};

// The square of half-side `halfPixels` round the pixel (px, py), unrounded
// plan metres. False where no pixel stands for a position (scale 0).
bool CursorBoxAt(const TPlanTransform& t, int px, int py, int halfPixels, TCursorBox& box);
// The same square round a position already in metres (a pointer snapped to
// a step); the scale must not be 0.
TCursorBox CursorBoxAround(const TPlanTransform& t, float x, float y, int halfPixels);

// The straight edge a-b crosses the diagonal (SegmentIntersect, GeomMode 0).
bool EdgeMeetsDiagonal(GeomPoint a, GeomPoint b, const SegmentRec& diagonal);

// The arc crosses the diagonal (SegmentArcIntersect in `geomMode`: the plan
// window counts a crossing at the arc's ends as well, kGeomModeWithEnds).
bool ArcMeetsDiagonal(const ArcRec& arc, const SegmentRec& diagonal, std::int32_t geomMode);

}  // namespace vorn
