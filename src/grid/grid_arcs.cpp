// Arcs of the grid: the arc through two points with a rise, and the rise and
// midpoint of arc pieces.

#include <cmath>

#include "grid/geometry_internal.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"

namespace vorn {

using geometry_internal::ld;

namespace {

ld Distance(ld ax, ld ay, ld bx, ld by) { return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)); }

}  // namespace

// Refusals come before any write to the model or the two point references, so a refused call
// leaves both as they were. On success the arc stands in the slot just past the counted streets;
// StreetCount itself is not raised here.
GridResult ArcThroughPoints(TGridModel& model, std::int32_t& firstPoint, std::int32_t& secondPoint,
                            std::int32_t side, long double rise) {
  // The preview is written at index StreetCount, so a full model has no slot left for it.
  if (model.StreetCount >= kGridMaxStreets) return GridResult::Refuse(grid_messages::kTooManyStreets);
  // With no rise the three points lie on one line, and no finite circle passes through them.
  if (rise == 0.0L) return GridResult::Refuse(grid_messages::kNoCentre);
  std::int32_t a = firstPoint;
  std::int32_t b = secondPoint;
  // The swap also reaches the caller: the points are handed back in this order at the end.
  if (side == -1) std::swap(a, b);

  const GeomPoint p1 = PointPosition(model, a);
  const GeomPoint p2 = PointPosition(model, b);
  const ld c = rise;
  const ld mx = (static_cast<ld>(p1.x) + p2.x) / 2.0L;
  const ld my = (static_cast<ld>(p1.y) + p2.y) / 2.0L;
  TArcCentre centre;
  if (const char* refusal = ArcCentreFromRise(p1, p2, side, rise, centre)) return GridResult::Refuse(refusal);
  const float centreX = centre.X;
  const float centreY = centre.Y;
  const float radius = centre.Radius;
  const ld r = centre.R;
  const ld ux = centre.UX, uy = centre.UY;

  // The arc's midpoint: of the two points where the bisector meets the circle,
  // the one at distance c from the chord midpoint.
  const ld q1x = centreX + r * ux, q1y = centreY + r * uy;
  const ld q2x = centreX - r * ux, q2y = centreY - r * uy;
  // A chord of 8 on a circle of radius 5 has its midpoint 3 from the centre, so the candidates lie
  // 2 and 8 away from it. A rise of 2 misses them by 0 and 6 and takes the near one; a rise of 8
  // takes the far one.
  const ld miss1 = std::fabs(Distance(q1x, q1y, mx, my) - c);
  const ld miss2 = std::fabs(Distance(q2x, q2y, mx, my) - c);
  const float midX = static_cast<float>(miss2 < miss1 ? q2x : q1x);
  const float midY = static_cast<float>(miss2 < miss1 ? q2y : q1y);

  // The arc starts at the end from which it passes the midpoint counter-clockwise.
  const float sx = static_cast<float>(centreX + r);
  // All three angles are measured from the circle's rightmost point, so they can be compared as
  // plain numbers.
  const float a1 = ArcAngleRatio(sx, centreY, centreX, centreY, p1.x, p1.y, radius);
  const float a2 = ArcAngleRatio(sx, centreY, centreX, centreY, p2.x, p2.y, radius);
  const float aq = ArcAngleRatio(sx, centreY, centreX, centreY, midX, midY, radius);
  bool startAtFirst;
  if (a1 >= a2) {
    // The arc from the smaller angle to the larger does not cross the zero direction. With the
    // second point at 0.25, the first at 0.75 and the midpoint at 0.5, it starts at the second; a
    // midpoint at 0.9 lies on the arc through zero, which starts at the first.
    startAtFirst = !(a2 <= aq && aq <= a1);
  } else {
    startAtFirst = a1 <= aq && aq <= a2;
  }

  TGridLineRec& preview = model.StreetItems[model.StreetCount][0];
  // Clears whatever an earlier preview left in the slot.
  preview = TGridLineRec{};
  preview.Kind = kItemArc;
  preview.StColumn = a;
  preview.EdColumn = b;
  preview.Rise = static_cast<float>(c);
  preview.MidX = midX;
  preview.MidY = midY;
  preview.Radius = radius;
  preview.CentreX = centreX;
  preview.CentreY = centreY;
  // StColumn and EdColumn keep the chord's order, while these two keep the counter-clockwise one,
  // which ArcPieceMidpoints relies on.
  preview.ArcSt = startAtFirst ? a : b;
  preview.ArcEd = startAtFirst ? b : a;

  firstPoint = a;
  secondPoint = b;
  return GridResult::Ok();
}

// Recomputes rise and midpoint from each arc's end points and stored circle, which stay unchanged.
// The range is inclusive and clamped to the street's slots.
void ArcPieceMidpoints(TGridModel& model, std::int32_t street, std::int32_t first, std::int32_t last) {
  if (street < 0 || street >= kGridMaxStreets) return;
  if (first < 0) first = 0;
  if (last >= kGridMaxItems) last = kGridMaxItems - 1;
  for (std::int32_t k = first; k <= last; ++k) {
    TGridLineRec& item = model.StreetItems[street][k];
    if (item.Kind != kItemArc) continue;
    const GeomPoint p1 = PointPosition(model, item.ArcSt);
    const GeomPoint p2 = PointPosition(model, item.ArcEd);
    const ld zx = item.CentreX, zy = item.CentreY, r = item.Radius;
    const ld mx = (static_cast<ld>(p1.x) + p2.x) / 2.0L;
    const ld my = (static_cast<ld>(p1.y) + p2.y) / 2.0L;

    // The two points where the chord's perpendicular bisector meets the circle.
    GeomPoint c1, c2;
    // The bisector's slope divides by the difference in y; for a nearly level chord it is taken as
    // the vertical through the centre.
    if (std::fabs(static_cast<ld>(p1.y) - p2.y) < 0.001L) {
      c1 = {item.CentreX, static_cast<float>(zy + r)};
      c2 = {item.CentreX, static_cast<float>(zy - r)};
    } else {
      const ld k = -(static_cast<ld>(p2.x) - p1.x) / (static_cast<ld>(p2.y) - p1.y);
      const ld q = my - k * mx;
      // Putting y = k * x + q into the circle's equation gives this quadratic in x.
      const ld qa = 1.0L + k * k;
      const ld qb = 2.0L * (k * (q - zy) - zx);
      const ld qc = zx * zx + (q - zy) * (q - zy) - r * r;
      // The absolute value keeps the square root from yielding a NaN on a negative discriminant.
      const ld root = std::sqrt(std::fabs(qb * qb - 4.0L * qa * qc));
      const ld x1 = (-qb + root) / (2.0L * qa);
      const ld x2 = (-qb - root) / (2.0L * qa);
      c1 = {static_cast<float>(x1), static_cast<float>(k * x1 + q)};
      c2 = {static_cast<float>(x2), static_cast<float>(k * x2 + q)};
    }
    const float w1 = ArcAngleRatio(p1.x, p1.y, item.CentreX, item.CentreY, c1.x, c1.y, item.Radius);
    const float w2 = ArcAngleRatio(p1.x, p1.y, item.CentreX, item.CentreY, c2.x, c2.y, item.Radius);
    // Measured from ArcSt, the arc's own midpoint comes before the opposite one, half a turn
    // further on. Exchanged ends would select the wrong side.
    const GeomPoint mid = w2 < w1 ? c2 : c1;
    item.Rise = static_cast<float>(Distance(mid.x, mid.y, mx, my));
    item.MidX = mid.x;
    item.MidY = mid.y;
  }
}

}  // namespace vorn
