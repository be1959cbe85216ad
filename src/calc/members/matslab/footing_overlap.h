#pragma once
// The plan overlap of a footing outline with the mat slab's outline: the
// crossings of every slab edge with every footing edge, the overlap polygon
// walked along the footing with the vertices of either outline that lie
// inside the other, and its area as two factors E × H for the line texts.

#include <cstdint>
#include <vector>

#include "calc/members/matslab/outline_inside.h"

namespace vorn {

struct TFootingOverlap {
  enum TKind { kOutside, kInside, kPartial, kFailed } Kind = kOutside;
  // kPartial: the factors of the overlap area, E rounded to 2 decimals.
  float E = 0, H = 0;
};

// The overlap of the footing outline (cleaned vertices, closing) with the
// slab outline. A footing that crosses no slab edge is inside or outside as
// its first vertex is. A partial overlap fails when its area exceeds the
// slab's spanArea or the footing's planArea, or its polygon more than 100
// points.
TFootingOverlap FootingOverlap_Measure(const std::vector<TOutlineEdge>& slab, const std::vector<GeomPoint>& footing,
                                       float spanArea, float planArea);

}  // namespace vorn
