#pragma once
// The clear outline of the mat slab being computed as closed edges for the
// footing deduction: corner k starts edge k; an arc edge runs in its
// direction around its face circle.

#include <vector>

#include "calc/members/matslab/outline_inside.h"

namespace vorn {

// The outline's edges, one per traced edge (at most 19).
std::vector<TOutlineEdge> RPlateOutline_Edges();

// Whether the point lies inside the mat slab (within 0.001 of its outline counts).
bool PointInRPlate(GeomPoint p);

}  // namespace vorn
