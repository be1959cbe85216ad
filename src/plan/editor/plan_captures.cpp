/*
 * Turns the rubber band of the plan box into picked marks on the floor model. Nodes and regions
 * follow one scheme: find the element that already carries the picked mark, mark what lies inside
 * the rectangle, then clear the earlier element unless it was inside too, or count it alone when
 * nothing was. Members go through stages instead: whole segments inside, then runs crossed by the
 * diagonal, then the hovered run, with the count so far deciding what a later stage may take. The
 * editor state receives the reference element, in RotNode for nodes and regions and in FaceRow and
 * FaceSeg for members.
 */
#include "plan/editor/plan_captures.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "grid/plane_geometry.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_hover.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_labels.h"
#include "plan/model/rubber_band.h"

namespace vorn {

namespace {

constexpr std::int32_t kNone = 9999;
// Replaces the index of the earlier picked element once it is found inside the rectangle. Both
// this value and kNone fail the later test p < kHoveredTaken, so one comparison covers "there was
// none" and "it was captured again".
constexpr std::int32_t kHoveredTaken = 7777;

bool NodeSlot(std::int32_t k) { return k >= 0 && k < kFszNodeCapacity; }

int NodeX(const TFszModel& m, std::int32_t k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
int NodeY(const TFszModel& m, std::int32_t k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }

// Widening to long double before subtracting keeps the pixel differences out of int arithmetic,
// where they could overflow.
long double Distance(int ax, int ay, int bx, int by) {
  return std::hypot(static_cast<long double>(ax) - bx, static_cast<long double>(ay) - by);
}

// Without a target or canvas the marks still change and only the drawing is left out. Callers set
// Status first, because the dot's colour is read from it.
void RedrawNode(TFszModel& m, TPlanDrawTarget* t, std::int32_t k) {
  if (!t || !t->Canvas) return;
  DrawFszNode(*t->Canvas, m, k);
  DrawFszColumn(m, *t, k);
}

// Gives the node's place in plan metres with its set-back added. A word that decodes to no slot
// gives the origin, so the caller always gets a point.
GeomPoint NodePlace(const TFszModel& m, std::int32_t k) {
  k = DecodeNode(k);
  if (!NodeSlot(k)) return {0, 0};
  return {m.Column[k].X + m.Column[k].SetBackX, m.Column[k].Y + m.Column[k].SetBackY};
}

}  // namespace

// Because Inside is strict, a click without a drag holds nothing: with L = R = 40 no x satisfies
// 40 < x < 40. The captures then fall back on what was already marked or hovered.
TCaptureRect CaptureRectOf(const TFszModel& m) {
  const TBandRect b = OrderedBand(m.RubberX1, m.RubberY1, m.RubberX2, m.RubberY2);
  return TCaptureRect{b.Left, b.Top, b.Right, b.Bottom};
}

std::int32_t CaptureNodes(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t, const TCaptureRect& r, int x,
                          int y) {
  std::int32_t p = kNone;
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k)
    if (m.Column[k].Status == kMarkPicked) {
      p = k;
      break;
    }
  // Stands as the result when the rectangle turns out to hold no node; the first node captured
  // overwrites it.
  st.RotNode = p;
  std::int32_t count = 0;
  long double best = 0;
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
    // The inside test uses the node's pixel with its drawing offset, while the distance below is
    // taken from the pixel without it.
    if (m.Column[k].PointState == -1 || !r.Inside(NodeX(m, k), NodeY(m, k))) continue;
    if (k == p) p = kHoveredTaken;
    ++count;
    m.Column[k].Status = kMarkPicked;
    RedrawNode(m, t, k);
    const long double d = Distance(m.Column[k].ScreenX, m.Column[k].ScreenY, x, y);
    // The first capture always sets best, so its initial 0 is never compared. With the strict
    // comparison, equal distances keep the lower index.
    if (count == 1 || d < best) {
      best = d;
      st.RotNode = k;
    }
  }
  // Suppose node 4 was picked and nodes 7 and 9 are inside: p is still 4, so node 4 is cleared and
  // 2 is returned. Had node 4 been inside as well, p would be 7777, its mark would stay and the
  // count would be 3.
  if (p < kHoveredTaken && count > 0) {
    m.Column[p].Status = 0;
    RedrawNode(m, t, p);
  }
  // Nothing was inside but a node was already picked: it keeps its mark, RotNode still names it,
  // and it counts as one.
  if (p < kHoveredTaken && count == 0) count = 1;
  return count;
}

