#include "composite/window/edit/mashi_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/number_format.h"
#include "composite/composite_section_geometry.h"
#include "composite/mashicon_record.h"
#include "composite/window/views/plan_frame.h"
#include "grid/plane_geometry.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kReach = 10.0f;           // m the long edges and cut lines are lengthened at both ends
constexpr ld kAtNode = 0.001L;            // a cut closer to the node than this ...
constexpr float kCutIn = 0.01f;           // ... is made this far in from it
constexpr ld kWholeGirder = 0.001L;       // a length this close to the girder's is "L"
constexpr ld kTwoPi = 6.28318530717958647692L;
constexpr std::int32_t kArcShape = 2;
constexpr std::int32_t kStripOnly = 3;    // a side face alone: only the added strip
constexpr std::int32_t kSideLeft = 0, kSideRight = 2;
constexpr std::int32_t kOutlineCorners = 4;

// The girder's line on the current floor: its first and last node along the
// girder and, for an arc line, its circle. Nodes (0, 0) without the line.
struct TAxis {
  GeomPoint P0{}, P1{};
  bool Arc = false;
  GeomPoint Centre{};
  float Radius = 0;
};

TAxis AxisOf(const TComplexModel& m, const TComplexRec& girder) {
  TAxis a;
  const auto& segs = m.SegmentsOf(m.CurFloor);
  const auto line = std::find_if(segs.begin(), segs.end(), [&](const TComplexGLRec& s) { return s.Row == girder.Index; });
  if (line == segs.end()) return a;
  if (!WallLineEnds(m, m.CurFloor, girder.Index, girder.FirstSeg, girder.SegCount, a.P0, a.P1)) a.P0 = a.P1 = {};
  a.Arc = line->Kind == kArcShape;
  a.Centre = GeomPoint{line->ArcCentreX, line->ArcCentreY};
  a.Radius = line->ArcRadius;
  return a;
}

void SetRangeFields(TMashiconRec& r, const TComplexViewState& v) {
  r.RangeStartPos = v.MashiStart;
  r.RangeEndPos = v.MashiEnd;
  r.RangeOffset = static_cast<float>(static_cast<ld>(v.MashiStart) - v.MashiSegStart);
  const ld length = static_cast<ld>(v.MashiEnd) - v.MashiStart;
  r.RangeLength = static_cast<float>(length);
  const ld girder = static_cast<ld>(v.MashiGirderEnd) - v.MashiGirderStart;
  r.LengthText = std::fabs(length - girder) <= kWholeGirder ? std::string("L") : Num_Str3(r.RangeLength);
}

