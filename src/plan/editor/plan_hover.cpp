/*
 * Finds what lies under the mouse pointer on the plan (a node, a run of wall or girder segments, a
 * region label or a whole line) and moves the highlight there. A hover function takes the old
 * highlight away by resetting status marks and redrawing, then marks and draws the new element,
 * writes TipText and calls the panel callbacks. TPlanEditorState carries from one call to the next
 * what was highlighted and must be undone, while the selection goes into the model's Sel fields.
 * Runs are hit by crossing their chord or arc with two small diagonals around the pointer, and a
 * run index spares testing segments far away.
 */
#include "plan/editor/plan_hover.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "grid/plane_geometry.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_line_overlays.h"
#include "plan/editor/plan_spans.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/cursor_box.h"
#include "plan/model/neighbour_grid.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_labels.h"
#include "plan/model/rubber_band.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr int kDiagonalPixels = 3;
constexpr std::int32_t kNone = 9999;

// Checks the array bounds only: a slot that passes may still be deleted or lie beyond ColumnCount,
// which LiveNode tests as well.
bool NodeSlot(std::int32_t k) { return k >= 0 && k < kFszNodeCapacity; }

// A node of this floor: "no node" (9999) is a slot of the arrays too, but
// highlighting it would name a point that is not on the plan.
bool LiveNode(const TFszModel& m, std::int32_t k) {
  return k >= 0 && k < m.ColumnCount && NodeSlot(k) && m.Column[k].PointState != -1;
}

// Null without a target or without a canvas. The drawing helpers below then do nothing, while
// marks, selection and tip text still change.
gfx::TCanvas* Canvas(TPlanHoverLink& link) { return link.Target ? link.Target->Canvas : nullptr; }

// Takes an out-of-range number silently, so the end nodes of a run can be passed unchecked.
// Callers set the node's Status first, then draw.
void DrawDot(TFszModel& m, TPlanHoverLink& link, std::int32_t k) {
  if (gfx::TCanvas* c = Canvas(link); c && NodeSlot(k)) DrawFszNode(*c, m, k);
}

void DrawNodeMember(TFszModel& m, TPlanHoverLink& link, std::int32_t k) {
  if (link.Target && Canvas(link) && NodeSlot(k)) DrawFszColumn(m, *link.Target, k);
}

// Does not check r and s; the caller must pass a row and segment inside the arrays.
void DrawSegment(TFszModel& m, TPlanHoverLink& link, std::int32_t r, std::int32_t s) {
  if (gfx::TCanvas* c = Canvas(link)) DrawFszGBWSegment(*c, m, r, s);
}

// The run number returned by FindDrawGBWRun is dropped, as the call is made here for its drawing
// alone.
void DrawRun(TFszModel& m, TPlanHoverLink& link, std::int32_t r, std::int32_t s) {
  if (link.Target && Canvas(link)) FindDrawGBWRun(m, *link.Target, r, s);
}

void Show(TFszModel& m, TPlanHoverLink& link, int x, int y) {
  (void)m;
  if (link.ShowPlanInfo) link.ShowPlanInfo();
  if (link.PlacePanel) link.PlacePanel(x, y);
}

// The reach is a square, not a circle, and the comparison is strict: a pointer exactly kHoverReach
// pixels away on either axis misses.
bool Near(int x, int y, int px, int py) { return std::abs(x - px) < kHoverReach && std::abs(y - py) < kHoverReach; }

// Tests against the node's screen position with its pixel offset added, the same point HoverNode
// moves the pointer to. The caller guarantees that k is a valid slot.
bool NearNode(const TFszModel& m, std::int32_t k, int x, int y) {
  const TFszColumnRec& n = m.Column[k];
  return Near(x, y, n.ScreenX + n.PixelDX, n.ScreenY + n.PixelDY);
}

// Takes a node word and decodes it first. A word that stands for no slot gives (0, 0), so a caller
// cannot tell a missing node from one at the origin.
GeomPoint NodePlace(const TFszModel& m, std::int32_t k) {
  k = DecodeNode(k);
  if (!NodeSlot(k)) return {0, 0};
  return {m.Column[k].X + m.Column[k].SetBackX, m.Column[k].Y + m.Column[k].SetBackY};
}

// The two diagonals of the 3-pixel square around the pointer, in metres.
// False where no pixel stands for a position (a plan without extent).
bool Diagonals(const TFszModel& m, int x, int y, SegmentRec (&d)[2]) {
  TCursorBox box;
  if (!CursorBoxAt(ViewTransformOf(m), x, y, kDiagonalPixels, box)) return false;
  d[0] = box.Diagonal[0];
  d[1] = box.Diagonal[1];
  return true;
}

