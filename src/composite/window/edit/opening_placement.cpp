/*
 * Turns a distance along a wall into a plan point for an opening, turns a point back into that
 * distance, and adds a copy of an opening record to the picked or grouped walls. Both conversions
 * start from the same wall axis, so they share one zero point and one direction: a straight wall
 * is measured along its axis line, an arc wall by turns round its centre. Placement runs the first
 * conversion for each marked wall and appends a record where a point was found. The geometry
 * helpers pass results through shared state (ExtSegPoints, GeomMode and the model's ArcCross
 * fields), so the order of calls matters.
 */
#include "composite/window/edit/opening_placement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "composite/pick_geometry.h"
#include "composite/window/views/plan_fixture_labels.h"
#include "composite/window/views/plan_frame.h"
#include "grid/plane_geometry.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kAxisReach = 10.0f;   // m beyond both ends of the wall's axis and of the perpendicular
constexpr float kEdgeReach = 1.0f;    // m beyond both ends of each outline edge
constexpr std::size_t kMaxCrossings = 8;
constexpr float kUnsetFrom = 9000.0f;
constexpr ld kTwoPi = 6.28318530717958647692L;

ld Distance(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

// The result is copied out of the shared ExtSegPoints at once, because the next call overwrites
// it; that is what lets two extended segments be held together, as OutlineCrossings does.
SegmentRec Extended(GeomPoint a, GeomPoint b, float reach) {
  SegmentExtend(a.x, a.y, b.x, b.y, reach);
  return SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
}

// Where the line crosses the wall's outline edges, each edge lengthened by
// 1 m at both ends; at most 8.
std::vector<GeomPoint> OutlineCrossings(const std::vector<GeomPoint>& outline, SegmentRec line) {
  std::vector<GeomPoint> out;
  for (std::size_t k = 0; k < outline.size() && out.size() < kMaxCrossings; ++k) {
    // The modulo joins the last vertex back to the first, so the outline needs no repeated closing
    // point. Lengthening the edge keeps a crossing that would just miss it at a corner.
    const SegmentRec edge = Extended(outline[k], outline[(k + 1) % outline.size()], kEdgeReach);
    GeomPoint p{};
    GeomMode = kGeomModeNormal;
    if (SegmentIntersect(line, edge, p)) out.push_back(p);
  }
  return out;
}

// The crossing nearest to `to`; of equal distances the first.
GeomPoint Nearest(const std::vector<GeomPoint>& points, GeomPoint to) {
  // The list must not be empty; WallAxisOf checks that before calling.
  GeomPoint best = points.front();
  for (const GeomPoint& p : points) {
    if (Distance(p, to) < Distance(best, to)) best = p;
  }
  return best;
}

}  // namespace

