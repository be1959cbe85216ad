#pragma once
// The thickened stretches (梁増打) of the girders under one slab edge: one
// piece per member segment of the edge that a thickening covers, with its
// length along the girder, its top and bottom levels at both ends and its
// side data. The faces step reads them to decide whether a low girder still
// carries the slab; the concrete step deducts their side parts.

#include <cstdint>

namespace vorn {

struct TFszSlabRec;

// Appends the pieces of the edge that starts at boundary piece `cursor` of
// the region and ends at the first piece whose member segment has `endNode`
// at one of its ends; sets EdgeThickFirst[edge] to its first piece. A piece
// that names no member of the floor ends the edge with nothing recorded. A
// slab with more pieces than the tables hold stops the run naming it.
void SlabThickPieces_Collect(const TFszSlabRec& region, std::int32_t cursor, std::int32_t startNode,
                             std::int32_t endNode, std::int32_t edge);

}  // namespace vorn
