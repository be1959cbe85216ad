/*
 * Finds the thickened stretches on the girders along one slab edge and appends them to the piece
 * tables in the working values. It first walks the boundary pieces to the edge's last one, then
 * matches each piece's member segment with the floor's thickenings and measures the part they
 * share. Levels and side data are derived from the thickening's pattern. Pieces of successive
 * edges pile up in the same tables, so ResetThickPieces has to run before the first edge of a
 * slab.
 */
#include "calc/members/slab/slab_thick_pieces.h"

#include <cmath>

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/composite_cache.h"
#include "calc/core/section_kind.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kArcKind = 2;
inline constexpr int kPieceSlots = 20;

float Distance(GeomPoint a, GeomPoint b) {
  return static_cast<float>(std::hypot(static_cast<long double>(b.x) - a.x, static_cast<long double>(b.y) - a.y));
}

ArcRec ArcOf(const TCalcMemberRec& m, GeomPoint from, GeomPoint to) {
  ArcRec a{};
  a.CentreX = m.ArcCenterX;
  a.CentreY = m.ArcCenterY;
  // The stored radius may carry a sign, and the arc geometry here works with its size.
  a.Radius = std::fabs(m.ArcRadius);
  a.StartX = from.x;
  a.StartY = from.y;
  a.EndX = to.x;
  a.EndY = to.y;
  return a;
}

// Whether point p lies on the line from a to b (straight) or on the arc of
// the member from a to b.
bool PointOn(const TCalcMemberRec& m, GeomPoint a, GeomPoint b, GeomPoint p) {
  // GeomMode is shared state that the intersection routines read, so it is set before each test.
  GeomMode = kGeomModeFirstPoint;
  if (m.Kind != kArcKind) {
    GeomPoint hit{};
    // The point is passed as a segment of zero length, which turns the intersection routine into a
    // point-on-line test.
    return SegmentIntersect(SegmentRec{a.x, a.y, b.x, b.y}, SegmentRec{p.x, p.y, p.x, p.y}, hit);
  }
  bool found1 = false, found2 = false;
  GeomPoint p1{}, p2{};
  return SegmentArcIntersect(ArcOf(m, a, b), SegmentRec{p.x, p.y, p.x, p.y}, found1, found2, p1, p2);
}

}  // namespace

