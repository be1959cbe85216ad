#pragma once
// New nodes of the line tools: the node set up as every new node starts, the
// clearance a free node keeps from nodes and member lines, and the split of a
// member segment at new nodes, which keeps the members on the line running
// through them.

#include <cstdint>
#include <vector>

#include "plan/model/fsz_model.h"

namespace vorn {

// Room for n more nodes; false after the capacity message.
bool RoomForNodes(TFszModel& m, std::int32_t n);

// Appends a node and its point at (x, y): faces rule 3, levels unset, no
// name, no end bars. The caller has checked the room.
std::int32_t NewPlanNode(TFszModel& m, float x, float y);

// False when a point lies within 0.1 m of a node or of a member segment.
bool PointIsClear(TFszModel& m, float x, float y);

// Splits segment `seg` of row `row` at the given nodes (in order from its
// start; consecutive indices): the later segments move up with their
// openings, region flags and outer-end details, the pieces take the member
// values of the split segment, inner end codes "C" at the new nodes. False,
// with nothing changed, after the capacity message.
bool SplitPlanSegment(TFszModel& m, std::int32_t row, std::int32_t seg, const std::vector<std::int32_t>& nodes);

}  // namespace vorn