GeomPoint Point(ld x, ld y) { return GeomPoint{static_cast<float>(x), static_cast<float>(y)}; }
ld Between(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

// `moving` pushed away from `from` along their line by t.
GeomPoint Away(GeomPoint from, GeomPoint moving, ld t) {
  const ld len = Between(from, moving);
  if (len == 0) return moving;
  return Point(moving.x + (static_cast<ld>(moving.x) - from.x) / len * t,
               moving.y + (static_cast<ld>(moving.y) - from.y) / len * t);
}

// Where the cut meets the long edge; a cut that misses it takes the edge's
// end nearer to the cut's point on the axis.
GeomPoint Corner(SegmentRec cut, GeomPoint axisPoint, GeomPoint e0, GeomPoint e1) {
  GeomPoint p{};
  if (CrossSegments(cut, Lengthened(e0, e1, kReach), p)) return p;
  return Between(axisPoint, e0) <= Between(axisPoint, e1) ? e0 : e1;
}

void WriteCorners(TMashiconRec& r, const GeomPoint (&c)[4]) {
  for (int k = 0; k < 4; ++k) {
    r.PlanX[0][k] = c[k].x;
    r.PlanY[0][k] = c[k].y;
  }
}

void StraightOutline(TMashiconRec& r, const TComplexViewState& v, const TAxis& axis,
                     const std::vector<const TComplexPtRec*>& v4, MashiPattern p, ld t) {
  const GeomPoint V0{v4[0]->X, v4[0]->Y}, V1{v4[1]->X, v4[1]->Y}, V2{v4[2]->X, v4[2]->Y}, V3{v4[3]->X, v4[3]->Y};
  // The line's direction; nodes in one place leave the girder's own edge A
  // to give it, so that the cuts stay square to the girder.
  ld dx = static_cast<ld>(axis.P1.x) - axis.P0.x, dy = static_cast<ld>(axis.P1.y) - axis.P0.y;
  ld len = std::hypot(dx, dy);
  if (len == 0) {
    dx = static_cast<ld>(V1.x) - V0.x;
    dy = static_cast<ld>(V1.y) - V0.y;
    len = std::hypot(dx, dy);
    if (len == 0) dx = len = 1;
  }
  const ld ux = dx / len, uy = dy / len;
  const ld g = static_cast<ld>(v.MashiStart) - v.MashiSegStart, h = static_cast<ld>(v.MashiEnd) - v.MashiSegStart;
  const auto cutAt = [&](ld along, GeomPoint& onAxis) {
    if (std::fabs(along) < kAtNode) along = kCutIn;
    onAxis = Point(axis.P0.x + ux * along, axis.P0.y + uy * along);
    const GeomPoint across = Point(onAxis.x - uy * along, onAxis.y + ux * along);
    return Lengthened(onAxis, across, kReach);
  };
  GeomPoint qs{}, qe{};
  const SegmentRec startCut = cutAt(g, qs), endCut = cutAt(h, qe);
  const GeomPoint plain[4] = {Corner(startCut, qs, V0, V1), Corner(endCut, qe, V0, V1), Corner(endCut, qe, V3, V2),
                              Corner(startCut, qs, V3, V2)};
  GeomPoint c[4] = {plain[0], plain[1], plain[2], plain[3]};
  if (p.SideCode == kSideLeft) {
    c[0] = Away(plain[3], plain[0], t);
    c[1] = Away(plain[2], plain[1], t);
  } else if (p.SideCode == kSideRight) {
    c[3] = Away(plain[0], plain[3], t);
    c[2] = Away(plain[1], plain[2], t);
  }
  if (p.Pattern != 0) {
    if (p.Pattern == kStripOnly && p.SideCode == kSideLeft) {
      c[2] = plain[1];
      c[3] = plain[0];
    } else if (p.Pattern == kStripOnly && p.SideCode == kSideRight) {
      c[0] = plain[3];
      c[1] = plain[2];
    }
    WriteCorners(r, c);
    for (int k = 0; k < 4; ++k) r.EdgeOffset[0][k] = 0;
  }
  r.AxisStartX = static_cast<float>(axis.P0.x + ux * g);
  r.AxisStartY = static_cast<float>(axis.P0.y + uy * g);
  r.AxisEndX = static_cast<float>(axis.P0.x + ux * h);
  r.AxisEndY = static_cast<float>(axis.P0.y + uy * h);
}

void ArcOutline(TMashiconRec& r, const TComplexViewState& v, const TAxis& axis,
                const std::vector<const TComplexPtRec*>& v4, MashiPattern p, ld t) {
  r.AxisStartX = axis.P0.x;
  r.AxisStartY = axis.P0.y;
  r.AxisEndX = axis.P1.x;
  r.AxisEndY = axis.P1.y;
  r.ArcCentreX = axis.Centre.x;
  r.ArcCentreY = axis.Centre.y;
  const ld R = axis.Radius, absR = std::fabs(R);
  if (absR == 0) return;
  const float a0 = ArcAngleRatio(static_cast<float>(axis.Centre.x + absR), axis.Centre.y, axis.Centre.x,
                                 axis.Centre.y, axis.P0.x, axis.P0.y, static_cast<float>(absR));
  const ld turn = absR * kTwoPi;
  const ld from = a0 + (static_cast<ld>(v.MashiStart) - v.MashiSegStart) / turn;
  const ld to = a0 + (static_cast<ld>(v.MashiEnd) - v.MashiSegStart) / turn;
  const auto at = [&](ld radius, ld fraction) {
    return Point(axis.Centre.x + std::fabs(radius) * std::cos(kTwoPi * fraction),
                 axis.Centre.y + std::fabs(radius) * std::sin(kTwoPi * fraction));
  };
  // An edge's two corners: from the start angle to the end one where the
  // edge runs the line's way round, else the other way.
  const auto edge = [&](ld radius) {
    const bool sameWay = radius * R >= 0;
    return std::pair{at(radius, sameWay ? from : to), at(radius, sameWay ? to : from)};
  };
  ld r1 = v4[0]->ArcRadius, r2 = v4[2]->ArcRadius;
  // The first edge (corners 0 and 1) is the outer one.
  if (std::fabs(r1) < std::fabs(r2)) std::swap(r1, r2);
  const ld outer = r1, inner = r2;
  auto first = edge(r1), second = edge(r2);
  const auto plainFirst = first, plainSecond = second;
  if (p.SideCode == kSideLeft) {
    r1 = r1 >= 0 ? r1 + t : r1 - t;
    first = edge(r1);
  } else if (p.SideCode == kSideRight) {
    // Never through the centre: a side thicker than the inner radius leaves it.
    if (std::fabs(r2) > t) r2 = r2 >= 0 ? r2 - t : r2 + t;
    second = edge(r2);
  }
  if (p.Pattern == 0) return;
  GeomPoint c[4] = {first.first, first.second, second.first, second.second};
  if (p.Pattern == kStripOnly && p.SideCode == kSideLeft) {
    c[2] = plainFirst.second;
    c[3] = plainFirst.first;
    r2 = -outer;
  } else if (p.Pattern == kStripOnly && p.SideCode == kSideRight) {
    c[0] = plainSecond.second;
    c[1] = plainSecond.first;
    r1 = -inner;
  }
  WriteCorners(r, c);
  r.EdgeOffset[0][0] = static_cast<float>(r1);
  r.EdgeOffset[0][2] = static_cast<float>(r2);
}

void Outline(TComplexModel& m, TComplexViewState& v, ld sideThickness, bool arcAsStored) {
  TMashiconRec& r = v.WorkMashi;
  SetRangeFields(r, v);
  const auto& members = m.MembersOf(m.CurFloor);
  if (m.SelectedMember < 0 || static_cast<std::size_t>(m.SelectedMember) >= members.size()) {
    r.MashiStatus = -1;
    return;
  }
  const TComplexRec& girder = members[static_cast<std::size_t>(m.SelectedMember)];
  if (arcAsStored && girder.ShapeCode == kArcShape) return;
  const std::vector<const TComplexPtRec*> corners = MemberCorners(MemberVertices(m, m.CurFloor, girder));
  if (corners.size() < 4) {
    r.MashiStatus = -1;
    return;
  }
  const TAxis axis = AxisOf(m, girder);
  const MashiPattern p = MashiPatternOf(r.FaceCount, r.FaceCodes);
  if (girder.ShapeCode == kArcShape) ArcOutline(r, v, axis, corners, p, sideThickness);
  else StraightOutline(r, v, axis, corners, p, sideThickness);
  r.PlanPointCount[0] = kOutlineCorners;
}

}  // namespace

void BuildMashiOutline(TComplexModel& m, TComplexViewState& v, float sideThickness) {
  Outline(m, v, sideThickness, false);
}

void RebuildMashiOutline(TComplexModel& m, TComplexViewState& v) {
  Outline(m, v, static_cast<ld>(v.WorkMashi.Atsu2) / 1000, true);
}

}  // namespace vorn
