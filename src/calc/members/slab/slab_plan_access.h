#pragma once
// The floor's plan as the slab steps read it: member segments by flat index,
// node positions (with their moves) and the flat index of a boundary piece.

#include <cstdint>

#include "calc/core/calc_member_record.h"
#include "calc/members/member_work.h"
#include "grid/plane_geometry.h"

namespace vorn {

struct TFszSlabRec;

// The member segment of flat index m on CalcFloor; null when m is outside
// the floor's segments.
const TCalcMemberRec* SlabMemberAt(std::int32_t m);
// The flat index of boundary piece q of the region (a row or segment above
// 9000 takes the value of piece 0).
std::int32_t SlabPieceMember(const TFszSlabRec& region, std::int32_t q);
// The plan node's position with its move (X + dX, Y + dY), and without it.
// A node outside the floor's nodes throws TCalcError.
GeomPoint SlabNodePos(std::int32_t node);
GeomPoint SlabNodeGridPos(std::int32_t node);
// The segment's two end nodes: start and end node of a straight segment, the
// arc run's ends for an arc (references made plain).
void SlabMemberEnds(const TCalcMemberRec& m, std::int32_t& start, std::int32_t& end);

}  // namespace vorn