std::int32_t CaptureMembers(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget*, const TCaptureRect& r, int x,
                            int y) {
  const bool walls = m.CurPart == kPartWalls;
  const std::int32_t tool = m.SubMode;
  // Returns a reference to the mark word of the current part, so one assignment serves both wall
  // and girder marks.
  auto mark = [&](TFszGBWRec& g) -> std::int32_t& { return walls ? g.WStatus : g.Status; };
  // Here RotNode mainly chooses the stage. A node inside the rectangle allows the whole-segment
  // search and rules out the diagonal search, even if no whole segment is then found.
  st.RotNode = kNone;
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k)
    if (m.Column[k].PointState != -1 && r.Inside(NodeX(m, k), NodeY(m, k))) st.RotNode = k;
  std::int32_t count = 0;
  if (tool != 4 && st.RotNode < kNone) {
    st.FaceRow = st.FaceSeg = kNone;
    long double best = 0;
    for (std::int32_t row = 0; row < m.GBWGroupnumber && row < kFszLineCapacity; ++row) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[row] && s < kFszSegmentCapacity; ++s) {
        TFszGBWRec& g = m.GBW[row][s];
        if (g.Kind == kItemDeleted) continue;
        // Arcs keep their end nodes in fields of their own, so the kind decides which pair is
        // read. This stage uses the girder ends in the wall part too.
        const std::int32_t a = DecodeNode(g.Kind == kItemArc ? g.ArcStNode : g.StColumn);
        const std::int32_t b = DecodeNode(g.Kind == kItemArc ? g.ArcEdNode : g.EdColumn);
        if (!NodeSlot(a) || !NodeSlot(b) || m.Column[a].PointState == -1) continue;
        if (!r.Inside(NodeX(m, a), NodeY(m, a)) || !r.Inside(NodeX(m, b), NodeY(m, b))) continue;
        ++count;
        mark(g) = kMarkPicked;
        // A segment's distance is that of its nearer end, not of its centre line.
        const long double d = std::min(Distance(NodeX(m, a), NodeY(m, a), x, y), Distance(NodeX(m, b), NodeY(m, b), x, y));
        if (count == 1 || d < best) {
          best = d;
          st.FaceRow = row;
          st.FaceSeg = s;
        }
      }
    }
  }
  if (count == 0 && st.RotNode == kNone && tool != 2) {
    // The runs the rectangle's diagonal crosses.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // If either corner cannot be converted to metres, ok is false and the row loop does not run at
    // all.
    const bool ok = PlanPixelToMetres(m, r.L, r.T, x1, y1) && PlanPixelToMetres(m, r.R, r.B, x2, y2);
    for (std::int32_t row = 0; ok && row < m.GBWGroupnumber && row < kFszLineCapacity; ++row) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[row] && s < kFszSegmentCapacity; ++s) {
        const TFszGBWRec& g = m.GBW[row][s];
        if (g.Kind == kItemDeleted) continue;
        const bool arc = g.Kind == kItemArc;
        // The walks follow the wall ends in the wall part, where wall runs
        // and girder runs differ.
        auto st0 = [&](const TFszGBWRec& h) {
          return arc ? (walls ? h.WArcStNode : h.ArcStNode) : (walls ? h.StColumnW : h.StColumn);
        };
        auto ed0 = [&](const TFszGBWRec& h) {
          return arc ? (walls ? h.WArcEdNode : h.ArcEdNode) : (walls ? h.EdColumnW : h.EdColumn);
        };
        std::int32_t first = s, last = s;
        std::int32_t sn = st0(g), en = ed0(g);
        // A negative end word means that the run goes on into the neighbouring segment. If only
        // segment 3 has a start of 0 or more and only segment 5 such an end, then from s = 4 the
        // two walks give first = 3 and last = 5.
        for (std::int32_t k = s; k >= 0; --k) {
          first = k;
          sn = st0(m.GBW[row][k]);
          if (sn >= 0) break;
        }
        for (std::int32_t k = s; k < m.GBWMemberNum[row] && k < kFszSegmentCapacity; ++k) {
          last = k;
          en = ed0(m.GBW[row][k]);
          if (en >= 0) break;
        }
        // An arc is tested between its own end nodes, whatever the walks found; first and last
        // still say which segments are marked.
        if (arc) {
          sn = walls ? g.WArcStNode : g.ArcStNode;
          en = walls ? g.WArcEdNode : g.ArcEdNode;
        }
        const GeomPoint a = NodePlace(m, sn), b = NodePlace(m, en);
        bool crossed = false;
        GeomPoint p{};
        if (!arc) {
          // The mode is not a call argument, so it is set to normal before each intersection
          // rather than relying on what an earlier user left.
          GeomMode = kGeomModeNormal;
          crossed = SegmentIntersect(SegmentRec{a.x, a.y, b.x, b.y}, SegmentRec{x1, y1, x2, y2}, p);
        } else {
          ArcRec ar{};
          ar.CentreX = g.ArcCentreX;
          ar.CentreY = g.ArcCentreY;
          ar.Radius = g.ArcRadius;
          ar.MidX = g.ArcMidX;
          ar.MidY = g.ArcMidY;
          ar.StartX = a.x;
          ar.StartY = a.y;
          ar.EndX = b.x;
          ar.EndY = b.y;
          bool f1 = false, f2 = false;
          GeomPoint p2{};
          GeomMode = kGeomModeNormal;
          SegmentArcIntersect(ar, SegmentRec{x1, y1, x2, y2}, f1, f2, p, p2);
          // The line can meet an arc at two points, and either one is enough.
          crossed = f1 || f2;
        }
        if (!crossed) continue;
        for (std::int32_t k = first; k <= last; ++k) {
          ++count;
          mark(m.GBW[row][k]) = kMarkPicked;
        }
        st.FaceRow = row;
        st.FaceSeg = s;
        if (tool == 3 || tool == 4) {
          if (NodeSlot(DecodeNode(sn))) m.Column[DecodeNode(sn)].Status = kMarkChosen;
          if (NodeSlot(DecodeNode(en))) m.Column[DecodeNode(en)].Status = kMarkRunEnd;
        }
      }
    }
  }
  // The hovered run.
  const std::int32_t length = st.HoverRunEdSeg - st.HoverRunStSeg + 1;
  bool hoveredTaken = false;
  for (std::int32_t row = 0; row < m.GBWGroupnumber && row < kFszLineCapacity; ++row) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[row] && s < kFszSegmentCapacity; ++s) {
      TFszGBWRec& g = m.GBW[row][s];
      // Either word may carry the hover mark, but only the word of the current part is rewritten
      // below.
      if (g.Status != kMarkHoverRun && g.WStatus != kMarkHoverRun) continue;
      if (count < length) {
        hoveredTaken = true;
        ++count;
        mark(g) = kMarkPicked;
        st.FaceRow = row;
        st.FaceSeg = s;
        if (tool == 4 || tool == 5) {
          const std::int32_t a = DecodeNode(g.StColumn), b = DecodeNode(g.EdColumn);
          if (NodeSlot(a)) m.Column[a].Status = kMarkChosen;
          if (NodeSlot(b)) m.Column[b].Status = kMarkRunEnd;
        }
      } else {
        mark(g) = 0;
      }
    }
  }
  // The panel these tools open is headed by the member it is open on. The
  // hover named its run; a run taken otherwise (inside the rectangle, or
  // crossed by it, with no member hovered or another one) is named here, or
  // the heading would name whatever was hovered last, even a slab.
  const bool headedTool = tool >= 1 && tool <= (walls ? 3 : 4);
  if (headedTool && count > 0 && !hoveredTaken && st.FaceRow >= 0 && st.FaceRow < kFszLineCapacity &&
      st.FaceSeg >= 0 && st.FaceSeg < kFszSegmentCapacity)
    m.TipText = MemberRunTipText(m, st, st.FaceRow, st.FaceSeg);
  return count;
}