namespace {

// How a wall measures the distance of an opening from its start: a straight
// wall along its axis from p0, where the axis line leaves the outline at the
// start, towards p1; an arc wall round its line's centre from the turn a0 of
// its start corner, the point on the outer face.
struct TWallAxis {
  // The other fields count only when this is true, and Arc then tells which group of them is
  // filled.
  bool Found = false;
  bool Arc = false;
  std::vector<GeomPoint> Outline;  // straight
  GeomPoint P0{}, P1{};
  ld CentreX = 0, CentreY = 0, Radius = 0, StartTurn = 0, Outer = 0;  // arc
};

// Needs the wall's line ends and at least three vertices. Shape code 0 gives a straight axis and 2
// an arc; for other codes Found stays false and callers pass the wall over.
TWallAxis WallAxisOf(const TComplexModel& m, std::int32_t floor, const TComplexRec& wall) {
  TWallAxis axis;
  GeomPoint s{}, e{};
  if (!WallLineEnds(m, floor, wall.Index, wall.FirstSeg, wall.SegCount, s, e)) return axis;
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, floor, wall);
  if (vertices.size() < 3) return axis;
  if (wall.ShapeCode == 0) {
    for (const TComplexPtRec* p : vertices) axis.Outline.push_back(GeomPoint{p->X, p->Y});
    // The axis is lengthened first because the line's end nodes may lie inside the outline, where
    // the bare segment would not reach the wall's end faces.
    const std::vector<GeomPoint> ends = OutlineCrossings(axis.Outline, Extended(s, e, kAxisReach));
    if (ends.empty()) return axis;
    axis.P0 = Nearest(ends, s);
    axis.P1 = Nearest(ends, e);
    axis.Found = true;
    return axis;
  }
  if (wall.ShapeCode != 2) return axis;
  std::vector<const TComplexPtRec*> corners = MemberCorners(vertices);
  if (corners.size() < 4) corners.assign(vertices.begin(), vertices.begin() + std::min<std::size_t>(4, vertices.size()));
  if (corners.size() < 4) return axis;
  // The corner with a positive radius gives both the zero turn and the radius for measuring. With
  // radii 10.1 at corner 0 and -9.9 at corner 2, corner 0 is taken and r is 10.1.
  const TComplexPtRec& edge = corners[0]->ArcRadius > 0 ? *corners[0] : *corners[2];
  const ld r = std::fabs(static_cast<ld>(edge.ArcRadius));
  if (r == 0.0L) return axis;
  const auto& segs = m.SegmentsOf(floor);
  // The centre comes from the first segment of the wall's line, whichever segment the wall itself
  // starts on.
  std::size_t entry = 0;
  while (entry < segs.size() && segs[entry].Row != wall.Index) ++entry;
  if (entry == segs.size()) return axis;
  const TComplexGLRec& line = segs[entry];
  axis.Arc = true;
  axis.CentreX = line.ArcCentreX;
  axis.CentreY = line.ArcCentreY;
  axis.Radius = r;
  // Turns from the direction of +X round the centre, as the point is placed.
  axis.StartTurn = ArcAngleRatio(static_cast<float>(axis.CentreX + r), line.ArcCentreY, line.ArcCentreX,
                                 line.ArcCentreY, edge.X, edge.Y, static_cast<float>(r));
  axis.Outer = std::max(std::fabs(static_cast<ld>(corners[0]->ArcRadius)), std::fabs(static_cast<ld>(corners[2]->ArcRadius)));
  axis.Found = true;
  return axis;
}

}  // namespace

TWallPoint OpeningPointOnWall(TComplexModel& m, std::int32_t floor, const TComplexRec& wall, float along) {
  TWallPoint result;
  const TWallAxis axis = WallAxisOf(m, floor, wall);
  if (!axis.Found) return result;
  if (!axis.Arc) {
    const GeomPoint p0 = axis.P0, p1 = axis.P1;
    // WallAxisOf has used ExtSegPoints for its own lines by now, so the axis is loaded here, right
    // before the crossing call, with no Extended call in between.
    ExtSegPoints[0] = p0.x;
    ExtSegPoints[1] = p0.y;
    ExtSegPoints[2] = p1.x;
    ExtSegPoints[3] = p1.y;
    ArcSegmentCross(m, along, p0.y, p0.x);
    const GeomPoint c1{m.ArcCross1X, m.ArcCross1Y}, c2{m.ArcCross2X, m.ArcCross2Y};
    // A circle of radius `along` round P0 can meet the axis line on both sides of P0; the crossing
    // nearer P1 lies inside the wall. For P0 (0,0), P1 (5,0) and 2 m, that is (2,0), not (-2,0).
    const GeomPoint q = Distance(c1, p1) < Distance(c2, p1) ? c1 : c2;
    // A centre beyond the wall's ends has no point on its axis, hence no
    // crossing across the wall either.
    std::vector<GeomPoint> sides;
    if (q.x < kUnsetFrom) {
      // The axis direction turned a quarter turn: from (2,0) on an axis 5 m long along X, the
      // second point is (2,5). Its reach at both ends then covers both long faces.
      const GeomPoint across{static_cast<float>(static_cast<ld>(q.x) - (static_cast<ld>(p1.y) - p0.y)),
                             static_cast<float>(static_cast<ld>(q.y) + (static_cast<ld>(p1.x) - p0.x))};
      sides = OutlineCrossings(axis.Outline, Extended(q, across, kAxisReach));
    }
    if (sides.empty()) {
      result.Message = "expexted 2 xing pts is now only " + std::to_string(sides.size()) + " pts";
      return result;
    }
    result.Found = true;
    // Two crossings are the two faces, so their midpoint centres the opening in the wall's
    // thickness; with any other count the first crossing is taken.
    result.Point = sides.size() == 2 ? GeomPoint{static_cast<float>((static_cast<ld>(sides[0].x) + sides[1].x) / 2),
                                                 static_cast<float>((static_cast<ld>(sides[0].y) + sides[1].y) / 2)}
                                     : sides.front();
    return result;
  }
  // Arc length over circumference gives the share of a full turn: at radius 10, 15.708 m adds
  // 0.25. The distance is measured at Radius, while the point is set at Outer.
  const ld q = axis.StartTurn + along / (axis.Radius * kTwoPi);
  result.Found = true;
  result.Point = GeomPoint{static_cast<float>(axis.CentreX + axis.Outer * std::cos(kTwoPi * q)),
                           static_cast<float>(axis.CentreY + axis.Outer * std::sin(kTwoPi * q))};
  return result;
}

