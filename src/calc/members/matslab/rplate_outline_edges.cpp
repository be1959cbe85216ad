/*
 * Turns the corner and edge arrays of the slab work record into closed edges for the point test.
 * They are read afresh on each call, so the result follows the outline last built.
 */
#include "calc/members/matslab/rplate_outline_edges.h"

#include <cmath>

#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

std::vector<TOutlineEdge> RPlateOutline_Edges() {
  const TSlabWork& w = SlabWork();
  const std::int32_t n = SlabEdgeCount();
  std::vector<TOutlineEdge> edges;
  for (std::int32_t i = 0; i < n; ++i) {
    TOutlineEdge e;
    e.A = {w.CornerX[i], w.CornerY[i]};
    e.B = {w.CornerX[i + 1], w.CornerY[i + 1]};
    // The last edge closes on corner 0 itself.
    if (i + 1 == n) e.B = {w.CornerX[0], w.CornerY[0]};
    if (w.EdgeKind[i] == 2) {
      e.IsArc = true;
      e.Arc = w.EdgeFaceArc[i];
      e.Arc.Radius = std::fabs(e.Arc.Radius);
      // An edge running against its arc swaps its ends, because the arc's start must come first
      // counter-clockwise.
      const GeomPoint from = w.EdgeForward[i] ? e.A : e.B, to = w.EdgeForward[i] ? e.B : e.A;
      e.Arc.StartX = from.x;
      e.Arc.StartY = from.y;
      e.Arc.EndX = to.x;
      e.Arc.EndY = to.y;
    }
    edges.push_back(e);
  }
  return edges;
}

bool PointInRPlate(GeomPoint p) { return PointInOutline(RPlateOutline_Edges(), p); }

}  // namespace vorn