// Touching one diagonal is enough. A line through the square around the pointer separates at least
// one pair of opposite corners, so two diagonals catch it at any slope.
bool MeetsChord(GeomPoint a, GeomPoint b, const SegmentRec (&d)[2]) {
  for (const SegmentRec& diag : d)
    if (EdgeMeetsDiagonal(a, b, diag)) return true;
  return false;
}

// Centre, radius and middle point come from the segment's record, but the ends come from its nodes
// with their setbacks. The words read are ArcStNode and ArcEdNode for walls too.
bool MeetsArc(const TFszModel& m, const TFszGBWRec& g, const SegmentRec (&d)[2]) {
  ArcRec arc{};
  arc.CentreX = g.ArcCentreX;
  arc.CentreY = g.ArcCentreY;
  arc.Radius = g.ArcRadius;
  arc.MidX = g.ArcMidX;
  arc.MidY = g.ArcMidY;
  const GeomPoint a = NodePlace(m, g.ArcStNode), b = NodePlace(m, g.ArcEdNode);
  arc.StartX = a.x;
  arc.StartY = a.y;
  arc.EndX = b.x;
  arc.EndY = b.y;
  for (const SegmentRec& diag : d)
    if (ArcMeetsDiagonal(arc, diag, kGeomModeWithEnds)) return true;
  return false;
}

// The run of a segment: first and last segment and their end nodes.
struct TRun {
  // Both segment numbers belong to the run, so loops over it go up to and including EdSeg.
  std::int32_t StSeg, EdSeg;
  std::int32_t StNode, EdNode;
};

// A negative word means that no run begins at this segment; RunOf then goes on to the segment
// before it.
std::int32_t StartWord(const TFszGBWRec& g, bool walls) {
  if (g.Kind == kItemArc) return walls ? g.WArcStNode : g.ArcStNode;
  return walls ? g.StColumnW : g.StColumn;
}

// Counterpart of StartWord: a negative word means that the run continues into the next segment.
std::int32_t EndWord(const TFszGBWRec& g, bool walls) {
  if (g.Kind == kItemArc) return walls ? g.WArcEdNode : g.ArcEdNode;
  return walls ? g.EdColumnW : g.EdColumn;
}

// Walks outwards from s to the nearest segment with a start word and the nearest with an end word.
// With start words 5, -1, -1 and end words -1, -1, 8 in segments 0 to 2, any of the three gives
// segments 0 to 2 and the words 5 and 8.
TRun RunOf(const TFszModel& m, std::int32_t r, std::int32_t s, bool alone, bool walls) {
  TRun run{s, s, 0, 0};
  const TFszGBWRec& g = m.GBW[r][s];
  // A lone segment is its own run. Its words are returned as stored, and NodePlace decodes them
  // when a position is needed.
  if (alone) {
    run.StNode = g.Kind == kItemArc ? g.ArcStNode : g.StColumn;
    run.EdNode = g.Kind == kItemArc ? g.ArcEdNode : g.EdColumn;
    return run;
  }
  run.StNode = StartWord(g, walls);
  for (std::int32_t k = s; k >= 0; --k) {
    run.StSeg = k;
    run.StNode = StartWord(m.GBW[r][k], walls);
    if (run.StNode >= 0) break;
  }
  // Bounded by the row's count as well as the array. If s is not below the count, the loop does
  // not run and EdNode keeps its initial 0.
  for (std::int32_t k = s; k < m.GBWMemberNum[r] && k < kFszSegmentCapacity; ++k) {
    run.EdSeg = k;
    run.EdNode = EndWord(m.GBW[r][k], walls);
    if (run.EdNode >= 0) break;
  }
  // Decoded only after both walks, because these stop on the sign of the stored words.
  run.StNode = DecodeNode(run.StNode);
  run.EdNode = DecodeNode(run.EdNode);
  return run;
}

// A nameless line gives one blank, the same text NodeLineNames uses for "no line found", so
// callers cannot tell the two apart.
std::string LineName(const TFszModel& m, std::int32_t row) {
  const std::string n = m.LineNames[row].str();
  return n.empty() ? " " : n;
}

// The height of the current floor as text; a CurFloor outside the table counts as height 0.
std::string StoryHeight() {
  const float h = CurFloor >= 0 && CurFloor < static_cast<std::int32_t>(std::size(Bukken.KaiDaka)) ? Bukken.KaiDaka[CurFloor] : 0.0f;
  return Num_Str3(h);
}

// Runs are found one way for the walls, another for the region and line
// parts (each segment alone), a third for the rest.
std::int32_t RunKind(const TFszModel& m) {
  // The result is the key under which the run index is kept. 2 must go with the `alone` flag and 1
  // with the `walls` flag of the callers, or the index would hold boxes made for other runs.
  const std::int32_t part = m.CurPart;
  if (part == kPartMatSlabs || part == kPartSlabs || part == kPartLines) return 2;
  return part == kPartWalls ? 1 : 0;
}

