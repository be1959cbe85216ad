/*
 * Turns plan nodes into points and does the plane geometry on them: a local frame along a segment,
 * angles in turns, and distances. The sums run in long double, and points are narrowed to float as
 * they are returned.
 */
#include "calc/members/girder/geometry/plan_points.h"

#include "calc/members/member_work.h"

namespace vorn {

namespace {
constexpr long double kTwoPi = 6.283185307179586476925286766559L;
}

GeomPoint NodePosition(std::int32_t floor, std::int32_t k) {
  // The origin returned for a missing node looks the same as a real node at (0, 0).
  const TFszColumnRec* n = PlanNodeAt(floor, k);
  if (!n) return GeomPoint{0, 0};
  return GeomPoint{static_cast<float>(static_cast<long double>(n->X) + n->SetBackX),
                   static_cast<float>(static_cast<long double>(n->Y) + n->SetBackY)};
}

TLocalFrame::TLocalFrame(GeomPoint p, GeomPoint q) {
  const long double dx = static_cast<long double>(q.x) - p.x, dy = static_cast<long double>(q.y) - p.y;
  Length = std::sqrt(dx * dx + dy * dy);
  MidX = (static_cast<long double>(p.x) + q.x) / 2;
  MidY = (static_cast<long double>(p.y) + q.y) / 2;
  Ux = Length > 0 ? dx / Length : 1.0L;
  Uy = Length > 0 ? dy / Length : 0.0L;
}

// The frame's y axis lies to the left of p to q: with p (0, 0) and q (4, 0), (1, 2) becomes (3,
// 2).
GeomPoint TLocalFrame::ToPlan(long double x, long double y) const {
  return GeomPoint{static_cast<float>(MidX + x * Ux - y * Uy), static_cast<float>(MidY + x * Uy + y * Ux)};
}

float AngleAbout(GeomPoint c, float r, GeomPoint p) {
  return ArcAngleRatio(static_cast<float>(static_cast<long double>(c.x) + r), c.y, c.x, c.y, p.x, p.y, r);
}

GeomPoint PointAt(GeomPoint c, float r, long double a) {
  // A quarter turn, a = 0.25, gives c + (0, r).
  return GeomPoint{static_cast<float>(c.x + r * std::cos(kTwoPi * a)),
                   static_cast<float>(c.y + r * std::sin(kTwoPi * a))};
}

long double Distance(GeomPoint a, GeomPoint b) {
  const long double dx = static_cast<long double>(a.x) - b.x, dy = static_cast<long double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace vorn
