#pragma once
// The clear outline reduced to what the quantity steps need: the long and
// the short span, the sides on which the bars of each direction end with
// the plan segment standing for each, and the share of each such side where
// the bars are anchored rather than carried on into a neighbouring slab.
// In the inner-span run also the girder formwork the slab's edges take away.

#include <cstdint>

#include "calc/members/slab/slab_side.h"

namespace vorn {

// The analysis of the current slab for the run the driver's flags say
// (pre-pass: only the edge data; inner spans: everything and the girder
// deductions; outer spans: spans, sides and shares).
void SlabEdgeAnalysis(const TSlabSide& side);

// Area (m²) between arc edge k and its chord, and the arc's length (m).
float EdgeArcArea(std::int32_t k);
float EdgeArcLength(std::int32_t k);

// The formwork kind of the girder-list entry of that name (floor 1 for
// foundation members): its kind when its formwork is calculated, else 100;
// 0 when the name is empty or not listed.
std::int32_t GirderKata_Find(std::string_view name);

}  // namespace vorn
