/*
 * Turns a region's node and piece lists into the polygon between its member faces.
 * SlabOutline_Build sets the levels, lets SlabEdges_Walk call SlabEdge_Build per edge to store
 * face, direction and top levels, then intersects neighbouring faces for the corners and measures
 * the sides and slope between them. The results go into the shared working values, so CalcFloor,
 * CurListIndex, CurMemberName and MemberThickness have to belong to the region beforehand. One
 * cursor runs through the boundary pieces of the whole outline, so the edges must be built in
 * order from the first.
 */
#include "calc/members/slab/slab_outline.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "calc/members/slab/slab_edge_faces.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_thick_pieces.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr float kLevelUnset = 9000.0f;
inline constexpr std::int32_t kArcKind = 2;
inline constexpr std::int32_t kOutlineEnd = 9999;
inline constexpr float kCornerUnset = 9999.0f;

// Zero is a real level; only a value above 9000 counts as unset and takes the girder's top from
// the list.
float LevelOr(float level, float fallback) { return level > kLevelUnset ? fallback : level; }

long double Dist2(GeomPoint a, float x, float y) {
  const long double dx = static_cast<long double>(a.x) - x, dy = static_cast<long double>(a.y) - y;
  return dx * dx + dy * dy;
}

// The plan node that stands for corner slot `slot` of the region.
GeomPoint CornerNode(const TFszSlabRec& region, int slot) {
  // The slot after the last node holds the end mark and stands for the closing corner, so it maps
  // back to the first node.
  std::int32_t node = slot < kSlabEdgeSlots ? region.SPoint[slot] : kOutlineEnd;
  if (node >= kOutlineEnd || slot >= kSlabEdgeSlots) node = region.SPoint[0];
  return SlabNodePos(RealNode(node));
}

void SetCorner(TSlabWork& w, int slot, GeomPoint p) {
  if (slot >= kSlabEdgeSlots) return;
  w.CornerX[slot] = p.x;
  w.CornerY[slot] = p.y;
}

// Meets the faces of edges k and j; true with the points found (two only from arcs).
bool MeetFaces(const TSlabWork& w, int k, int j, bool& two, GeomPoint& p1, GeomPoint& p2) {
  // The intersection routines read this shared setting, so it is set before any of them runs; it
  // stays set after the return.
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  two = false;
  const bool kArc = w.EdgeKind[k] == 2, jArc = w.EdgeKind[j] == 2;
  if (!kArc && !jArc) return SegmentIntersect(w.EdgeFaceLine[k], w.EdgeFaceLine[j], p1);
  if (!kArc && jArc) SegmentArcIntersect(w.EdgeFaceArc[j], w.EdgeFaceLine[k], f1, f2, p1, p2);
  else if (kArc && !jArc) SegmentArcIntersect(w.EdgeFaceArc[k], w.EdgeFaceLine[j], f1, f2, p1, p2);
  else ArcArcIntersect(w.EdgeFaceArc[k], w.EdgeFaceArc[j], f1, f2, p1, p2);
  // When only the second point was found it moves into p1, so a caller that sees `two` false can
  // rely on p1 alone.
  two = f1 && f2;
  if (!f1 && f2) p1 = p2;
  return f1 || f2;
}

}  // namespace

std::string SlabNotComputableText() {
  const TCalcWorkspace& ws = CalcWork();
  const bool mat = ws.CalcSection == skRPlate;
  std::string text = std::string(mat ? "計算できない耐圧版があります\r\n" : "計算できないスラブがあります\r\n") +
                     FloorNames[ws.CalcFloor].str() + "       (#" + std::to_string(ws.CurListIndex + 1) + ")    " +
                     ws.CurMemberName.str() + "\r\n";
  static const char* const kSlabLines[] = {
      "スラブ伏図を見直してください。確認するだけで", "計算できるようになる場合もあります。または、",
      "上記スラブの名称を確認する際など、黄色の線で", "囲まれますが、完全に囲みきれていない場合、ス",
      "ラブを構成する点や線が設定より多くなっていま", "すのでスラブを小分けにして下さい。"};
  static const char* const kMatSlabLines[] = {
      "耐圧版伏図を見直してください。確認するだけで", "計算できるようになる場合もあります。または、",
      "上記耐圧版の名称を確認する際など、黄色の線で", "囲まれますが、完全に囲みきれていない場合、耐",
      "圧版を構成する点や線が設定より多くなっていま", "すので耐圧版を小分けにして下さい。"};
  for (const char* line : mat ? kMatSlabLines : kSlabLines) text += std::string("\r\n") + line;
  return text;
}

