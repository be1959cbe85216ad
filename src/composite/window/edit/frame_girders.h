#pragma once
// The girders inside a formwork frame (a room): which girders of the floor
// reach into it, the part of each girder's outline that lies in the room as
// a closed polygon of girder segments appended to the frame, and the marks
// of edges that two such polygons, or a polygon and the room, share.

#include <cstdint>

#include "composite/complex_model.h"

namespace vorn {

// InnerGirderList := the girders of the floor with an edge midpoint inside
// the current frame, in member order.
void CollectInnerGirders(TComplexModel& m);

// With the room in FrameWorkPtsA and one girder in FrameWorkPtsB: marks the
// points of each that lie inside the other (0) or not (1), gives a room
// corner that is a girder corner the girder's reference and, unless
// `marksOnly`, builds the girder's part inside the room in FrameWorkPtsC.
void ClipGirderToFrame(TComplexModel& m, std::int32_t marksOnly);

// Appends the closed polygon of FrameWorkPtsC as kind-2 segments of trace
// number k to FrameSegList.
void AddClippedGirderSegs(TComplexModel& m, std::int32_t k);

// States -1 and -2 of the inner-girder edges of the current frame that a
// later polygon shares reversed (-2 alone when the partner is the room's).
void MarkSharedGirderSegs(TComplexModel& m);

// The whole step for a new room: collects its girders and appends each
// one's part inside it (trace numbers 1, 2 ...) to the current frame, then
// marks the shared edges.
void AddInnerGirders(TComplexModel& m);

}  // namespace vorn