void SlabThickPieces_Collect(const TFszSlabRec& region, std::int32_t cursor, std::int32_t startNode,
                             std::int32_t endNode, std::int32_t edge) {
  (void)startNode;
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();

  // The edge's last boundary piece.
  std::int32_t last = -1;
  // The end must be known before anything is appended, so a piece without a member can return here
  // with the tables unchanged.
  for (std::int32_t q = cursor; q < kPieceSlots; ++q) {
    const TCalcMemberRec* m = SlabMemberAt(SlabPieceMember(region, q));
    if (!m) return;
    std::int32_t s = 0, e = 0;
    SlabMemberEnds(*m, s, e);
    if (s == endNode || e == endNode) {
      last = q;
      break;
    }
  }
  if (last < 0 || !ws.CompositeCache) return;

  const TRecordList<TMashiconRec>& thickenings = ws.CompositeCache->MashiconLst[ws.CalcFloor];
  for (std::int32_t q = cursor; q <= last; ++q) {
    // A row or segment above 9000 is a marker and not an index; the boundary's first entry is used
    // in its place.
    const std::int32_t line = RealNode(region.EdgeRow[q] > 9000 ? region.EdgeRow[0] : region.EdgeRow[q]);
    const std::int32_t segIndex = RealNode(region.EdgeSeg[q] > 9000 ? region.EdgeSeg[0] : region.EdgeSeg[q]);
    const TCalcMemberRec& m = *SlabMemberAt(SlabPieceMember(region, q));
    for (const TMashiconRec& t : thickenings) {
      if (t.LineIndex != line || !t.IsCon) continue;
      // The covered range includes both ends: FirstSegment 4 with SegmentCount 3 covers 4, 5 and
      // 6.
      if (segIndex < t.FirstSegment || segIndex > t.FirstSegment + t.SegmentCount - 1) continue;

      std::int32_t tn = 0, un = 0;
      SlabMemberEnds(m, tn, un);
      const GeomPoint tg = SlabNodeGridPos(tn), ug = SlabNodeGridPos(un);
      const GeomPoint ts{t.AxisStartX, t.AxisStartY}, te{t.AxisEndX, t.AxisEndY};
      // These tests use the grid positions of the nodes, while the partial lengths further down
      // use SlabNodePos.
      const bool startOn = PointOn(m, tg, ug, ts);
      const bool endOn = PointOn(m, tg, ug, te);
      float length = 0;
      if (!startOn && !endOn) {
        // The whole segment may lie inside the thickened stretch. Mat slabs
        // test the nodes of an arc member against its whole circle (an arc
        // whose ends coincide is a full turn), slabs against the stretch.
        const bool wholeCircle = m.Kind == kArcKind && ws.CalcSection == skRPlate;
        const GeomPoint from = wholeCircle ? tg : ts, to = wholeCircle ? tg : te;
        // Neither end of the stretch lies on this segment, so it either covers the segment fully
        // or misses it.
        if (!(PointOn(m, from, to, tg) && PointOn(m, from, to, ug))) continue;
        length = Distance(tg, ug);
      } else if (startOn && endOn) {
        // Both ends lie within this one segment, so the stretch's own length holds.
        length = t.RangeLength;
      } else if (startOn) {
        const GeomPoint u = SlabNodePos(un);
        // Only the start lies here, so the piece runs from there to the segment's end node. On an
        // arc the result is capped at the whole stretch's length.
        length = m.Kind != kArcKind
                     ? Distance(ts, u)
                     : std::fmin(ArcLength_Calc(ts.x, ts.y, m.ArcCenterX, m.ArcCenterY, u.x, u.y, std::fabs(m.ArcRadius)),
                                 t.RangeLength);
      } else {
        const GeomPoint tp = SlabNodePos(tn);
        length = m.Kind != kArcKind
                     ? Distance(tp, te)
                     : std::fmin(ArcLength_Calc(tp.x, tp.y, m.ArcCenterX, m.ArcCenterY, te.x, te.y, std::fabs(m.ArcRadius)),
                                 t.RangeLength);
      }

      // Tested before the write, since p must stay below kThickPieceSlots in all the arrays.
      if (w.ThickPieceCount >= kThickPieceSlots)
        ThrowMemberCapacity(ws.CurMemberName.view(), "梁増打の区間数", std::to_string(kThickPieceSlots));
      const std::int32_t p = w.ThickPieceCount;
      const float z1 = t.RunLevelStart, z2 = t.RunLevelEnd;
      const float d = GirderListDepth(m.GirderName.view());
      const float sl = t.Atsu1;
      w.ThickLength[p] = length;
      w.ThickTopStart[p] = z1;
      w.ThickTopEnd[p] = z2;
      // The bottom is the top less the girder's depth: a top of 3.0 and a depth of 0.6 give 2.4.
      w.ThickBottomStart[p] = z1 - d;
      w.ThickBottomEnd[p] = z2 - d;
      // 9999 marks a piece without side thickening; patterns 3 to 5 replace it below.
      w.ThickSideCode[p] = 9999;
      w.ThickSide[p] = 0;
      // Patterns 1 and 4 raise the top by Atsu1, while 2 and 5 lower the bottom: with Atsu1 = 0.1
      // a bottom of 2.4 becomes 2.3. Pattern 3 changes only the side.
      if (t.Pattern == 1 || t.Pattern == 4) {
        w.ThickTopStart[p] = z1 + sl;
        w.ThickTopEnd[p] = z2 + sl;
      }
      if (t.Pattern == 2 || t.Pattern == 5) {
        w.ThickBottomStart[p] = z1 - d - sl;
        w.ThickBottomEnd[p] = z2 - d - sl;
      }
      if (t.Pattern >= 3 && t.Pattern <= 5) {
        w.ThickSideCode[p] = t.SideCode;
        w.ThickSide[p] = t.Atsu2;
      }
      // Set by the edge's first piece only; later pieces find a value other than 9999 and leave
      // it.
      if (w.EdgeThickFirst[edge] == 9999) w.EdgeThickFirst[edge] = w.ThickPieceCount;
      ++w.ThickPieceCount;
    }
  }
}

}  // namespace vorn
