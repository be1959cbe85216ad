#pragma once
// Plan positions and the small plane frames the line-member geometry works in.

#include <cmath>
#include <cstdint>

#include "grid/plane_geometry.h"

namespace vorn {

// Node k of the floor at its position with moves ((0, 0) when there is none).
GeomPoint NodePosition(std::int32_t floor, std::int32_t k);

// A frame whose x axis points from p to q with the midpoint at the origin (a
// zero-length pair points along +X).
struct TLocalFrame {
  TLocalFrame(GeomPoint p, GeomPoint q);
  GeomPoint ToPlan(long double x, long double y) const;
  long double Length, MidX, MidY, Ux, Uy;
};

// Angle (fraction of a turn from the point c + (r, 0)) of p about c.
float AngleAbout(GeomPoint c, float r, GeomPoint p);
// The point at radius r and angle a (turns) about c.
GeomPoint PointAt(GeomPoint c, float r, long double a);
long double Distance(GeomPoint a, GeomPoint b);

}  // namespace vorn
