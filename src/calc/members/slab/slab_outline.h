#pragma once
// The clear outline of the slab (or mat slab) being computed: the polygon
// bounded by the faces of the members under its region's edges, with per
// edge the member that carries it, its direction, its top levels and its
// face, and from these the corners, the side lengths, the levels and the
// slope.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "calc/members/slab/slab_side.h"

namespace vorn {

struct TFszSlabRec;

// A region whose boundary names a member the floor does not have: the slab
// cannot be computed and the run stops after telling the user (the text is
// the message shown).
class TSlabOutlineError : public std::runtime_error {
 public:
  explicit TSlabOutlineError(const std::string& message) : std::runtime_error(message) {}
};

// The message of a slab, or a mat slab when CalcSection says so, that cannot
// be computed (floor name, 1-based number, name).
std::string SlabNotComputableText();

// Builds the outline of region CalcMemberNo of the kind on CalcFloor into the
// working values. An outline that does not close within 20 edges leaves its
// corners unset and its sides 0. Throws TSlabOutlineError for a boundary
// piece that names no member of the floor.
void SlabOutline_Build(const TSlabSide& side);

// The per-edge values of edge `edge` from node `startNode` to node
// `endNode`, whose first boundary piece is `cursor`; moves the cursor past
// the edge's last piece.
void SlabEdge_Build(const TFszSlabRec& region, std::int32_t edge, std::int32_t startNode, std::int32_t endNode,
                    std::int32_t& cursor);

// Levels of the region into the working values: top level (0 and slope mode
// when the region has none), bottom level by the thickness.
void SlabLevels_Set(const TFszSlabRec& region);

// Walks the region's outline edge by edge (SlabEdge_Build); false when the
// outline does not close within 20 edges. The thickened pieces start empty;
// with `resetOutline` the edges, corners, sides and faces do too.
bool SlabEdges_Walk(const TFszSlabRec& region, bool resetOutline = true);

// The number of edges of the outline just walked: the first edge without
// member (above 9000), 19 when every slot has one.
std::int32_t SlabEdgeCount();

}  // namespace vorn
