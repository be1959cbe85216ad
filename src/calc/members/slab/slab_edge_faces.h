#pragma once
// The member under one slab edge: whether it carries the slab, and its two
// faces (lines for a straight member, concentric arcs for an arc member)
// after its eccentricity, its width, a wider strip footing that reaches the
// slab and, in the outer evaluations, the excavation allowance of foundation
// girders.

#include <cstdint>

#include "grid/plane_geometry.h"

namespace vorn {

struct TMemberFaces {
  SegmentRec ForwardLine{};
  SegmentRec ReverseLine{};
  ArcRec ForwardArc{};
  ArcRec ReverseArc{};
};

// Sets EdgeSupported, EdgeOnFooting and MemberOffset of the working values
// for member segment `member` under edge `edge`, which runs from node
// `startNode` to node `endNode`, and returns the member's faces. A segment
// without girder name does not carry the slab.
TMemberFaces SlabEdgeFaces_Build(std::int32_t edge, std::int32_t member, std::int32_t startNode,
                                 std::int32_t endNode);

}  // namespace vorn
