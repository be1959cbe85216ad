#pragma once
// Operations that change the line graph of the plan of one floor: the
// direction of a tangent, the check whether a point may be removed, the
// removal of marked points with the renumbering of every node reference, the
// deletion of marked segments, the compaction of lines without segments, and
// the mid points of arc segments. Openings, the per-segment region flags and
// outer-end details follow their segment wherever segments move.
// (Line directions: LineAngleTurns of the plane geometry.)

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn {

inline constexpr std::int32_t kNodeMarkedForRemoval = -99;
inline constexpr std::int32_t kRemovedEnd = -1111;

// Moves the per-segment records of a segment (both region flags and both
// outer-end details) to another slot, wherever a segment moves.
void MoveSegmentFlags(TFszModel& m, int fromRow, int fromSeg, int toRow, int toSeg);

// Direction of the tangent at P of a circle centred at C, in turns.
float ArcTangentTurns(float cx, float cy, float px, float py);

// Judges SelNode: Status -99 when it may be removed, else 0 with a message.
void CheckPointRemovable(TFszModel& m);
// Removes every node with Status -99 and joins the segments on both sides.
void RemoveMarkedPoints(TFszModel& m);
// Deletes every segment whose member Status is -100 (the slot stays).
void DeleteMarkedSegments(TFszModel& m);
// Removes the lines without segments and closes the gaps.
void CompactPlanLines(TFszModel& m);

// Recompute ArcRise, ArcMidX, ArcMidY of arc segments first..last of a line:
// from the point records (segment records) or the node records (members).
void PlanArc_LineMids(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last);
void PlanArc_GBWMids(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last);

}  // namespace vorn