std::int32_t CaptureRegions(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t, const TCaptureRect& r, int x,
                            int y) {
  const bool mat = m.CurPart == kPartMatSlabs;
  // One pointer to either table lets the rest of the routine treat mat slabs and slabs alike.
  TFszSlabRec* regions = mat ? m.RPlateRegion : m.SlabRegion;
  const std::int32_t n = std::min<std::int32_t>(LiveRegionCount(mat ? m.RPlateCount : m.SlabCount), kFszRegionCapacity);
  auto edges = [&](std::int32_t k, std::int32_t markValue) {
    for (int e = 0; e < kFszOutlineSlots; ++e) {
      const std::int32_t row = regions[k].EdgeRow[e], seg = regions[k].EdgeSeg[e];
      // A row or segment word above 9000 ends the outline list; other words outside the tables
      // only skip their own slot.
      if (row > 9000 || seg > 9000) break;
      if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= kFszSegmentCapacity) continue;
      m.GBW[row][seg].Status = markValue;
      if (t && t->Canvas) DrawFszGBWSegment(*t->Canvas, m, row, seg);
    }
  };
  auto label = [&](std::int32_t k) {
    if (t && t->Canvas) mat ? DrawRPlateLabel(m, *t, k) : DrawSlabLabel(m, *t, k);
  };
  std::int32_t p = kNone;
  for (std::int32_t k = 0; k < n; ++k)
    if (regions[k].Status == kMarkPicked) {
      p = k;
      break;
    }
  st.RotNode = p;
  std::int32_t count = 0;
  long double best = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    if (regions[k].TraceWord == -1) continue;
    // A region counts as inside by its label point alone; its outline may reach beyond the
    // rectangle.
    const int lx = PlanToScreenX(m, regions[k].LabelX), ly = PlanToScreenY(m, regions[k].LabelY);
    if (!r.Inside(lx, ly)) continue;
    if (k == p) p = kHoveredTaken;
    ++count;
    regions[k].Status = kMarkPicked;
    label(k);
    edges(k, kMarkOutlineEdge);
    const long double d = Distance(lx, ly, x, y);
    if (count == 1 || d < best) {
      best = d;
      st.RotNode = k;
    }
  }
  // As with nodes, a region picked before and not captured now loses its mark, and the marks of
  // its outline edges go back to 0.
  if (p < kHoveredTaken && count > 0) {
    regions[p].Status = 0;
    label(p);
    edges(p, 0);
  }
  // An empty rectangle leaves the earlier region picked, with RotNode naming it, and reports one.
  if (p < kHoveredTaken && count == 0) count = 1;
  return count;
}

}  // namespace vorn