// Every segment of the floor in row order.
void AllSegments(const TFszModel& m, std::vector<std::int32_t>& ids) {
  // An id packs row and segment as r * kFszSegmentCapacity + s. As s stays below the capacity,
  // division and remainder give both back, and ascending ids follow row order. Deleted segments
  // are listed too; callers skip them.
  ids.clear();
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r)
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s)
      ids.push_back(r * kFszSegmentCapacity + s);
}

// A box with a coordinate that is not a number is never placed in the grid:
// such a chord's crossing test decides for every pointer position.
TPlanBox FiniteBox(TPlanBox b) {
  // Infinity becomes NaN as well, and one bad coordinate spoils all four, so only one kind of
  // unusable box goes on to the index.
  if (!std::isfinite(b.x0) || !std::isfinite(b.y0) || !std::isfinite(b.x1) || !std::isfinite(b.y1))
    b.x0 = b.y0 = b.x1 = b.y1 = std::nanf("");
  return b;
}

// What the hover tests for a segment: the chord of its run (a crossing lies
// within the chord's box, snapped by at most 0.002), or the arc's circle (a
// crossing is a point of the circle rounded to the millimetre, in single
// precision: the slack grows with the coordinates).
TPlanBox HoverBox(const TFszModel& m, std::int32_t r, std::int32_t s, bool alone, bool walls) {
  const TFszGBWRec& g = m.GBW[r][s];
  TPlanBox b;
  if (g.Kind == kItemArc) {
    // For a centre at (100, 50) and a radius of 10 the size is 160, the slack 0.01 + 0.0016, and
    // the reach around the centre 10.0116 m.
    const float size = std::fabs(g.ArcCentreX) + std::fabs(g.ArcCentreY) + std::fabs(g.ArcRadius);
    b.Add(g.ArcCentreX, g.ArcCentreY, std::fabs(g.ArcRadius) + 0.01f + 1e-5f * size);
    // Setting one coordinate is enough, since FiniteBox below spreads it to the whole box.
    if (!std::isfinite(size)) b.x0 = std::nanf("");
  } else {
    // The box spans the whole run, not just this segment, because MeetsRun tests the run's chord:
    // a pointer over one segment hits the others of that run too.
    const TRun run = RunOf(m, r, s, alone, walls);
    const GeomPoint a = NodePlace(m, run.StNode), c = NodePlace(m, run.EdNode);
    b.Add(a.x, a.y);
    b.Add(c.x, c.y);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(c.x) || !std::isfinite(c.y)) b.x0 = std::nanf("");
  }
  return FiniteBox(b);
}

// The segments the hover tests, ascending (row, segment): from the run
// index, built again when the floor's runs are not those it was made for.
std::vector<std::int32_t> HoverCandidates(const TFszModel& m, TPlanEditorState& st, const SegmentRec (&d)[2],
                                          bool alone, bool walls) {
  // (alone, walls) are those RunKind(m) stands for.
  std::vector<std::int32_t> ids;
  // Covers the four ends of both diagonals, hence the whole square around the pointer.
  TPlanBox query;
  for (const SegmentRec& diag : d) {
    query.Add(diag.x1, diag.y1);
    query.Add(diag.x2, diag.y2);
  }
  query = FiniteBox(query);
  // An arc the diagonal misses reports its crossings at 99999 m: a pointer
  // there meets arcs anywhere.
  TPlanBox missed;
  missed.Add(99999.0f, 99999.0f);
  // Three cases test every segment instead: the index is switched off, the query box is unusable,
  // or the pointer is at the place where missed arcs report their crossings.
  if (!TPlanRunIndex::Enabled || !SaneBox(query) || query.Meets(missed, 0.01f)) {
    AllSegments(m, ids);
    return ids;
  }
  const std::int32_t kind = RunKind(m);
  // Boxes and ids are matched by position, so both must be filled in the same order.
  if (!st.RunIndex.Fits(m, kind)) {
    AllSegments(m, ids);
    std::vector<TPlanBox> boxes;
    boxes.reserve(ids.size());
    for (const std::int32_t id : ids)
      boxes.push_back(HoverBox(m, id / kFszSegmentCapacity, id % kFszSegmentCapacity, alone, walls));
    st.RunIndex.Keep(m, kind, std::move(boxes), ids);
  }
  // The margin of 0.005 is wider than the 0.002 by which a crossing may be snapped. The result may
  // hold segments that are not hit, so callers still run MeetsRun on each.
  st.RunIndex.Candidates(query, 0.005f, ids);
  return ids;
}

