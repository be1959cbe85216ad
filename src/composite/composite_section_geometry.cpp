/*
 * Turns stored node indices and member point ranges into plan coordinates, and finds where a line
 * or an arc cuts a member outline. CrossOutline tries the outline edge by edge through
 * CrossSegments or CrossSegmentArc, gathers distinct hits in a TCutCrossings and then has
 * MeasureOnCut add their lengths along an arc cut. ArcBetween orders the ends so that a record
 * runs counter-clockwise whatever the sign of its radius, and PushedArc and MeasureOnCut depend on
 * that order. GeomMode and ExtSegPoints are shared state, so one is set just before its call and
 * the other read just after.
 */
#include "composite/composite_section_geometry.h"

#include <cmath>

namespace vorn {

namespace {

using ld = long double;

constexpr ld kTwoPi = 6.283185307179586476925286766559L;
constexpr std::int32_t kNegativeNodeBase = 10000;
constexpr float kMaxPushLength = 10.0f;   // m of arc at each end of a pushed arc

float F(ld v) { return static_cast<float>(v); }

// Fraction of a turn of the point round the centre, from the positive X
// direction, counter-clockwise.
float TurnOf(GeomPoint centre, float radius, GeomPoint p) {
  const float r = std::fabs(radius);
  return ArcAngleRatio(F(static_cast<ld>(centre.x) + r), centre.y, centre.x, centre.y, p.x, p.y, r);
}

GeomPoint PointAtTurn(GeomPoint centre, float radius, ld turn) {
  const ld r = std::fabs(static_cast<ld>(radius));
  return GeomPoint{F(centre.x + r * std::cos(kTwoPi * turn)), F(centre.y + r * std::sin(kTwoPi * turn))};
}

}  // namespace

// A stored -9995 gives 5. Anything below -10000 stays negative, and SectionNode then rejects it.
std::int32_t NormalNode(std::int32_t stored) { return stored < 0 ? stored + kNegativeNodeBase : stored; }

const TComplexGXRec* SectionNode(TComplexModel& m, std::int32_t floor, std::int32_t stored) {
  const std::int32_t i = NormalNode(stored);
  const auto& nodes = m.NodesOf(floor);
  if (i < 0 || static_cast<std::size_t>(i) >= nodes.size()) return nullptr;
  return &nodes[static_cast<std::size_t>(i)];
}

// Two missing nodes get the same position and so pass WithinBoth; check SectionNode before
// comparing, as JoinPedestalTops does for the floor above.
GeomPoint NodePosition(TComplexModel& m, std::int32_t floor, std::int32_t stored) {
  const TComplexGXRec* n = SectionNode(m, floor, stored);
  return n ? GeomPoint{n->X, n->Y} : GeomPoint{kNotSet, kNotSet};
}

GeomPoint NodeOffset(TComplexModel& m, std::int32_t floor, std::int32_t stored) {
  const TComplexGXRec* n = SectionNode(m, floor, stored);
  return n ? GeomPoint{n->DX, n->DY} : GeomPoint{0, 0};
}

bool WithinBoth(GeomPoint a, GeomPoint b, float tolerance) {
  return std::fabs(static_cast<ld>(a.x) - b.x) <= tolerance && std::fabs(static_cast<ld>(a.y) - b.y) <= tolerance;
}

bool IsStraightRadius(float radius) { return std::fabs(radius) <= kSectionZero; }

bool StartsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

float SectionDistance(GeomPoint a, GeomPoint b) {
  return F(std::hypot(static_cast<ld>(b.x) - a.x, static_cast<ld>(b.y) - a.y));
}

GeomPoint Offset(GeomPoint p, GeomPoint d) {
  return GeomPoint{F(static_cast<ld>(p.x) + d.x), F(static_cast<ld>(p.y) + d.y)};
}

SegmentRec Lengthened(GeomPoint a, GeomPoint b, float dist) {
  // The result arrives in ExtSegPoints, which the next SegmentExtend call reuses, so it is copied
  // out at once.
  SegmentExtend(a.x, a.y, b.x, b.y, dist);
  return SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
}

ArcRec ArcBetween(GeomPoint centre, float radius, GeomPoint a, GeomPoint b) {
  ArcRec arc{};
  arc.CentreX = centre.x;
  arc.CentreY = centre.y;
  arc.Radius = radius;
  // With centre (0, 0), radius -1, a = (1, 0) and b = (0, 1), the record starts at (0, 1) and ends
  // at (1, 0).
  const GeomPoint first = radius >= 0 ? a : b;
  const GeomPoint second = radius >= 0 ? b : a;
  arc.StartX = first.x;
  arc.StartY = first.y;
  arc.EndX = second.x;
  arc.EndY = second.y;
  return arc;
}

GeomPoint ArcFirst(const ArcRec& arc) { return GeomPoint{arc.StartX, arc.StartY}; }
GeomPoint ArcSecond(const ArcRec& arc) { return GeomPoint{arc.EndX, arc.EndY}; }

float StoredArcLength(GeomPoint centre, float radius, GeomPoint from, GeomPoint to) {
  const float r = std::fabs(radius);
  if (radius >= 0) return ArcLength_Calc(from.x, from.y, centre.x, centre.y, to.x, to.y, r);
  return ArcLength_Calc(to.x, to.y, centre.x, centre.y, from.x, from.y, r);
}

ArcRec PushedArc(const ArcRec& arc) {
  const GeomPoint centre{arc.CentreX, arc.CentreY};
  const float a = TurnOf(centre, arc.Radius, ArcFirst(arc));
  const float b = TurnOf(centre, arc.Radius, ArcSecond(arc));
  ld sweep = static_cast<ld>(b) - a;
  // An arc over the positive X direction ends at a smaller turn than it starts: 0.9 to 0.15 gives
  // -0.75, and the added turn makes it 0.25.
  if (a > b) sweep += 1;
  // A third for each end leaves a third open, so the pushed ends cannot meet. A sweep of 0.25 at
  // radius 5 gives a push of 0.25, or 7.85 m, moving turns 0.9 and 0.15 to 0.65 and 0.40; at
  // radius 20 the same push would be 31.4 m and is cut to 10 m.
  ld push = (1 - sweep) / 3;
  const ld circumference = kTwoPi * std::fabs(static_cast<ld>(arc.Radius));
  // A zero radius fails this test, so the division by the circumference is not reached.
  if (circumference * push > kMaxPushLength) push = kMaxPushLength / circumference;
  ld first = a - push;
  if (first < 0) first = 1 - std::fabs(first);
  ld second = b + push;
  if (second > 1) second -= 1;
  ArcRec pushed = arc;
  const GeomPoint p1 = PointAtTurn(centre, arc.Radius, first);
  const GeomPoint p2 = PointAtTurn(centre, arc.Radius, second);
  pushed.StartX = p1.x;
  pushed.StartY = p1.y;
  pushed.EndX = p2.x;
  pushed.EndY = p2.y;
  return pushed;
}

// The result tells whether there is room for another point, not whether p was stored: a second
// point 0.005 from the first is dropped and still returns true.
bool KeepCrossing(TCutCrossings& c, GeomPoint p) {
  if (c.Count >= 2) return false;
  if (c.Count == 0 || !WithinBoth(p, c.Point[0], kSameNode)) c.Point[c.Count++] = p;
  return c.Count < 2;
}

TCutCrossings CrossOutline(const std::vector<GeomPoint>& outline, const TSectionCut& cut) {
  TCutCrossings c;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n && c.Count < 2; ++i) {
    const GeomPoint a = outline[i];
    // The modulo closes the outline. A cut through a corner can hit both edges that meet there,
    // and KeepCrossing drops the repeat.
    const GeomPoint b = outline[(i + 1) % n];
    const SegmentRec edge{a.x, a.y, b.x, b.y};
    if (!cut.IsArc) {
      GeomPoint p{};
      if (CrossSegments(edge, cut.Line, p)) KeepCrossing(c, p);
      continue;
    }
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    CrossSegmentArc(cut.Arc, edge, f1, f2, p1, p2);
    if (f1 && !KeepCrossing(c, p1)) break;
    if (f2) KeepCrossing(c, p2);
  }
  MeasureOnCut(c, cut);
  return c;
}

