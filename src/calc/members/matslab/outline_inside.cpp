/*
 * Decides whether a point lies in a closed outline of straight and arc edges. PointInOutline first
 * accepts points on an edge, then counts crossings to the right and takes an odd count as inside.
 * Angles are shares of a full turn, and ArcEdgeSweep supplies the arc's extent to both tests.
 */
#include "calc/members/matslab/outline_inside.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

using ld = long double;
inline constexpr ld kPi = 3.14159265358979323846264338327950288L;
inline constexpr ld kOnOutline = 0.001L;

ld Dist(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

ld SegmentDistance(GeomPoint p, GeomPoint a, GeomPoint b) {
  const ld dx = static_cast<ld>(b.x) - a.x, dy = static_cast<ld>(b.y) - a.y;
  const ld len2 = dx * dx + dy * dy;
  // An edge of zero length takes t = 0 and measures to a; otherwise t is clamped so the nearest
  // point stays on the segment.
  ld t = len2 > 0 ? ((static_cast<ld>(p.x) - a.x) * dx + (static_cast<ld>(p.y) - a.y) * dy) / len2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Direction of q seen from the centre, in turns from +X (0 <= t < 1).
ld Turns(const ArcRec& arc, ld x, ld y) {
  ld t = std::atan2(y - arc.CentreY, x - arc.CentreX) / (2 * kPi);
  if (t < 0) t += 1;
  // Adding 1 to a tiny negative value can round to 1, which is folded back to 0.
  return t >= 1 ? 0 : t;
}

bool OnArc(const ArcRec& arc, GeomPoint p) {
  const GeomPoint s{arc.StartX, arc.StartY}, e{arc.EndX, arc.EndY};
  if (Dist(p, s) <= kOnOutline || Dist(p, e) <= kOnOutline) return true;
  const ld r = std::fabs(static_cast<ld>(arc.Radius));
  if (std::fabs(std::hypot(static_cast<ld>(p.x) - arc.CentreX, static_cast<ld>(p.y) - arc.CentreY) - r) > kOnOutline)
    return false;
  // The offset from the start wraps past +X: on an arc from 0.9 to 0.2 (sweep 0.3), a point at 0.1
  // gives -0.8, then 0.2, and is on it.
  ld a = Turns(arc, p.x, p.y) - Turns(arc, s.x, s.y);
  if (a < 0) a += 1;
  return a <= ArcEdgeSweep(arc);
}

// Crossings of the ray from p to the right with the arc: the arc is cut at
// its highest and lowest points into pieces along which y only rises or only
// falls, and each piece counts as a straight edge would (half-open in y).
int ArcCrossings(const ArcRec& arc, GeomPoint p) {
  const ld r = std::fabs(static_cast<ld>(arc.Radius));
  const ld t0 = Turns(arc, arc.StartX, arc.StartY);
  const ld t1 = t0 + ArcEdgeSweep(arc);
  std::vector<ld> cuts{t0};
  // Starts at the last top or bottom not above t0 and steps by half turns: for 0.1 to 0.6 it tries
  // -0.25, then keeps 0.25.
  for (ld c = std::floor(t0 * 2 - 0.5L) / 2 + 0.25L; c < t1; c += 0.5L)
    if (c > t0) cuts.push_back(c);
  cuts.push_back(t1);
  // The outer ends use the stored points, not cosine and sine, so y agrees exactly with an
  // adjoining edge that shares the point.
  auto at = [&](std::size_t k, ld& x, ld& y) {
    if (k == 0) {
      x = arc.StartX, y = arc.StartY;
    } else if (k + 1 == cuts.size()) {
      x = arc.EndX, y = arc.EndY;
    } else {
      x = arc.CentreX + r * std::cos(2 * kPi * cuts[k]);
      y = arc.CentreY + r * std::sin(2 * kPi * cuts[k]);
    }
  };
  int count = 0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    ld x0, y0, x1, y1;
    at(k, x0, y0);
    at(k + 1, x1, y1);
    if ((y0 > p.y) == (y1 > p.y)) continue;
    const ld dy = p.y - static_cast<ld>(arc.CentreY);
    // Rounding near the top or bottom can make the difference slightly negative; the clamp keeps
    // the root real.
    const ld dx = std::sqrt(std::max<ld>(0, r * r - dy * dy));
    // No piece passes a top or bottom, so its middle tells which half of the circle it lies on.
    const bool right = std::cos(2 * kPi * (cuts[k] + cuts[k + 1]) / 2) > 0;
    if ((right ? arc.CentreX + dx : arc.CentreX - dx) > p.x) ++count;
  }
  return count;
}

}  // namespace

long double ArcEdgeSweep(const ArcRec& arc) {
  // Equal ends mean a full circle; the angle difference would give 0.
  if (arc.StartX == arc.EndX && arc.StartY == arc.EndY) return 1;
  ld a = Turns(arc, arc.EndX, arc.EndY) - Turns(arc, arc.StartX, arc.StartY);
  if (a < 0) a += 1;
  return a;
}

std::vector<TOutlineEdge> PolygonOutline(const std::vector<GeomPoint>& points) {
  std::vector<TOutlineEdge> edges;
  for (std::size_t k = 0; k < points.size(); ++k) {
    TOutlineEdge e;
    e.A = points[k];
    e.B = points[k + 1 < points.size() ? k + 1 : 0];
    edges.push_back(e);
  }
  return edges;
}

bool PointInOutline(const std::vector<TOutlineEdge>& edges, GeomPoint p) {
  for (const TOutlineEdge& e : edges)
    if (e.IsArc ? OnArc(e.Arc, p) : SegmentDistance(p, e.A, e.B) <= kOnOutline) return true;
  int crossings = 0;
  for (const TOutlineEdge& e : edges) {
    if (e.IsArc) {
      crossings += ArcCrossings(e.Arc, p);
      continue;
    }
    // The half-open test counts a vertex shared by two edges correctly and skips horizontal edges,
    // so the division below never has a zero divisor.
    if ((e.A.y > p.y) == (e.B.y > p.y)) continue;
    const ld x = e.A.x + (static_cast<ld>(p.y) - e.A.y) * (static_cast<ld>(e.B.x) - e.A.x) /
                             (static_cast<ld>(e.B.y) - e.A.y);
    if (x > p.x) ++crossings;
  }
  return crossings % 2 == 1;
}

}  // namespace vorn
