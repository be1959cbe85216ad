/*
 * Answers the geometric questions behind picking and moving points, and tidies a member after a
 * move. ArcSegmentCross prepares its input for CircleSegmentCross, which leaves crossings and
 * flags in the model; the member functions act on the member at CurMemberIndex and write straight
 * into the model's records. ExtSegPoints is shared state: ArcSegmentCross expects its segment
 * there, while OffsetAlongSegment overwrites it through SegmentExtend. Arithmetic runs in long
 * double and is narrowed to float only when a result is stored.
 */
#include "composite/pick_geometry.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

using ld = long double;

constexpr ld kTwoPi = 6.283185307179586476925286766559005768L;
constexpr float kPointRadius = 0.001f;      // a smaller radius is a point
constexpr ld kMergeTolerance = 0.005L;      // crossings this close are one on that axis
constexpr ld kSnapTolerance = 0.01L;        // vertices this close share a coordinate
constexpr float kFootExtension = 100.0f;    // m, both lines of OffsetAlongSegment
constexpr ld kAtStart = 0.001L;

float F(ld v) { return static_cast<float>(v); }

// Gives a pointer into the floor's own list, so callers change the stored member; null when
// CurMemberIndex is outside that list.
TComplexRec* CurrentMember(TComplexModel& m, std::int32_t floor) {
  auto& members = m.MembersOf(floor);
  if (m.CurMemberIndex < 0 || static_cast<std::size_t>(m.CurMemberIndex) >= members.size()) return nullptr;
  return &members[static_cast<std::size_t>(m.CurMemberIndex)];
}

// The member's vertices that exist in the floor's point list.
std::vector<TComplexPtRec*> VerticesOf(TComplexModel& m, std::int32_t floor, const TComplexRec& r) {
  // EndPoint is exclusive. A negative FirstPoint is raised to 0 and the walk stops at the end of
  // the point list, so a stale range gives fewer vertices instead of a bad index.
  std::vector<TComplexPtRec*> out;
  auto& points = m.PointsOf(floor);
  for (std::int32_t i = std::max(r.FirstPoint, 0); i < r.EndPoint && static_cast<std::size_t>(i) < points.size(); ++i) {
    out.push_back(&points[static_cast<std::size_t>(i)]);
  }
  return out;
}

void MergeAxis(float& a, float& b) {
  if (std::fabs(static_cast<ld>(a) - b) < kMergeTolerance) a = b = F((static_cast<ld>(a) + b) / 2);
}

ld Dist(ld ax, ld ay, ld bx, ld by) { return std::hypot(ax - bx, ay - by); }

}  // namespace

// Puts the circle's centre at the origin and solves a quadratic for t, the position along the
// segment. For radius 5 round (0, 0) and the segment (-10, 3) - (10, 3), t is 0.3 and 0.7, giving
// (-4, 3) and (4, 3). Sorted by angle, (4, 3) becomes crossing 1 although it comes later along the
// segment.
bool CircleSegmentCross(TComplexModel& m, float centreX, float centreY, float radius, SegmentRec s) {
  // Only the flags are reset; the coordinates keep their former values, so callers must test the
  // flag before reading a crossing.
  m.CircleCross1Found = m.CircleCross2Found = false;
  const ld cx = centreX, cy = centreY, r = std::fabs(static_cast<ld>(radius));
  const ld x1 = static_cast<ld>(s.x1) - cx, y1 = static_cast<ld>(s.y1) - cy;
  const ld dx = static_cast<ld>(s.x2) - s.x1, dy = static_cast<ld>(s.y2) - s.y1;
  const ld a = dx * dx + dy * dy;
  // A segment of no length would make the divisor 2 * a zero below.
  if (a == 0 || r == 0) return false;
  // |P1 + t (P2 - P1)| = r for t in [0, 1].
  const ld b = 2 * (x1 * dx + y1 * dy);
  const ld c = x1 * x1 + y1 * y1 - r * r;
  const ld disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  const ld root = std::sqrt(disc);
  std::vector<ld> angles;
  for (ld t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
    if (t < 0 || t > 1) continue;
    ld ang = std::atan2(y1 + t * dy, x1 + t * dx);
    // atan2 gives -pi to pi; lifting the negative half makes the sort run once round from the
    // positive X direction.
    if (ang < 0) ang += kTwoPi;
    // A tangent yields the same t twice and must count as one crossing.
    if (std::find(angles.begin(), angles.end(), ang) == angles.end()) angles.push_back(ang);
  }
  std::sort(angles.begin(), angles.end());
  if (!angles.empty()) {
    m.CircleCross1X = F(cx + r * std::cos(angles[0]));
    m.CircleCross1Y = F(cy + r * std::sin(angles[0]));
    m.CircleCross1Found = true;
  }
  if (angles.size() > 1) {
    m.CircleCross2X = F(cx + r * std::cos(angles[1]));
    m.CircleCross2Y = F(cy + r * std::sin(angles[1]));
    m.CircleCross2Found = true;
  }
  return m.CircleCross1Found;
}

