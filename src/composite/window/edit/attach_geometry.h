#pragma once
// The geometry of an attached member (mode 4) without any drawing: the
// reference it is measured from, the outline of a member of a given width on
// its axis, where its end lies, whether the outline stands on the reference
// member, the cuts of its ends against edges, the width and name it takes
// from the member lists, and the length shown in whole steps.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/views/attach_state.h"
#include "grid/plane_geometry.h"

namespace vorn {

using TAttachCorners = std::array<GeomPoint, 4>;

// The corners kept in the state.
TAttachCorners CornersOf(const TAttachState& s);
void SetCorners(TAttachState& s, const TAttachCorners& c);

// The reference segment and its slope (dY/dX; 1.0 and vertical when |dX| is
// below 0.001).
void SetAttachReference(TAttachState& s, GeomPoint a, GeomPoint b);

// The outline of a member of half width `half` on the axis a -> b: corners 0
// and 1 across a, 2 and 3 across b (1 and 2 to the left of the axis), then
// turned so that the diagonals' crossing sees corner 1 at no smaller a
// direction than corner 0. False (corners unchanged) for an axis of no length.
bool AttachCorners(GeomPoint a, GeomPoint b, float half, TAttachCorners& c);

// The end of the axis from `start` for the cursor: the cursor itself at a
// free angle; otherwise the cursor's foot on the line through `start` square
// to the reference (a vertical reference keeps the start's Y, a horizontal
// one its X).
GeomPoint AttachEndPoint(const TAttachState& s, GeomPoint start, GeomPoint cursor, bool freeAngle);

// Crossings of the segment with the closed outline's edges (the last back to
// the first).
std::int32_t OutlineCrossings(const std::vector<GeomPoint>& outline, SegmentRec seg);

// The far end cut against `cut` (30 m longer): the side 1 -> 2 (5 m longer)
// gives corner 2, the side 3 -> 0 gives corner 3; a side that does not cross
// keeps its corner.
void CutFarEnd(TAttachCorners& c, SegmentRec cut);
// The near end cut against the picked edge a - b likewise (corners 1 and 0),
// then the outline moved onto an end of the edge when corner 0, else corner
// 1, lies within 0.01 m of it on both axes.
void CutNearEnd(TAttachCorners& c, GeomPoint a, GeomPoint b);

// Half the width of the new member: the centre width of girder list row
// `row` of the floor for a girder, the wall list row's thickness for a wall,
// 0 for anything else or a row that is not there.
float AttachHalfWidth(const TComplexModel& m, std::int32_t floor, std::int32_t kind, std::int32_t row);

// The rows ListBox1 offers in mode 4: a blank, the name and its size in
// brackets for each girder of the floor's list (" G1 (350x700)", centre
// width x depth in mm) or each wall (" W1 (180)", thickness in mm); none for
// the other kinds.
std::vector<std::string> AttachListRows(const TComplexModel& m, std::int32_t floor, std::int32_t kind);

// The member name in a list row " G1 (350x700)": without the first
// character, up to the first blank, at most 12 bytes (whole characters).
std::string AttachNameFromRow(const std::string& row);

// The distance in whole steps of `stepsPerMetre`, as millimetres without
// decimals.
std::string AttachLengthText(GeomPoint a, GeomPoint b, float stepsPerMetre);

// The ends of the edge of member `member` of the floor that starts at its
// vertex `vertex` (an index in the floor's points); the last vertex closes on
// the first. False when either is not there.
bool MemberEdgeAt(const TComplexModel& m, std::int32_t floor, std::int32_t member, std::int32_t vertex, GeomPoint& a,
                  GeomPoint& b);

// The ends of the second reference or cutting edge highlighted last: the
// reference line from its node A to its node B, or the member edge. False
// when it is not there.
bool HighlightedRefEnds(const TComplexModel& m, std::int32_t floor, const TAttachState& s, GeomPoint& a, GeomPoint& b);

}  // namespace vorn
