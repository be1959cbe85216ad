/*
 * Finds the girder below a wall by geometry and measures how far beam thickenings overlap the
 * wall. The wall's end nodes are carried to the floor below, the plan rows there are searched for
 * segments holding both points, and the matching segments supply the girder name, top levels and
 * lower thickenings. The upper thickenings are appended later from the wall's own segments. Both
 * passes fill one shared table through the same helper, so the lower pass must come first and the
 * piece count must be zeroed for each wall.
 */
#include "calc/members/wall/wall_lower_girder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sentinels.h"
#include "calc/core/calc_errors.h"
#include "calc/core/composite_cache.h"
#include "calc/core/span_lookup.h"
#include "calc/members/girder/geometry/line_member_placement.h"
#include "calc/members/girder/geometry/member_slope.h"
#include "calc/members/member_work.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace {

// Both markers lie above the limits tested later, 7999 for nodes and 9000 for segments, so a
// failed search cannot pass as an index.
constexpr std::int32_t kNoMatch = 8888;
constexpr std::int32_t kNoHit = 9999;
constexpr std::size_t kMaxEntries = 100;

// A node that is not found yields the origin, so callers that need a real point check the index
// first.
GeomPoint NodeXY(std::int32_t floor, std::int32_t k) {
  const TFszColumnRec* n = PlanNodeAt(floor, k);
  return n ? GeomPoint{n->X, n->Y} : GeomPoint{0, 0};
}

float Dist(GeomPoint a, GeomPoint b) {
  return static_cast<float>(std::hypot(static_cast<long double>(a.x) - b.x, static_cast<long double>(a.y) - b.y));
}

// The point is passed as a segment of zero length. The mode is a global of the geometry routines
// and is therefore set before each call.
bool InBox(SegmentRec seg, GeomPoint p) {
  GeomMode = kGeomModeFirstPoint;
  GeomPoint hit{};
  return SegmentIntersect(seg, SegmentRec{p.x, p.y, p.x, p.y}, hit);
}

// The arc of a segment record with the given ends.
ArcRec ArcOf(const TCalcMemberRec& m, GeomPoint st, GeomPoint ed) {
  return {m.ArcCenterX, m.ArcCenterY, m.ArcData[0], m.ArcData[1], m.ArcData[2], std::fabs(m.ArcRadius),
          st.x,         st.y,         ed.x,         ed.y};
}

bool OnArc(const ArcRec& arc, GeomPoint p) {
  GeomMode = kGeomModeFirstPoint;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  SegmentArcIntersect(arc, SegmentRec{p.x, p.y, p.x, p.y}, f1, f2, p1, p2);
  return f1 || f2;
}

// The wall in hand on its floor: kind, end points of its plan line and arc.
struct TWallLine {
  std::int32_t Kind = 0;
  GeomPoint St{}, Ed{};
  const TCalcMemberRec* First = nullptr;
};

TWallLine WallLineOf() {
  const TCalcWorkspace& ws = CalcWork();
  const TLineMemberWork& l = LineWork();
  TWallLine w;
  w.First = PlanMemberAt(ws.CalcFloor, l.RunStartIdx);
  // A missing first segment gives kind -1, which matches neither the straight nor the arc test, so
  // no thickening is found on such a wall.
  w.Kind = w.First ? w.First->Kind : -1;
  w.St = NodeXY(ws.CalcFloor, l.RunStartNode);
  w.Ed = NodeXY(ws.CalcFloor, l.RunEndNode);
  return w;
}

// Whether a thickening end point lies on the wall (straight: in its box;
// arc: on its arc); `straight` / `arc` say which test applies.
bool OnWall(const TWallLine& w, bool straight, bool arc, GeomPoint p) {
  if (straight) return InBox(SegmentRec{w.St.x, w.St.y, w.Ed.x, w.Ed.y}, p);
  if (arc && w.First) return OnArc(ArcOf(*w.First, w.St, w.Ed), p);
  return false;
}