void SlabLevels_Set(const TFszSlabRec& region) {
  TSlabWork& w = SlabWork();
  // A level above 6000 marks a region without one. Its top is then taken as 0 and the mode makes
  // SlabOutline_Build measure the sides along the slope. With a thickness of 0.15 the bottom
  // becomes -0.15.
  if (region.Level > 6000.0f) {
    w.SlabTopLevel = 0;
    w.SlabSlopeMode = kSlabLevelUnset;
  } else {
    w.SlabTopLevel = region.Level;
    w.SlabSlopeMode = 0;
  }
  w.SlabBottomLevel = w.SlabTopLevel - CalcWork().MemberThickness;
}

void SlabEdge_Build(const TFszSlabRec& region, std::int32_t edge, std::int32_t startNode, std::int32_t endNode,
                    std::int32_t& cursor) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  // An edge may run over several pieces. The first one gives member, face, direction and start
  // level; the loop then goes on to the piece that touches endNode, which gives the end level. An
  // edge of three pieces starting at cursor 0 ends at q = 2 and leaves the cursor at 3.
  for (std::int32_t q = cursor; q < kSlabEdgeSlots; ++q) {
    const std::int32_t m = SlabPieceMember(region, q);
    const TCalcMemberRec* seg = SlabMemberAt(m);
    if (!seg) throw TSlabOutlineError(SlabNotComputableText());
    std::int32_t ms = 0, me = 0;
    SlabMemberEnds(*seg, ms, me);
    // Looked up for each piece, since the first and last piece of an edge can lie on different
    // girders.
    const float fallback = GirderListTop(seg->GirderName.view());
    if (q == cursor) {
      ws.EdgeMember[edge] = ws.EdgeSegment[edge] = m;
      // The edge may run against the segment's own direction, so the level is picked by the node
      // it belongs to and not by the segment's start.
      w.EdgeTopStart[edge] = LevelOr(startNode == ms ? seg->TopLevelStart : seg->TopLevelEnd, fallback);
      SlabThickPieces_Collect(region, cursor, startNode, endNode, edge);
      const TMemberFaces faces = SlabEdgeFaces_Build(edge, m, startNode, endNode);
      // Only EdgeMember takes the mark; EdgeSegment keeps the real index, so the segment can still
      // be found.
      if (!w.EdgeSupported) ws.EdgeMember[edge] = kEdgeUnsupported;
      // Direction and span mode together choose the face. A forward edge takes the forward face
      // for inner spans and the reverse face for outer spans; a backward edge does the opposite.
      w.EdgeForward[edge] = startNode == ms ? 1 : 0;
      // The face on the slab side bounds the clear outline; the outer-span
      // evaluations take the face beyond it, so that their spans reach the
      // members' outer faces and the excavation allowance widens them.
      const bool forwardFace = (w.EdgeForward[edge] != 0) != (w.Mode.IsOuterSpan != 0);
      if (seg->Kind == kArcKind) {
        w.EdgeKind[edge] = 2;
        w.EdgeFaceArc[edge] = forwardFace ? faces.ForwardArc : faces.ReverseArc;
      } else {
        w.EdgeKind[edge] = 1;
        w.EdgeFaceLine[edge] = forwardFace ? faces.ForwardLine : faces.ReverseLine;
      }
    }
    if (endNode == ms || endNode == me) {
      w.EdgeTopEnd[edge] = LevelOr(endNode == ms ? seg->TopLevelStart : seg->TopLevelEnd, fallback);
      cursor = q + 1;
      return;
    }
  }
  // No piece reached the end node. With the cursor at the limit, the loop does not run for the
  // edges that follow, and they keep the values they had.
  cursor = kSlabEdgeSlots;
}

std::int32_t SlabEdgeCount() {
  const TCalcWorkspace& ws = CalcWork();
  // Counts up to the first end mark, so it relies on the walk having reset EdgeMember. The cap of
  // 19 keeps n a valid corner slot, because the closing corner is stored in slot n.
  for (std::int32_t k = 0; k < kSlabEdgeSlots; ++k)
    if (ws.EdgeMember[k] > 9000) return k;
  return kSlabEdgeSlots - 1;
}

