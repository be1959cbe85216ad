#pragma once
// Whether a slab's bars end in the girder under an edge or run on into the
// neighbouring slab: the pre-pass records the slab's bar rows of the
// crossing direction on its segments' link records; the main pass splits
// each edge into an anchored and a continuous length.

#include <cstdint>

#include "calc/members/slab/slab_side.h"

namespace vorn {

// Records the current slab's edge data (direction flags and bar rows) on the
// link records of its boundary segments. `n` is the edge count, `firstFlag`
// the direction flag of edge 0 (1 on the long sides, see the shape cases),
// `rectangle` whether the shape is one of the rectangle cases and
// `longFirst` whether side 0 is a long side of it.
void SlabEdgeData_Record(const TSlabSide& side, std::int32_t n, std::int32_t firstFlag, bool rectangle,
                         bool longFirst);

// The plan segments of edge k into EdgeSegList.
void EdgeSegs_Collect(std::int32_t k);

// EdgeAnchoredLen and EdgeContinuousLen of edge k.
void EdgeContinuity_Measure(const TSlabSide& side, std::int32_t k);

}  // namespace vorn