// The wall's end points on its line, without width or eccentricity. The
// wall's own placement and length are kept: the upper thickenings are
// collected after the wall is placed, and its quantities still need them.
void WallEnds(GeomPoint& st, GeomPoint& ed) {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  // The placement routines write into the shared line work, so the whole structure is copied first
  // and put back once the corners are read. The member length lives in the other workspace and
  // needs its own copy.
  const TLineMemberWork kept = l;
  const float length = ws.MemberLength;
  l.CentreLineMode = kCentreLineOn;
  LineMemberPlacement();
  MemberSlopeGeometry();
  st = {l.ClearStCorners[0], l.ClearStCorners[1]};
  ed = {l.ClearEdCorners[0], l.ClearEdCorners[1]};
  l = kept;
  l.CentreLineMode = 0;
  ws.MemberLength = length;
}

// A to B along the wall: straight, or along its arc cut to the thickening's length.
float Along(const TWallLine& w, GeomPoint a, GeomPoint b, float thickLength) {
  if (w.Kind != 2 || !w.First) return Dist(a, b);
  const float arc = ArcLength_Calc(a.x, a.y, w.First->ArcCenterX, w.First->ArcCenterY, b.x, b.y,
                                   std::fabs(w.First->ArcRadius));
  // The measured arc can run past the thickening itself, so the smaller value wins: an arc of 4.20
  // with a thickening of 3.00 counts 3.00.
  return std::min(arc, thickLength);
}

void AddEntry(float length, float height) {
  TWallWork& w = WallWork();
  // The check precedes the write because the table has 100 slots; a further piece raises the
  // capacity error and stores nothing.
  if (static_cast<std::size_t>(w.ThickPieceCount) >= kMaxEntries)
    ThrowMemberCapacity(CalcWork().CurMemberName.view(), "増打", "100");
  w.ThickLength[w.ThickPieceCount] = length;
  w.WallThickHeight[w.ThickPieceCount] = height;
  ++w.ThickPieceCount;
}

// The applying thickenings of `floor` on segments first..last whose face
// pattern is one of `patterns`, each once, in the order first met.
std::vector<const TMashiconRec*> ThickeningsOn(std::int32_t floor, std::int32_t first, std::int32_t last,
                                               std::initializer_list<std::int32_t> patterns) {
  const TCalcWorkspace& ws = CalcWork();
  std::vector<const TMashiconRec*> kept;
  if (!ws.CompositeCache || floor < 1 || floor > kCalcMaxFloors) return kept;
  for (std::int32_t s = first; s <= last; ++s) {
    const std::int32_t row = Span_IndexAt(s, floor);
    const std::int32_t pos = Span_OffsetAt(s, floor);
    for (const TMashiconRec& r : ws.CompositeCache->MashiconLst[floor]) {
      // The range is inclusive: first segment 2 with a count of 3 covers positions 2, 3 and 4.
      if (r.LineIndex != row || !r.IsCon || pos < r.FirstSegment || pos > r.FirstSegment + r.SegmentCount - 1) continue;
      if (std::find(patterns.begin(), patterns.end(), r.Pattern) == patterns.end()) continue;
      // Thickenings that span several segments are met once per segment; comparing addresses keeps
      // one of each. The returned pointers refer to the cache's own records, so the cache must not
      // change while they are in use.
      if (std::find(kept.begin(), kept.end(), &r) == kept.end()) kept.push_back(&r);
    }
  }
  return kept;
}

}  // namespace

std::int32_t MatchingNode_FindNorm(std::int32_t from, std::int32_t to, std::int32_t node) {
  const TCalcWorkspace& ws = CalcWork();
  if (from < 1 || from > kCalcMaxFloors || to < 1 || to > kCalcMaxFloors || !ws.PlanRecords) return kNoMatch;
  const auto& fromNodes = ws.PlanRecords->PlanNodes[from];
  if (node > static_cast<std::int32_t>(fromNodes.Count()) - 1) node -= 10000;
  const TFszColumnRec* n = PlanNodeAt(from, node);
  if (!n) return kNoMatch;
  const auto& toNodes = ws.PlanRecords->PlanNodes[to];
  for (std::size_t k = 0; k < toNodes.Count(); ++k) {
    const TFszColumnRec& m = toNodes[k];
    // X and Y are tested separately, and the first node within tolerance is returned even if a
    // later one lies closer.
    if (std::fabs(static_cast<long double>(m.X) - n->X) < 0.01L && std::fabs(static_cast<long double>(m.Y) - n->Y) < 0.01L)
      return static_cast<std::int32_t>(k);
  }
  return kNoMatch;
}