// Whether the pointer's diagonals meet segment s of row r (the chord of its
// run, or its arc); `run` is its run.
bool MeetsRun(const TFszModel& m, std::int32_t r, std::int32_t s, const SegmentRec (&d)[2], bool alone, bool walls,
              TRun& run) {
  // `run` is filled on a miss too. An arc is tested by its own record, so only a straight segment
  // depends on the end nodes of the run.
  const TFszGBWRec& g = m.GBW[r][s];
  run = RunOf(m, r, s, alone, walls);
  return g.Kind == kItemArc ? MeetsArc(m, g, d) : MeetsChord(NodePlace(m, run.StNode), NodePlace(m, run.EdNode), d);
}

// Tools whose run highlight also marks the two end nodes. HoverMemberRun asks both when clearing
// and when marking, so that marked end nodes are cleared again.
bool RunEndTool(const TFszModel& m) {
  const std::int32_t t = m.SubMode;
  return (m.CurPart == kPartGirders && (t == 3 || t == 4)) || (m.CurPart == kPartWalls && t == 3) ||
         (m.CurPart == kPartLines && (t == 1 || t == 100));
}

}  // namespace

// Scans rows in order and stops at the second one that has the node at a segment's end. If rows
// "X1" and "Y2" touch it, in this order, name1 is "X1" and name2 "Y2"; a name not found stays one
// blank. Pass -1 as skipRow to leave no row out.
void NodeLineNames(const TFszModel& m, std::int32_t node, bool walls, std::int32_t skipRow, std::string& name1,
                   std::string& name2) {
  name1 = name2 = " ";
  int found = 0;
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity && found < 2; ++r) {
    if (r == skipRow) continue;
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      const std::int32_t a = DecodeNode(walls ? g.StColumnW : g.StColumn);
      const std::int32_t b = DecodeNode(walls ? g.EdColumnW : g.EdColumn);
      if (a != node && b != node) continue;
      (found == 0 ? name1 : name2) = LineName(m, r);
      ++found;
      // One match settles the row. An inner node ends one segment and starts the next, and would
      // otherwise give the same line twice.
      break;
    }
  }
}

namespace {

// NodeLineNames from the rows the run index keeps for the node, while it
// holds this floor's runs.
void RunNodeLineNames(const TFszModel& m, const TPlanEditorState& st, std::int32_t node, bool walls,
                      std::int32_t skipRow, std::string& name1, std::string& name2) {
  // The index serves only if it was kept for the current floor and kind of run; otherwise the full
  // scan answers. The kept rows must be in ascending order for both ways to give the same two
  // names.
  const std::vector<std::int32_t>* rows = st.RunIndex.Fits(m, RunKind(m)) ? st.RunIndex.RowsAtNode(node, walls) : nullptr;
  if (!rows) {
    NodeLineNames(m, node, walls, skipRow, name1, name2);
    return;
  }
  name1 = name2 = " ";
  int found = 0;
  for (const std::int32_t r : *rows) {
    if (r == skipRow) continue;
    (found == 0 ? name1 : name2) = LineName(m, r);
    if (++found == 2) break;
  }
}

}  // namespace

// Looks for a node near the pointer, clears the old highlight if the selection has moved on, then
// draws the new one and snaps x and y onto the node. HoverFound is set here but not cleared, so a
// 1 left from before makes the earlier SelNode count as found.
void HoverNode(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  if (st.InputPending == 1) return;
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
    if (m.Column[k].PointState == -1 || !NearNode(m, k, x, y)) continue;
    // The first match ends the search: of nodes lying close together, the lowest number wins.
    m.SelNode = k;
    st.HoverFound = 1;
    break;
  }
  const bool lineTool = m.CurPart == kPartLines && (m.SubMode == 3 || m.SubMode == 4);
  if (st.RubberLineOn == 1 && lineTool)
    if (gfx::TCanvas* c = Canvas(link)) DrawFszRubberLine(*c, st, x, y);
  const bool pointDelete = m.CurPart == kPartLines && m.SubMode == 5;
  const std::int32_t last = st.LastHoverNode;
  // Missing every node leaves SelNode as it is, so moving off a node onto empty ground does not
  // clear its highlight; selecting another node does.
  if (st.HoverDrawn == 1 && last != m.SelNode && NodeSlot(last) && m.Column[last].PointState != -1) {
    if (pointDelete) {
      // A node marked kMarkHoverRun keeps that mark when the pointer moves on.
      if (m.Column[last].Status != kMarkHoverRun) m.Column[last].Status = 0;
      DrawDot(m, link, last);
    } else {
      m.Column[last].Status = 0;
      DrawDot(m, link, last);
      DrawNodeMember(m, link, last);
    }
    if (link.SameMembers && link.RefreshSameMembers) link.RefreshSameMembers();
    st.HoverDrawn = 0;
  }
  // HoverDrawn is still 1 while the pointer rests on the same node, which prevents a redraw on
  // each mouse move.
  if (st.HoverFound != 1 || st.HoverDrawn != 0 || !LiveNode(m, m.SelNode)) return;
  const std::int32_t k = m.SelNode;
  x = m.Column[k].ScreenX + m.Column[k].PixelDX;
  y = m.Column[k].ScreenY + m.Column[k].PixelDY;
  std::string n1, n2;
  NodeLineNames(m, k, false, -1, n1, n2);
  // With the names "X1" and "Y2" for node 12 the text starts "[Y2:X1]#12 *=", followed by the
  // story height.
  m.TipText = "[" + n2 + ":" + n1 + "]#" + std::to_string(k) + " *=" + StoryHeight();
  if (link.ShowPlanInfo) link.ShowPlanInfo();
  if (pointDelete) {
    // The node is drawn as picked, but a kMarkHoverRun it had is put back afterwards, so that the
    // mark outlives the highlight.
    const std::int32_t kept = m.Column[k].Status;
    m.Column[k].Status = kMarkPicked;
    DrawDot(m, link, k);
    if (kept == kMarkHoverRun) m.Column[k].Status = kMarkHoverRun;
  } else {
    m.Column[k].Status = kMarkPicked;
    DrawDot(m, link, k);
    DrawNodeMember(m, link, k);
  }
  if (link.PlacePanel) link.PlacePanel(x, y);
  st.LastHoverNode = k;
  st.HoverDrawn = 1;
}

