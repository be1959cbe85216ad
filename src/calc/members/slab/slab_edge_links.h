#pragma once
// Which slabs border each plan segment of the floor, so that a slab's bars
// can be carried on into its neighbour: the registration before the
// driver's passes, and the list of the current region's boundary segments.

#include "calc/members/slab/slab_side.h"

namespace vorn {

struct TFszSlabRec;

// Registers every named slab of CalcFloor (not those whose specification
// anchors all bars) on the link records of its boundary segments, at most
// two per segment, in region order.
void SlabEdgeLinks_Build(const TSlabSide& side);

// Re-walks the current region's outline and lists its boundary segments in
// SlabRegionSeg.
void SlabRegionSeg_Build(const TSlabSide& side);

}  // namespace vorn