void MeasureOnCut(TCutCrossings& c, const TSectionCut& cut) {
  if (!cut.IsArc) return;
  const GeomPoint centre{cut.Arc.CentreX, cut.Arc.CentreY};
  for (std::int32_t k = 0; k < c.Count; ++k) {
    // The absolute radius forces the counter-clockwise direction, matching the order of the stored
    // ends; the signed radius of a negative arc would give the rest of the circle instead.
    c.ArcLength[k] = StoredArcLength(centre, std::fabs(cut.Arc.Radius), ArcFirst(cut.Arc), c.Point[k]);
  }
}

std::vector<GeomPoint> MemberOutline(TComplexModel& m, std::int32_t floor, const TComplexRec& member) {
  std::vector<GeomPoint> out;
  const auto& points = m.PointsOf(floor);
  // The range excludes EndPoint and is clipped to the floor's list, so a bad range gives a shorter
  // or empty outline, which CrossOutline accepts.
  for (std::int32_t i = std::max(member.FirstPoint, 0); i < member.EndPoint && static_cast<std::size_t>(i) < points.size();
       ++i) {
    out.push_back(GeomPoint{points[static_cast<std::size_t>(i)].X, points[static_cast<std::size_t>(i)].Y});
  }
  return out;
}

bool CrossSegments(SegmentRec a, SegmentRec b, GeomPoint& p, std::int32_t mode) {
  // Set on every call, because the mode left by an earlier call, such as the one in
  // PointOnSegment, would otherwise still apply.
  GeomMode = mode;
  return SegmentIntersect(a, b, p);
}

bool CrossSegmentArc(const ArcRec& arc, SegmentRec s, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2,
                     std::int32_t mode) {
  GeomMode = mode;
  return SegmentArcIntersect(arc, s, found1, found2, p1, p2);
}

bool CrossArcs(const ArcRec& a, const ArcRec& b, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2,
               std::int32_t mode) {
  GeomMode = mode;
  return ArcArcIntersect(a, b, found1, found2, p1, p2);
}

bool PointOnSegment(GeomPoint p, GeomPoint a, GeomPoint b) {
  GeomPoint hit{};
  return CrossSegments(SegmentRec{a.x, a.y, b.x, b.y}, SegmentRec{p.x, p.y, p.x, p.y}, hit, kGeomModeVertical);
}

}  // namespace vorn