// Moves the highlight to the run under the pointer and returns whether one was taken. The loop
// does not stop at a hit: each further eligible hit clears the one before, so the last in row
// order stays highlighted.
bool HoverMemberRun(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  if (st.InputPending == 1 || st.ArcInProgress == 1) return false;
  SegmentRec d[2];
  if (!Diagonals(m, x, y, d)) return false;
  bool taken = false;
  const std::int32_t part = m.CurPart;
  const bool walls = part == kPartWalls;
  const bool alone = part == kPartMatSlabs || part == kPartSlabs || part == kPartLines;
  // Every segment in row order as the scan meets it; the index leaves out
  // only segments whose chord or circle lies away from the pointer.
  for (const std::int32_t id : HoverCandidates(m, st, d, alone, walls)) {
    const std::int32_t r = id / kFszSegmentCapacity, s = id % kFszSegmentCapacity;
    TFszGBWRec& g = m.GBW[r][s];
    if (g.Kind == kItemDeleted) continue;
    TRun run{};
    if (!MeetsRun(m, r, s, d, alone, walls, run)) continue;
    // Kept even if the run turns out not to be eligible. CommitWallOpening converts this pixel to
    // metres to place an opening on the wall.
    st.RunHitX = x;
    st.RunHitY = y;
    // In a part not named below this stays false and nothing is highlighted. A negative status
    // shuts out girders and walls; lines make an exception for chosen ones.
    bool eligible = false;
    if (part == kPartMatSlabs || part == kPartSlabs) eligible = true;
    if (part == kPartGirders) eligible = g.Status >= 0;
    if (walls) eligible = g.WStatus >= 0;
    if (part == kPartLines) eligible = g.Status >= 0 || g.Status == kMarkChosen;
    if (!eligible) continue;

    // The previous highlight goes.
    const std::int32_t pr = m.SelRow;
    const bool prevRow = pr >= 0 && pr < kFszLineCapacity;
    if (st.HoverDrawn == 1 && prevRow) {
      const std::int32_t from = st.HoverRunStSeg, to = st.HoverRunEdSeg;
      if (part == kPartGirders || walls) {
        if (link.SameMembers) {
          // With SameMembers on, marks are not confined to the previous run, so the status of
          // every segment on the floor is reset.
          for (std::int32_t rr = 0; rr < m.GBWGroupnumber && rr < kFszLineCapacity; ++rr)
            for (std::int32_t ss = 0; ss < m.GBWMemberNum[rr] && ss < kFszSegmentCapacity; ++ss)
              (walls ? m.GBW[rr][ss].WStatus : m.GBW[rr][ss].Status) = 0;
        } else {
          for (std::int32_t k = from; k <= to && k < kFszSegmentCapacity; ++k)
            if (k >= 0) (walls ? m.GBW[pr][k].WStatus : m.GBW[pr][k].Status) = 0;
        }
      } else if (from >= 0 && from < kFszSegmentCapacity && m.GBW[pr][from].Status != kMarkChosen) {
        for (std::int32_t k = from; k <= to && k < kFszSegmentCapacity; ++k) m.GBW[pr][k].Status = 0;
      }
      // Redrawn after the reset, so that the segments appear with their cleared status.
      for (std::int32_t k = from; k <= to && k >= 0 && k < kFszSegmentCapacity; ++k) DrawSegment(m, link, pr, k);
      if (part == kPartNodes || part == kPartGirders || walls) DrawRun(m, link, pr, m.SelSeg);
      if (RunEndTool(m)) {
        for (std::int32_t n : {st.HoverRunStNode, st.HoverRunEdNode}) {
          if (!NodeSlot(n)) continue;
          m.Column[n].Status = 0;
          DrawDot(m, link, n);
          if (part != kPartLines) DrawNodeMember(m, link, n);
        }
      }
    }

    // The new run.
    m.SelRow = r;
    m.SelSeg = s;
    m.SelRunStSeg = run.StSeg;
    m.SelRunEdSeg = run.EdSeg;
    // The state keeps its own copy of the run's bounds and end nodes, from which the next hit
    // clears this highlight.
    st.HoverRunStSeg = run.StSeg;
    st.HoverRunEdSeg = run.EdSeg;
    st.HoverRunStNode = run.StNode;
    st.HoverRunEdNode = run.EdNode;
    for (std::int32_t k = run.StSeg; k <= run.EdSeg; ++k) {
      TFszGBWRec& h = m.GBW[r][k];
      // A chosen segment gets a hover mark of its own, different from that of an unchosen one.
      if (alone) h.Status = h.Status == kMarkChosen ? kMarkChosenHover : kMarkHoverRun;
      else if (walls) h.WStatus = kMarkHoverRun;
      else h.Status = kMarkHoverRun;
      DrawSegment(m, link, r, k);
    }
    if (part == kPartNodes || part == kPartGirders || walls) DrawRun(m, link, r, s);
    if (RunEndTool(m)) {
      // The two ends get different marks. If both are the same node, the second assignment wins.
      if (NodeSlot(run.StNode)) m.Column[run.StNode].Status = kMarkChosen;
      if (NodeSlot(run.EdNode)) m.Column[run.EdNode].Status = kMarkRunEnd;
      for (std::int32_t n : {run.StNode, run.EdNode}) {
        DrawDot(m, link, n);
        if (part != kPartLines) DrawNodeMember(m, link, n);
      }
    }
    st.HoverDrawn = 1;
    st.RunHighlighted = 1;
    m.TipText = MemberRunTipText(m, st, r, s);
    Show(m, link, x, y);
    st.HoverFound = 0;
    taken = true;
  }
  return taken;
}

