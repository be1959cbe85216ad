#pragma once
// Pick geometry of the composite-member editor: where a straight segment
// crosses a circle or an arc, the node marks of the point move, the tidying
// of a member's vertices after a move (near-equal coordinates made equal,
// centre again) and the signed offset of a point along a segment. Plan
// metres in float32.

#include <cstdint>

#include "composite/complex_model.h"

namespace vorn {

// The crossings of the segment with the circle, exactly (not by sampling
// tangent chords, which also "hit" segments passing near the circle): in
// CircleCross1X/Y and CircleCross2X/Y with their flags, by increasing angle
// from the positive X direction. True when there is at least one.
bool CircleSegmentCross(TComplexModel& m, float centreX, float centreY, float radius, SegmentRec segment);

// Crossings of the segment held in ExtSegPoints with the circle of radius
// |r| round the centre, in ArcCross1X/Y and ArcCross2X/Y (9999 = none); a
// radius below 0.001 gives the centre twice. Two crossings within 0.005 m
// of each other on one axis share their mean on that axis.
void ArcSegmentCross(TComplexModel& m, float radius, float centreY, float centreX);

// Node marks (first field of the node records) to 0: of CurFloor, of every floor.
void ClearPointMarksFloor(TComplexModel& m);
void ClearPointMarksAll(TComplexModel& m);
// On every floor the work field and the colour mark of every member and the
// mark of every node to 0; group markers stay.
void ClearAllMarks(TComplexModel& m);

// Member CurMemberIndex of `floor`: every vertex X within 0.01 m of an
// earlier vertex's X takes it, likewise Y.
void SnapMemberPoints(TComplexModel& m, std::int32_t floor);
// Member CurMemberIndex of `floor`: its centre := middle of its vertices'
// bounding box ((0, 0) without vertices). Returns the member (a blank
// record when the index is outside the floor).
TComplexRec CalcMemberCentre(TComplexModel& m, std::int32_t floor);

// The signed distance from A = (x0, y0) to the foot of Q = (x0 + dx, y0 + dy)
// on the line through A and B = (x1, y1): negative when the foot lies
// outside the segment, 0 within 0.001 m of A.
float OffsetAlongSegment(float dy, float dx, float y1, float x1, float y0, float x0);

}  // namespace vorn