void ArcSegmentCross(TComplexModel& m, float radius, float centreY, float centreX) {
  m.ArcCross1X = m.ArcCross1Y = m.ArcCross2X = m.ArcCross2Y = kNotSet;
  if (std::fabs(radius) < kPointRadius) {
    m.ArcCross1X = m.ArcCross2X = centreX;
    m.ArcCross1Y = m.ArcCross2Y = centreY;
    return;
  }
  const SegmentRec seg{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  CircleSegmentCross(m, centreX, centreY, std::fabs(radius), seg);
  if (m.CircleCross1Found) {
    m.ArcCross1X = m.CircleCross1X;
    m.ArcCross1Y = m.CircleCross1Y;
  }
  if (m.CircleCross2Found) {
    m.ArcCross2X = m.CircleCross2X;
    m.ArcCross2Y = m.CircleCross2Y;
  }
  // The axes merge independently: X values 2.000 and 2.004 both become 2.002 while the Y values
  // may stay far apart.
  MergeAxis(m.ArcCross1X, m.ArcCross2X);
  MergeAxis(m.ArcCross1Y, m.ArcCross2Y);
}

void ClearPointMarksFloor(TComplexModel& m) {
  for (TComplexGXRec& node : m.NodesOf(m.CurFloor)) node.Status = 0;
}

// Floors are numbered from 1, so the loop includes FloorCount itself.
void ClearPointMarksAll(TComplexModel& m) {
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    for (TComplexGXRec& node : m.NodesOf(f)) node.Status = 0;
  }
}

void ClearAllMarks(TComplexModel& m) {
  ClearPointMarksAll(m);
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    for (TComplexRec& r : m.MembersOf(f)) {
      r.WorkField = 0;
      r.ColourMark = 0;
    }
  }
}

void SnapMemberPoints(TComplexModel& m, std::int32_t floor) {
  TComplexRec* r = CurrentMember(m, floor);
  if (!r) return;
  const std::vector<TComplexPtRec*> v = VerticesOf(m, floor, *r);
  // Earlier vertices win, and a vertex already moved passes on its new value: X of 5.000, 5.008
  // and 5.016 become 5.000, 5.000 and 5.016, so closeness does not chain.
  for (const TComplexPtRec* a : v) {
    for (TComplexPtRec* b : v) {
      if (std::fabs(static_cast<ld>(b->X) - a->X) < kSnapTolerance) b->X = a->X;
      if (std::fabs(static_cast<ld>(b->Y) - a->Y) < kSnapTolerance) b->Y = a->Y;
    }
  }
}

TComplexRec CalcMemberCentre(TComplexModel& m, std::int32_t floor) {
  TComplexRec* r = CurrentMember(m, floor);
  if (!r) return TComplexRec{};
  // The opposite start values cancel to 0 when the member has no vertices.
  ld minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
  for (const TComplexPtRec* p : VerticesOf(m, floor, *r)) {
    minX = std::min<ld>(minX, p->X);
    maxX = std::max<ld>(maxX, p->X);
    minY = std::min<ld>(minY, p->Y);
    maxY = std::max<ld>(maxY, p->Y);
  }
  r->CentreX = F((minX + maxX) / 2);
  r->CentreY = F((minY + maxY) / 2);
  return *r;
}

float OffsetAlongSegment(float dy, float dx, float y1, float x1, float y0, float x0) {
  const float qx = F(static_cast<ld>(x0) + dx), qy = F(static_cast<ld>(y0) + dy);
  SegmentExtend(x0, y0, x1, y1, kFootExtension);
  // Copied at once, because the next SegmentExtend replaces ExtSegPoints.
  const SegmentRec line{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  // The second point is Q plus the direction A to B turned by a quarter, which makes this line
  // perpendicular to AB.
  SegmentExtend(qx, qy, F(static_cast<ld>(qx) - (static_cast<ld>(y1) - y0)), F(static_cast<ld>(qy) + (static_cast<ld>(x1) - x0)),
                kFootExtension);
  const SegmentRec perpendicular{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  GeomPoint foot{0, 0};
  GeomMode = kGeomModeNormal;
  if (!SegmentIntersect(line, perpendicular, foot)) foot = GeomPoint{0, 0};
  const ld t = Dist(foot.x, foot.y, x0, y0);
  if (t <= kAtStart) return 0.0f;
  const ld mx = (static_cast<ld>(x0) + x1) / 2, my = (static_cast<ld>(y0) + y1) / 2;
  // A foot farther from the middle than A lies outside the segment, past either end. With A (0, 0)
  // and B (4, 0), a foot at (6, 0) is 4 from the middle against 2 for A, so the result is -6,
  // still measured from A.
  return Dist(foot.x, foot.y, mx, my) > Dist(x0, y0, mx, my) ? F(-t) : F(t);
}

}  // namespace vorn