void WallLowerGirder_Find() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  w.LowerGirderName.clear();
  // These values also serve as the result when the search below finds nothing.
  w.LowerTopSt = w.LowerTopEd = kNotSet;
  if (f == 1 || (!w.LineGirderName.empty() && IsFootingName(w.LineGirderName.view()))) {
    w.LowerTopSt = w.LowerTopEd = 0;
    return;
  }
  const std::int32_t e = f - 1;
  auto pointBelow = [&](std::int32_t node) {
    const std::int32_t k = MatchingNode_FindNorm(f, e, node);
    // Without a matching node below, the wall's own coordinates are used, so an end standing in
    // the middle of a girder can still be found.
    return k > 7999 ? NodeXY(f, node) : NodeXY(e, k);
  };
  const GeomPoint ps = pointBelow(l.RunStartNode), pe = pointBelow(l.RunEndNode);
  const TWallLine wall = WallLineOf();
  const std::int32_t nodeCount = ws.PlanRecords ? static_cast<std::int32_t>(ws.PlanRecords->PlanNodes[e].Count()) : 0;

  // The row of floor e whose segments hold both points.
  std::int32_t j = kNoHit, k = kNoHit;
  const std::int32_t count = static_cast<std::int32_t>(ws.PlanMembers[e].Count());
  std::int32_t first = 0;
  for (std::int32_t r = 0; r < ws.PlanRowCount[e] && r < kPlanRowSlots && first < count; ++r) {
    std::int32_t m1 = kNoHit, m2 = kNoHit, o1 = kNoHit, o2 = kNoHit;
    // The first hit fills the first variable and each later one overwrites the second, so the pair
    // holds the first and last segment containing the point.
    auto hit = [](std::int32_t& a, std::int32_t& b, std::int32_t c) { (a == kNoHit ? a : b) = c; };
    const std::int32_t segs = ws.PlanRowSegs[e][r];
    for (std::int32_t c = first; c < first + segs && c < count; ++c) {
      const TCalcMemberRec& m = ws.PlanMembers[e][static_cast<std::size_t>(c)];
      const bool arc = m.Kind == 2;
      std::int32_t n1 = arc ? m.ArcRunStart : m.StColumn, n2 = arc ? m.ArcRunEnd : m.EdColumn;
      // A segment with an unset end node stops the scan of this row; hits found before it still
      // count.
      if (n1 == kNoHit || n2 == kNoHit) break;
      n1 = RealNode(n1);
      n2 = RealNode(n2);
      // Straight walls are compared with straight segments and arc walls with arc segments; a
      // mixed pair is passed over.
      if (!arc && wall.Kind == 0) {
        if (n1 > 9000 || n1 < 0 || n1 >= nodeCount || n2 > 9000 || n2 < 0 || n2 >= nodeCount) break;
        const GeomPoint a = NodeXY(e, n1), b = NodeXY(e, n2);
        const SegmentRec seg{a.x, a.y, b.x, b.y};
        if (InBox(seg, ps)) hit(m1, m2, c);
        if (InBox(seg, pe)) hit(o1, o2, c);
      } else if (arc && wall.Kind == 2) {
        const ArcRec a = ArcOf(m, NodeXY(e, n1), NodeXY(e, n2));
        if (OnArc(a, ps)) hit(m1, m2, c);
        if (OnArc(a, pe)) hit(o1, o2, c);
      }
    }
    // Both ends must be found in the same row. An end on a joint hits two segments, and the later
    // one is taken for the lower side: start hits 4 and 5 with an end hit 6 give j = 5 and k = 6.
    if (m1 < 9000 && o1 < 9000) {
      if (o1 < m1) {
        j = o2 <= 9000 ? o2 : o1;
        k = m1;
      } else {
        j = m2 <= 9000 ? m2 : m1;
        k = o1;
      }
      break;
    }
    // Segments of all rows lie one after another in a single list, so the start index must advance
    // by the full row size even if the scan stopped early.
    first += segs;
  }
  if (j >= 9000 || k >= 9000) return;
  const TCalcMemberRec& sj = ws.PlanMembers[e][static_cast<std::size_t>(j)];
  const TCalcMemberRec& sk = ws.PlanMembers[e][static_cast<std::size_t>(k)];
  // The name and start level come from one segment and the end level from the other, so a wall
  // across several girders carries the first one's name.
  w.LowerGirderName = sj.GirderName;
  w.LowerTopSt = sj.TopLevelStart;
  w.LowerTopEd = sk.TopLevelEnd;

  const bool jArc = sj.Kind == 2;
  const bool straight = !jArc && wall.Kind == 0, arc = jArc && wall.Kind == 2;
  const GeomPoint jStart = NodeXY(e, RealNode(jArc ? sj.ArcRunStart : sj.StColumn));
  const float ds = Dist(wall.St, jStart), de = Dist(jStart, wall.Ed);
  // The order of j and k is not guaranteed, so the range is built from the smaller and the larger.
  for (const TMashiconRec* t : ThickeningsOn(e, std::min(j, k), std::max(j, k), {1, 4})) {
    const GeomPoint p1{t->AxisStartX, t->AxisStartY}, p2{t->AxisEndX, t->AxisEndY};
    const bool in1 = OnWall(wall, straight, arc, p1), in2 = OnWall(wall, straight, arc, p2);
    if (!in1 && !in2) continue;
    // A thickening with both ends on the wall counts with its full recorded length; with one end
    // on it, only the part up to the wall's face is measured.
    if (in1 && in2) {
      AddEntry(t->RangeLength, t->Atsu1);
      continue;
    }
    GeomPoint st{}, ed{};
    WallEnds(st, ed);
    const GeomPoint p = in1 ? p1 : p2;
    // Whether the inside end runs towards the wall's end (else its start).
    bool toEnd;
    // Within a single segment the distances from its start node show the wall's direction: 1.00 to
    // the wall's start and 5.00 to its end mean both run the same way, so a thickening that starts
    // inside runs to the wall's end.
    if (j != k) toEnd = in1 ? j < k : j > k;
    else toEnd = in1 ? ds < de : ds >= de;
    AddEntry(toEnd ? Along(wall, p, ed, t->RangeLength) : Along(wall, st, p, t->RangeLength), t->Atsu1);
  }
}