// Builds "(row:start-end)*length m" without the blank: a run of line "Y1" between "X1" and "X3"
// begins "(Y1:X1-X3)*". The length is measured between the end nodes of the whole run, along the
// arc or straight.
std::string MemberRunTipText(const TFszModel& m, const TPlanEditorState& st, std::int32_t r, std::int32_t s) {
  const bool walls = m.CurPart == kPartWalls;
  const TRun run = RunOf(m, r, s, RunKind(m) == 2, walls);
  const TFszGBWRec& g = m.GBW[r][s];
  const GeomPoint a = NodePlace(m, run.StNode), b = NodePlace(m, run.EdNode);
  const float length = g.Kind == kItemArc ? ArcLength_Calc(a.x, a.y, g.ArcCentreX, g.ArcCentreY, b.x, b.y, g.ArcRadius)
                                          : static_cast<float>(std::hypot(static_cast<long double>(b.x) - a.x,
                                                                          static_cast<long double>(b.y) - a.y));
  std::string n1 = " ", n2 = " ", skip;
  RunNodeLineNames(m, st, run.StNode, walls, r, n1, skip);
  // If no other named line meets the start node, the name found at the end node stands on both
  // sides.
  if (n1 == " ") RunNodeLineNames(m, st, run.EdNode, walls, r, n1, skip);
  RunNodeLineNames(m, st, run.EdNode, walls, r, n2, skip);
  const std::string rowName = m.LineNames[r].str();
  return "(" + (rowName.empty() ? std::string("  ") : rowName) + ":" + n1 + "-" + n2 + ")" + "*" + Num_Str3(length) +
         "m";
}

// Uses the same hit test as HoverMemberRun but changes no mark or selection and ignores statuses.
// It may still rebuild the run index, which is why the state is not const.
bool RunUnderPointer(const TFszModel& m, TPlanEditorState& st, int x, int y) {
  SegmentRec d[2];
  if (!Diagonals(m, x, y, d)) return false;
  const std::int32_t part = m.CurPart;
  const bool walls = part == kPartWalls;
  const bool alone = part == kPartMatSlabs || part == kPartSlabs || part == kPartLines;
  for (const std::int32_t id : HoverCandidates(m, st, d, alone, walls)) {
    const std::int32_t r = id / kFszSegmentCapacity, s = id % kFszSegmentCapacity;
    TRun run{};
    if (m.GBW[r][s].Kind != kItemDeleted && MeetsRun(m, r, s, d, alone, walls, run)) return true;
  }
  return false;
}