bool SlabEdges_Walk(const TFszSlabRec& region, bool resetOutline) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  if (resetOutline) {
    std::fill(std::begin(ws.EdgeMember), std::end(ws.EdgeMember), kOutlineEnd);
    std::fill(std::begin(ws.EdgeSegment), std::end(ws.EdgeSegment), kOutlineEnd);
    std::fill(std::begin(w.CornerX), std::end(w.CornerX), kCornerUnset);
    std::fill(std::begin(w.CornerY), std::end(w.CornerY), kCornerUnset);
    std::fill(std::begin(w.SideLength), std::end(w.SideLength), 0.0f);
    std::fill(std::begin(w.EdgeFaceLine), std::end(w.EdgeFaceLine), SegmentRec{});
    std::fill(std::begin(w.EdgeFaceArc), std::end(w.EdgeFaceArc), ArcRec{});
  }
  // Done even when the outline is kept, because SlabEdge_Build collects the pieces again for each
  // edge.
  ResetThickPieces(w);

  // The outline closes at the end mark or when the next node is the first one again. Nodes 5, 8, 9
  // and the end mark give the edges 5-8, 8-9 and 9-5.
  const std::int32_t first = RealNode(region.SPoint[0]);
  std::int32_t cursor = 0;
  for (std::int32_t k = 0; k < kSlabEdgeSlots; ++k) {
    const std::int32_t s = RealNode(region.SPoint[k]);
    std::int32_t e = k + 1 < kSlabEdgeSlots ? region.SPoint[k + 1] : kOutlineEnd;
    e = e == kOutlineEnd ? first : RealNode(e);
    SlabEdge_Build(region, k, s, e, cursor);
    if (e == first) return true;
  }
  return false;
}

void SlabOutline_Build(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  const TFszSlabRec& region = side.Regions(ws, ws.CalcFloor)[static_cast<std::size_t>(ws.CurListIndex)];
  SlabLevels_Set(region);
  // The levels are already set at this point; corners, sides and slope are not computed for an
  // outline that stays open.
  if (!SlabEdges_Walk(region)) return;

  const std::int32_t n = SlabEdgeCount();
  for (std::int32_t k = 0; k < n; ++k) {
    // Edge k and the next one meet in corner k + 1, and the last edge meets edge 0. With four
    // edges this fills corners 1 to 4, and corner 4 is copied to corner 0 below.
    const std::int32_t j = k + 1 < n ? k + 1 : 0;
    bool two = false;
    GeomPoint p1{}, p2{};
    if (!MeetFaces(w, k, j, two, p1, p2)) {
      // Faces that do not meet, as with two edges in one straight line, leave no intersection; the
      // plan node itself becomes the corner.
      SetCorner(w, k + 1, CornerNode(region, k + 1));
      continue;
    }
    if (two && n == 2) {
      // Two edges meeting twice: the point nearer the plan node comes first.
      const GeomPoint node = CornerNode(region, k + 1);
      const bool secondNearer = Dist2(node, p2.x, p2.y) < Dist2(node, p1.x, p1.y);
      SetCorner(w, k + 1, secondNearer ? p2 : p1);
      // Both corners of the two-edge outline are now known, so the loop ends here; a second round
      // would set corner 2 again.
      SetCorner(w, k + 2, secondNearer ? p1 : p2);
      break;
    }
    SetCorner(w, k + 1, two ? p2 : p1);
  }
  w.CornerX[0] = w.CornerX[n];
  w.CornerY[0] = w.CornerY[n];

  w.SlabSlope = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    const long double p = std::hypot(static_cast<long double>(w.CornerX[k + 1]) - w.CornerX[k],
                                     static_cast<long double>(w.CornerY[k + 1]) - w.CornerY[k]);
    long double d = 0;
    // Only a region without a level of its own takes the edge's height difference into account.
    // With p = 4.00 and tops of 0.00 and 0.30 the side is about 4.011 and the slope 0.075.
    if (w.SlabSlopeMode >= kSlabLevelUnset) {
      d = std::fabs(static_cast<long double>(w.EdgeTopStart[k]) - w.EdgeTopEnd[k]);
      w.SideLength[k] = static_cast<float>(std::sqrt(p * p + d * d));
    } else {
      w.SideLength[k] = static_cast<float>(p);
    }
    // Keeps the steepest edge as the slope of the slab; an edge of zero length is passed over to
    // avoid dividing by zero.
    if (p != 0 && d / p > w.SlabSlope) w.SlabSlope = static_cast<float>(d / p);
  }
}

}  // namespace vorn
