#pragma once
// Whether a plan point lies inside a closed outline of straight and circular
// edges (a mat slab, a footing): by the even-odd count of the outline's
// crossings with the ray from the point to the right, so that notched and
// concave outlines answer right; a point within 0.001 of the outline counts
// as inside.

#include <vector>

#include "grid/plane_geometry.h"

namespace vorn {

// One edge of a closed outline, from A to B in the outline's order.
struct TOutlineEdge {
  GeomPoint A{}, B{};
  bool IsArc = false;
  // An arc edge: centre and radius (its magnitude is used), start and end in
  // the counter-clockwise order of the arc (A and B, or B and A).
  ArcRec Arc{};
};

// The outline of the points in order, closing from the last to the first.
std::vector<TOutlineEdge> PolygonOutline(const std::vector<GeomPoint>& points);

bool PointInOutline(const std::vector<TOutlineEdge>& edges, GeomPoint p);

// The counter-clockwise sweep of an arc edge from its start to its end, as a
// share of a full turn (1 for an arc whose ends coincide).
long double ArcEdgeSweep(const ArcRec& arc);

}  // namespace vorn
