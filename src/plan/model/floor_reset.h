#pragma once
// Rebuilding the current floor from the grid file, and the alignment of a
// footing under the column of the floor above.

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn {

// Reads "Grid.vrn" of the work folder into the grid copy and rebuilds every
// node and member record of the floor from it; openings are emptied and the
// region counts set to 0. Nothing happens without "Grid.vrn"; a damaged grid
// file is refused with a message (result false).
bool ResetFloorToGrid(TFszModel& m);

// axis 1: the rule and value of the offset along Y; 2: along X. Puts the
// node's centre under the column of the floor above at the same position, or
// resets the axis to rule 3, value 0 when there is none.
void AlignFootingToUpperColumn(TFszModel& m, std::int32_t node, std::int32_t axis);

}  // namespace vorn
