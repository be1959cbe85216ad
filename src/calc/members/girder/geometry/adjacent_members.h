#pragma once
// The members meeting an end node that carries no column, pedestal or footing:
// which of them supports the line member being laid out, which it runs
// through, and their plan outlines for the face search of the placement.
// Results go to the line-member work (Adjacent, SupportOutlineX/Y, …).

#include <cstdint>
#include <string_view>

#include "grid/plane_geometry.h"

namespace vorn {

// Fills the adjacent-member table for `node` of the calculation floor: every
// other member whose run ends at or runs through the node, with its relation
// to the member `ownName` whose run starts at segment `firstIdx`. All members
// are kept, however many meet there. `lastIdx` is not read.
void AdjacentMembers_Find(std::int32_t firstIdx, std::int32_t lastIdx, std::int32_t node, std::string_view ownName);

// The outline of table entry i into SupportOutlineX/Y: 0 for an entry that is
// no support (relation 2), 1 a polygon of 12 points, 2 an arc band (two arc
// records, see AdjacentBandArc), plus 10000 for a member run through to its
// far face (relation 3).
std::int32_t AdjacentOutline_Build(std::size_t i);

// The arc records of an arc band outline: 0 the inner, 1 the outer side.
ArcRec AdjacentBandArc(int side);

// AdjArcMidX/Y and AdjArcRise of the arc run from segment s to segment e.
void AdjacentArcMid_Calc(std::int32_t s, std::int32_t e);

// GirderListTop and GirderSubBaseTotal of the girder of that name in floor 1's
// list (0 when not listed); a rubble item takes the rubble height entered at
// the girder's start node.
void GirderSubBase_Load(std::string_view name);

}  // namespace vorn