namespace {

// Highlights the region whose label is near the pointer, together with its outline edges. x and y
// snap to the label as soon as one is found, even if the highlight then stays where it is.
void HoverRegionLabel(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y, bool mat) {
  st.HoverFound = 0;
  if (st.InputPending == 1) return;
  TFszSlabRec* regions = mat ? m.RPlateRegion : m.SlabRegion;
  const std::int32_t count = LiveRegionCount(mat ? m.RPlateCount : m.SlabCount);
  auto drawLabel = [&](std::int32_t k) {
    if (link.Target && Canvas(link)) mat ? DrawRPlateLabel(m, *link.Target, k) : DrawSlabLabel(m, *link.Target, k);
  };
  auto markEdges = [&](std::int32_t k, std::int32_t mark) {
    for (int e = 0; e < kFszOutlineSlots; ++e) {
      const std::int32_t r = regions[k].EdgeRow[e], s = regions[k].EdgeSeg[e];
      // A number above 9000 ends the outline list, while other numbers outside the arrays are only
      // skipped.
      if (r > 9000 || s > 9000) break;
      if (r < 0 || r >= kFszLineCapacity || s < 0 || s >= kFszSegmentCapacity) continue;
      m.GBW[r][s].Status = mark;
      DrawSegment(m, link, r, s);
    }
  };
  std::int32_t found = -1;
  for (std::int32_t k = 0; k < count && k < kFszRegionCapacity; ++k) {
    if (regions[k].TraceWord == -1) continue;
    const int lx = PlanToScreenX(m, regions[k].LabelX);
    const int ly = PlanToScreenY(m, regions[k].LabelY);
    if (!Near(x, y, lx, ly)) continue;
    found = k;
    x = lx;
    y = ly;
    break;
  }
  if (found < 0 || found == m.SelRegion) return;
  // A region already picked (-2) leaves the highlight where it is.
  if (regions[found].Status == kMarkPicked) return;
  const std::int32_t prev = m.SelRegion;
  if (st.HoverDrawn == 1 && prev >= 0 && prev < count && prev < kFszRegionCapacity) {
    regions[prev].Status = 0;
    drawLabel(prev);
    // The old edges are cleared before the new ones are marked, so that an edge shared by both
    // regions ends up marked.
    markEdges(prev, 0);
    if (link.SameMembers && link.RefreshSameMembers) link.RefreshSameMembers();
  }
  m.SelRegion = found;
  regions[found].Status = kMarkPicked;
  drawLabel(found);
  markEdges(found, kMarkOutlineEdge);
  st.HoverDrawn = 1;
  // Regions count from 0 but are shown from 1: index 4 appears as "Slab : #5".
  m.TipText = std::string(mat ? "FSlab : #" : "Slab : #") + std::to_string(found + 1);
  Show(m, link, x, y);
  st.HoverFound = 0;
}

}  // namespace

void HoverRPlateLabel(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  HoverRegionLabel(m, st, link, x, y, true);
}

void HoverSlabLabel(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  HoverRegionLabel(m, st, link, x, y, false);
}

// Highlights a whole line when any of its segments is hit. It tests all segments without the run
// index and goes on after a hit, so with several lines under the pointer the last row stays
// selected.
void HoverLine(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  if (st.InputPending == 1) return;
  SegmentRec d[2];
  if (!Diagonals(m, x, y, d)) return;
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      st.HoverFound = 0;
      if (g.Kind == kItemDeleted || g.StColumn == -1 || g.EdColumn == -1) continue;
      const TRun run = RunOf(m, r, s, false, false);
      const bool hit = g.Kind == kItemArc ? MeetsArc(m, g, d)
                                          : MeetsChord(NodePlace(m, run.StNode), NodePlace(m, run.EdNode), d);
      if (!hit) continue;
      const std::int32_t pr = m.SelRow;
      // Clears only when the hit lies in another row. Chosen segments keep their status, but the
      // wall status is reset for all of the row.
      if (st.HoverDrawn == 1 && pr >= 0 && pr < kFszLineCapacity && pr != r) {
        for (std::int32_t k = 0; k < m.GBWMemberNum[pr] && k < kFszSegmentCapacity; ++k) {
          if (m.GBW[pr][k].Status != kMarkChosen) m.GBW[pr][k].Status = 0;
          m.GBW[pr][k].WStatus = 0;
          DrawSegment(m, link, pr, k);
        }
      }
      m.SelRow = r;
      m.SelSeg = s;
      if (r != st.LastHoverRow) {
        if (link.ShowPlanInfo) link.ShowPlanInfo();
        // For segment 2 of row 0 named "X1" the text is "(X1)  [#1,3]", both numbers counted from
        // 1.
        m.TipText = "(" + m.LineNames[r].str() + ")" + "  [#" + std::to_string(r + 1) + "," + std::to_string(s + 1) + "]";
        if (link.PlacePanel) link.PlacePanel(x, y);
      }
      if (m.CurPart == kPartLines) {
        for (std::int32_t k = 0; k < m.GBWMemberNum[r] && k < kFszSegmentCapacity; ++k) {
          TFszGBWRec& h = m.GBW[r][k];
          if (h.Status == kMarkChosen) {
            // The hover mark is there only for the drawing; putting kMarkChosen back keeps the
            // segment chosen when the pointer leaves.
            h.Status = kMarkChosenHover;
            DrawSegment(m, link, r, k);
            h.Status = kMarkChosen;
          } else {
            h.Status = kMarkHoverRun;
            DrawSegment(m, link, r, k);
          }
        }
      } else {
        ShowSpanRuns(m, Canvas(link));
      }
      st.HoverDrawn = 1;
      st.LastHoverRow = r;
      st.HoverFound = 0;
    }
  }
}

