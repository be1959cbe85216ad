#include "composite/window/edit/opening_placement.h"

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

SegmentRec Extended(GeomPoint a, GeomPoint b, float reach) {
  SegmentExtend(a.x, a.y, b.x, b.y, reach);
  return SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
}

// Where the line crosses the wall's outline edges, each edge lengthened by
// 1 m at both ends; at most 8.
std::vector<GeomPoint> OutlineCrossings(const std::vector<GeomPoint>& outline, SegmentRec line) {
  std::vector<GeomPoint> out;
  for (std::size_t k = 0; k < outline.size() && out.size() < kMaxCrossings; ++k) {
    const SegmentRec edge = Extended(outline[k], outline[(k + 1) % outline.size()], kEdgeReach);
    GeomPoint p{};
    GeomMode = kGeomModeNormal;
    if (SegmentIntersect(line, edge, p)) out.push_back(p);
  }
  return out;
}

// The crossing nearest to `to`; of equal distances the first.
GeomPoint Nearest(const std::vector<GeomPoint>& points, GeomPoint to) {
  GeomPoint best = points.front();
  for (const GeomPoint& p : points) {
    if (Distance(p, to) < Distance(best, to)) best = p;
  }
  return best;
}

}  // namespace

TWallPoint OpeningPointOnWall(TComplexModel& m, std::int32_t floor, const TComplexRec& wall, float along) {
  TWallPoint result;
  GeomPoint s{}, e{};
  if (!WallLineEnds(m, floor, wall.Index, wall.FirstSeg, wall.SegCount, s, e)) return result;
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, floor, wall);
  if (vertices.size() < 3) return result;

  if (wall.ShapeCode == 0) {
    std::vector<GeomPoint> outline;
    for (const TComplexPtRec* p : vertices) outline.push_back(GeomPoint{p->X, p->Y});
    const std::vector<GeomPoint> ends = OutlineCrossings(outline, Extended(s, e, kAxisReach));
    if (ends.empty()) return result;
    const GeomPoint p0 = Nearest(ends, s), p1 = Nearest(ends, e);
    ExtSegPoints[0] = p0.x;
    ExtSegPoints[1] = p0.y;
    ExtSegPoints[2] = p1.x;
    ExtSegPoints[3] = p1.y;
    ArcSegmentCross(m, along, p0.y, p0.x);
    const GeomPoint c1{m.ArcCross1X, m.ArcCross1Y}, c2{m.ArcCross2X, m.ArcCross2Y};
    const GeomPoint q = Distance(c1, p1) < Distance(c2, p1) ? c1 : c2;
    if (q.x >= kUnsetFrom) return result;
    const GeomPoint across{static_cast<float>(static_cast<ld>(q.x) - (static_cast<ld>(p1.y) - p0.y)),
                           static_cast<float>(static_cast<ld>(q.y) + (static_cast<ld>(p1.x) - p0.x))};
    const std::vector<GeomPoint> sides = OutlineCrossings(outline, Extended(q, across, kAxisReach));
    if (sides.empty()) {
      result.Message = "expexted 2 xing pts is now only " + std::to_string(sides.size()) + " pts";
      return result;
    }
    result.Found = true;
    result.Point = sides.size() == 2 ? GeomPoint{static_cast<float>((static_cast<ld>(sides[0].x) + sides[1].x) / 2),
                                                 static_cast<float>((static_cast<ld>(sides[0].y) + sides[1].y) / 2)}
                                     : sides.front();
    return result;
  }
  if (wall.ShapeCode == 2) {
    std::vector<const TComplexPtRec*> corners = MemberCorners(vertices);
    if (corners.size() < 4) corners.assign(vertices.begin(), vertices.begin() + std::min<std::size_t>(4, vertices.size()));
    if (corners.size() < 4) return result;
    const TComplexPtRec& edge = corners[0]->ArcRadius > 0 ? *corners[0] : *corners[2];
    const ld r = std::fabs(static_cast<ld>(edge.ArcRadius));
    if (r == 0.0L) return result;
    const auto& segs = m.SegmentsOf(floor);
    std::size_t entry = 0;
    while (entry < segs.size() && segs[entry].Row != wall.Index) ++entry;
    const TComplexGLRec& line = segs[entry];
    const ld cx = line.ArcCentreX, cy = line.ArcCentreY;
    // Turns from the direction of +X round the centre, as the point is placed.
    const ld a0 = ArcAngleRatio(static_cast<float>(cx + r), line.ArcCentreY, line.ArcCentreX, line.ArcCentreY, edge.X,
                                edge.Y, static_cast<float>(r));
    const ld q = a0 + along / (r * kTwoPi);
    const ld outer = std::max(std::fabs(static_cast<ld>(corners[0]->ArcRadius)), std::fabs(static_cast<ld>(corners[2]->ArcRadius)));
    result.Found = true;
    result.Point = GeomPoint{static_cast<float>(cx + outer * std::cos(kTwoPi * q)),
                             static_cast<float>(cy + outer * std::sin(kTwoPi * q))};
  }
  return result;
}

std::int32_t PlaceOpening(TComplexModel& m, TComplexViewState& v, std::int32_t sectionFloor, const TFixAllRec& workFix,
                          float wallStart, platform::gfx::TCanvas* plan) {
  if (m.CurFloor < 1 || static_cast<std::size_t>(m.CurFloor) >= m.Data.FloorFixes.size()) return 0;
  const float along = static_cast<float>(static_cast<ld>(workFix.ResetValue) - wallStart);
  const std::int32_t saved = m.SelectedMember;
  std::int32_t added = 0;
  const auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec wall = members[i];
    if (wall.ColourMark != kMarkPicked && wall.ColourMark != kMarkGrouped) continue;
    const TWallPoint at = OpeningPointOnWall(m, sectionFloor, wall, along);
    if (!at.Found) {
      if (!at.Message.empty()) m.Tell(at.Message);
      continue;
    }
    TFixAllRec rec = workFix;
    rec.AttachX = rec.MarkX = at.Point.x;
    rec.AttachY = rec.MarkY = at.Point.y;
    rec.MemberIndex = static_cast<std::int32_t>(i);
    rec.Row = wall.Index;
    rec.Seg = wall.FirstSeg;
    rec.Multi = 1;  // one opening at this place, entered here
    auto& fixes = m.Data.FloorFixes[static_cast<std::size_t>(m.CurFloor)];
    fixes.push_back(rec);
    ++added;
    if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
    if (plan) DrawPlanLabel(*plan, m, v, static_cast<std::int32_t>(fixes.size()) - 1);
  }
  m.SelectedMember = saved;
  return added;
}

}  // namespace vorn