// The reverse of OpeningPointOnWall. `along` is written only when true is returned.
bool OpeningAlongWall(TComplexModel& m, std::int32_t floor, const TComplexRec& wall, GeomPoint point, float& along) {
  const TWallAxis axis = WallAxisOf(m, floor, wall);
  if (!axis.Found) return false;
  if (!axis.Arc) {
    const ld dx = static_cast<ld>(axis.P1.x) - axis.P0.x, dy = static_cast<ld>(axis.P1.y) - axis.P0.y;
    const ld len = std::hypot(dx, dy);
    if (len == 0) return false;
    // Projection on the axis, so the offset across the wall drops out: with P0 (1,0) and P1 (5,0),
    // point (3,0.2) gives 2. The result is not clamped; a point before P0 gives a negative
    // distance.
    along = static_cast<float>(((static_cast<ld>(point.x) - axis.P0.x) * dx + (static_cast<ld>(point.y) - axis.P0.y) * dy) / len);
    return true;
  }
  ld turn = std::atan2(static_cast<ld>(point.y) - axis.CentreY, static_cast<ld>(point.x) - axis.CentreX) / kTwoPi;
  turn -= axis.StartTurn;
  // Brings the turn into 0 to 1: 0.1 less a start of 0.9 is -0.8, which becomes 0.2. A point just
  // before the start corner therefore reads as nearly a full circle, not as a small negative
  // distance.
  turn -= std::floor(turn);
  along = static_cast<float>(turn * axis.Radius * kTwoPi);
  return true;
}

// Returns the number of openings added, 0 when the current floor has no list of fixtures.
std::int32_t PlaceOpening(TComplexModel& m, TComplexViewState& v, std::int32_t sectionFloor, const TFixAllRec& workFix,
                          float wallStart, platform::gfx::TCanvas* plan) {
  if (m.CurFloor < 1 || static_cast<std::size_t>(m.CurFloor) >= m.Data.FloorFixes.size()) return 0;
  // One distance serves all marked walls, each counting it from its own start: a position of 7.5
  // with wallStart 5.0 puts the opening 2.5 m along each.
  const float along = static_cast<float>(static_cast<ld>(workFix.ResetValue) - wallStart);
  const std::int32_t saved = m.SelectedMember;
  std::int32_t added = 0;
  const auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec wall = members[i];
    if (wall.ColourMark != kMarkPicked && wall.ColourMark != kMarkGrouped) continue;
    const TWallPoint at = OpeningPointOnWall(m, sectionFloor, wall, along);
    // One wall without a point does not stop the rest. Only a straight wall with no crossing
    // across it brings a message.
    if (!at.Found) {
      if (!at.Message.empty()) m.Tell(at.Message);
      continue;
    }
    TFixAllRec rec = workFix;
    rec.AttachX = rec.MarkX = at.Point.x;
    rec.AttachY = rec.MarkY = at.Point.y;
    // Index, line and segment tie the copy to this wall, replacing whatever workFix carried.
    rec.MemberIndex = static_cast<std::int32_t>(i);
    rec.Row = wall.Index;
    rec.Seg = wall.FirstSeg;
    rec.Multi = 1;  // one opening at this place, entered here
    auto& fixes = m.Data.FloorFixes[static_cast<std::size_t>(m.CurFloor)];
    fixes.push_back(rec);
    ++added;
    if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
    // The new record is the last in the list, so its index is the size less one; it must be
    // appended before its label is drawn.
    if (plan) DrawPlanLabel(*plan, m, v, static_cast<std::int32_t>(fixes.size()) - 1);
  }
  // Puts the selection back in case the grid callback or the label drawing changed it.
  m.SelectedMember = saved;
  return added;
}

}  // namespace vorn