void WallUpperThick_Collect() {
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  // Entries below this count belong to the lower girder and the rest to the upper one; the
  // formwork names its deductions by this boundary, so it must be taken before anything is added
  // here.
  w.LowerThickCount = w.ThickPieceCount;
  const TWallLine wall = WallLineOf();
  const bool straight = wall.Kind == 0, arc = wall.Kind == 2;
  for (const TMashiconRec* t : ThickeningsOn(CalcWork().CalcFloor, l.RunStartIdx, l.RunEndIdx, {2, 5})) {
    const GeomPoint p1{t->AxisStartX, t->AxisStartY}, p2{t->AxisEndX, t->AxisEndY};
    const bool in1 = OnWall(wall, straight, arc, p1), in2 = OnWall(wall, straight, arc, p2);
    if (!in1 && !in2) continue;
    if (in1 && in2) {
      AddEntry(t->RangeLength, t->Atsu1);
      continue;
    }
    GeomPoint st{}, ed{};
    WallEnds(st, ed);
    // These thickenings come from the wall's own segments, so no direction test is made: a start
    // inside is measured to the wall's end, an end inside from the wall's start.
    AddEntry(in1 ? Along(wall, p1, ed, t->RangeLength) : Along(wall, st, p2, t->RangeLength), t->Atsu1);
  }
}

}  // namespace vorn