// Accepts only nodes that end a segment of the selected row, so a row must have been picked
// before.
void HoverRunEndNode(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  st.HoverFound = 0;
  if (st.InputPending == 1) return;
  const std::int32_t r = m.SelRow;
  if (r < 0 || r >= kFszLineCapacity) return;
  auto endsRow = [&](std::int32_t k) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      const bool straight = g.Kind != kItemArc;
      if (DecodeNode(straight ? g.StColumn : g.ArcStNode) == k || DecodeNode(straight ? g.EdColumn : g.ArcEdNode) == k)
        return true;
    }
    return false;
  };
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
    // The cheap distance test comes first, so that the row is searched only for nodes near the
    // pointer.
    if (!NearNode(m, k, x, y) || !endsRow(k)) continue;
    m.SelNode = k;
    st.HoverFound = 1;
    break;
  }
  if (st.HoverFound != 1) return;
  const std::int32_t k = m.SelNode;
  if (st.HoverDrawn == 1 && st.LastHoverNode != k && NodeSlot(st.LastHoverNode)) {
    m.Column[st.LastHoverNode].Status = 0;
    DrawDot(m, link, st.LastHoverNode);
  }
  std::string n1, n2;
  NodeLineNames(m, k, false, -1, n1, n2);
  m.TipText = "[" + n2 + ":" + n1 + "]";
  if (link.ShowPlanInfo) link.ShowPlanInfo();
  // Tested before the status is set below, so the panel is placed when the node becomes picked and
  // does not follow the pointer afterwards.
  if (m.Column[k].Status != kMarkPicked && link.PlacePanel) link.PlacePanel(x, y);
  m.Column[k].Status = kMarkPicked;
  DrawDot(m, link, k);
  st.LastHoverNode = k;
  st.HoverDrawn = 1;
}

// Only nodes with a status above 10002 can be hit. That status has to survive the hover, so the
// highlight is drawn without storing a mark.
void HoverSlantAnchor(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y) {
  st.HoverFound = 0;
  if (st.InputPending == 1) return;
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
    if (m.Column[k].Status <= 10002 || !NearNode(m, k, x, y)) continue;
    m.SelNode = k;
    st.HoverFound = 1;
    break;
  }
  if (st.HoverFound != 1 || m.SelNode == st.LastHoverNode) return;
  const std::int32_t k = m.SelNode;
  // The old node's status was never left changed, so drawing it again is enough to remove its
  // highlight.
  if (st.HoverDrawn == 1) DrawDot(m, link, st.LastHoverNode);
  std::string n1, n2;
  NodeLineNames(m, k, false, -1, n1, n2);
  m.TipText = "(" + n2 + ":" + n1 + ")" + " *=" + StoryHeight();
  if (link.ShowPlanInfo) link.ShowPlanInfo();
  // The negative status selects the highlighted look for this one drawing: 10005 becomes -10005
  // and then 10005 again, so the node can still be hit later.
  m.Column[k].Status = -m.Column[k].Status;
  DrawDot(m, link, k);
  m.Column[k].Status = -m.Column[k].Status;
  if (link.PlacePanel) link.PlacePanel(x, y);
  st.LastHoverNode = k;
  st.HoverDrawn = 1;
}

// Draws in XOR mode, so a second call with the same corners and colour erases the outline; the
// corners must not change between the two. Line tools 3 and 4 are left out, as HoverNode draws
// their rubber line.
void DrawRubberBand(const TFszModel& m, gfx::TCanvas& c, gfx::TColor fill) {
  if (m.CurPart == kPartLines && (m.SubMode == 3 || m.SubMode == 4)) return;
  if (m.PanelShown != 1) return;
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = fill;
  DrawRubberBandOutline(c, TRubberBand{m.RubberX1, m.RubberY1, m.RubberX2, m.RubberY2, gfx::pmXor, false});
}

}  // namespace vorn
