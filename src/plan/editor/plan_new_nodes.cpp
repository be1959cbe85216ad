/*
 * Puts new nodes into the plan and cuts member segments at them. The room check has to come before
 * NewPlanNode, which writes its slot without testing the capacity; the indices it returns are what
 * SplitPlanSegment takes. A segment lives in two parallel tables, Line and GBW, and the split
 * keeps both in step: it opens a gap in the row, then writes the last piece, the middle ones and
 * the first. Arc mid points and screen positions are worked out from the finished row.
 */
#include "plan/editor/plan_new_nodes.h"

#include <algorithm>
#include <cmath>

#include "app/sentinels.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_probe.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/member_outlines.h"
#include "plan/model/plan_topology.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kClearance = 0.1L;

void Say(TFszModel& m, const char* text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

GeomPoint NodePlace(const TFszModel& m, std::int32_t word) {
  // Node words in member records can carry the run-through shift, so the index is decoded first; a
  // word outside the table gives a default point instead of a read past it.
  const std::int32_t i = DecodeNode(word);
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

ld Gap(GeomPoint a, float x, float y) { return std::hypot(static_cast<ld>(a.x) - x, static_cast<ld>(a.y) - y); }

// The member values a piece of a split segment takes from it.
void CopyMemberValues(TFszGBWRec& to, const TFszGBWRec& from) {
  to.Name = from.Name;
  to.TopLevelSt = from.TopLevelSt;
  to.TopLevelEd = from.TopLevelEd;
  to.GFaceRule = from.GFaceRule;
  to.GFaceOffset = from.GFaceOffset;
  to.WName = from.WName;
  to.WallHeightSt = from.WallHeightSt;
  to.WallHeightEd = from.WallHeightEd;
  to.WFaceRule = from.WFaceRule;
  to.WFaceOffset = from.WFaceOffset;
}

// The geometry and member words that move with a segment when the row shifts.
void MoveSegment(TFszModel& m, std::int32_t row, std::int32_t from, std::int32_t to) {
  const TFszLineRec& a = m.Line[row][from];
  TFszLineRec& b = m.Line[row][to];
  b.Kind = a.Kind;
  b.StColumn = a.StColumn;
  b.EdColumn = a.EdColumn;
  b.ArcSt = a.ArcSt;
  b.ArcEd = a.ArcEd;
  b.Radius = a.Radius;
  b.CentreX = a.CentreX;
  b.CentreY = a.CentreY;
  const TFszGBWRec& g = m.GBW[row][from];
  TFszGBWRec& h = m.GBW[row][to];
  h.Kind = g.Kind;
  h.StColumn = g.StColumn;
  h.EdColumn = g.EdColumn;
  h.ArcStNode = g.ArcStNode;
  h.ArcEdNode = g.ArcEdNode;
  h.StColumnW = g.StColumnW;
  h.EdColumnW = g.EdColumnW;
  h.WArcStNode = g.WArcStNode;
  h.WArcEdNode = g.WArcEdNode;
  h.ArcRadius = g.ArcRadius;
  h.ArcCentreX = g.ArcCentreX;
  h.ArcCentreY = g.ArcCentreY;
  CopyMemberValues(h, g);
  h.EndCodeSt = g.EndCodeSt;
  h.EndCodeEd = g.EndCodeEd;
  // Region flags and outer-end details belong to the segment.
  MoveSegmentFlags(m, row, from, row, to);
}

}  // namespace

bool RoomForNodes(TFszModel& m, std::int32_t n) {
  // A node takes the same index in Column and in Points, so both tables need the room.
  if (m.ColumnCount + n <= kFszNodeCapacity && m.PointCount + n <= kFszNodeCapacity) return true;
  Say(m, plan_messages::kTooManyNodes);
  return false;
}

std::int32_t NewPlanNode(TFszModel& m, float x, float y) {
  const std::int32_t k = m.ColumnCount;
  m.Points[k] = TGridPointRec{};
  m.Points[k].X = x;
  m.Points[k].Y = y;
  TFszColumnRec& c = m.Column[k];
  c = TFszColumnRec{};
  c.X = x;
  c.Y = y;
  c.FaceRuleX = c.FaceRuleY = 3;
  c.BottomLevel = kNotSet;
  c.GLLevel = kNotSet;
  m.RubbleHeight[k] = kNotSet;
  m.NodeIron[k] = TFszIronRec{};
  m.ColumnCount = k + 1;
  // PointCount can already be ahead: with 10 nodes and 12 points the new index is 10 and
  // PointCount stays 12, while with 10 points it becomes 11.
  if (m.PointCount < k + 1) m.PointCount = k + 1;
  return k;
}

bool PointIsClear(TFszModel& m, float x, float y) {
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    if (Gap(NodePlace(m, i), x, y) < kClearance) return false;
  }
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      if (g.Kind == kItemDeleted) continue;
      // Whatever is neither deleted nor straight is measured as an arc, by its arc node words.
      const bool straight = g.Kind == kItemStraight;
      const GeomPoint q1 = NodePlace(m, straight ? g.StColumn : g.ArcStNode);
      const GeomPoint q2 = NodePlace(m, straight ? g.EdColumn : g.ArcEdNode);
      GeomPoint foot{};
      if (straight) {
        if (ProbeOnChord(q1, q2, x, y, foot) && Gap(foot, x, y) < kClearance) return false;
        continue;
      }
      // GetArcMidPoint leaves its result in the shared MemberRun, so it has to run for this
      // segment before the arc record is filled.
      GetArcMidPoint(m, r, s, s);
      ArcRec arc{g.ArcCentreX, g.ArcCentreY, 0, MemberRun.ArcMidX, MemberRun.ArcMidY, g.ArcRadius,
                 q1.x, q1.y, q2.x, q2.y};
      bool found1 = false, found2 = false;
      GeomPoint a{}, b{};
      SegmentArcIntersect(arc, PerpendicularProbe(q1, q2, x, y), found1, found2, a, b);
      // Only a single crossing is tested.
      if (found1 != found2 && Gap(found1 ? a : b, x, y) < kClearance) return false;
    }
  }
  return true;
}

bool SplitPlanSegment(TFszModel& m, std::int32_t row, std::int32_t seg, const std::vector<std::int32_t>& nodes) {
  const std::int32_t n = static_cast<std::int32_t>(nodes.size());
  if (n == 0 || row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= m.GBWMemberNum[row]) return false;
  // Both counts are tested before either grows, so a refusal leaves the row as it was; bad indices
  // or an empty list have already returned without a message.
  if (m.LineSegCount[row] + n > kFszSegmentCapacity || m.GBWMemberNum[row] + n > kFszSegmentCapacity) {
    Say(m, plan_messages::kTooManySegments);
    return false;
  }
  const std::int32_t count = m.GBWMemberNum[row] + n;
  m.LineSegCount[row] += n;
  m.GBWMemberNum[row] = count;
  // Runs from the top down so that no slot is overwritten before it is read. For seg 1, two new
  // nodes and 3 members, count is 5: slot 2 goes to 4 and slot 1 to 3, which leaves slot 2 for the
  // middle piece and slot 1 for the first.
  for (std::int32_t t = count - 1; t >= seg + n; --t) MoveSegment(m, row, t - n, t);
  // Openings keep their segment: those after the split one move up with it.
  for (TFixAllRec& f : m.FixAllList) {
    if (f.Row == row && f.Seg > seg) f.Seg += n;
  }
  // Slot seg + n now holds the picked segment; the middle pieces take their kind, arc and member
  // values from these copies.
  const TFszGBWRec picked = m.GBW[row][seg + n];
  const TFszLineRec pickedLine = m.Line[row][seg + n];

  // The last piece: the picked segment's end from the last new node on.
  const std::int32_t last = nodes.back();
  TFszLineRec& tail = m.Line[row][seg + n];
  tail.StColumn = tail.ArcSt = last;
  TFszGBWRec& tailMember = m.GBW[row][seg + n];
  // The line record takes the plain node index, the member record the same index less
  // kRunThroughShift, which keeps the member running through the node; readers must pass it
  // through DecodeNode.
  tailMember.StColumn = tailMember.ArcStNode = tailMember.StColumnW = tailMember.WArcStNode = last - kRunThroughShift;
  tailMember.EndCodeSt = "C";

  // Middle pieces between consecutive new nodes.
  for (std::int32_t t = seg + n - 1, i = n - 1; t > seg; --t, --i) {
    // With nodes 40, 41 and 42 on segment 1, slot 3 gets 41 to 42 and slot 2 gets 40 to 41; a
    // single new node skips this loop.
    const std::int32_t from = nodes[i - 1], to = nodes[i];
    TFszLineRec& l = m.Line[row][t];
    l.Kind = pickedLine.Kind;
    l.StColumn = l.ArcSt = from;
    l.EdColumn = l.ArcEd = to;
    l.Radius = pickedLine.Radius;
    l.CentreX = pickedLine.CentreX;
    l.CentreY = pickedLine.CentreY;
    TFszGBWRec& g = m.GBW[row][t];
    g.Kind = picked.Kind;
    g.StColumn = g.ArcStNode = g.StColumnW = g.WArcStNode = from - kRunThroughShift;
    g.EdColumn = g.ArcEdNode = g.EdColumnW = g.WArcEdNode = to - kRunThroughShift;
    g.ArcRadius = picked.ArcRadius;
    g.ArcCentreX = picked.ArcCentreX;
    g.ArcCentreY = picked.ArcCentreY;
    CopyMemberValues(g, picked);
    g.EndCodeSt = g.EndCodeEd = "C";
    // New pieces take the split segment's region flags and outer-end details.
    MoveSegmentFlags(m, row, seg, row, t);
  }

  // The first piece ends at the first new node.
  TFszLineRec& head = m.Line[row][seg];
  head.EdColumn = head.ArcEd = nodes.front();
  TFszGBWRec& headMember = m.GBW[row][seg];
  headMember.EdColumn = headMember.ArcEdNode = headMember.EdColumnW = headMember.WArcEdNode =
      nodes.front() - kRunThroughShift;
  headMember.EndCodeEd = "C";

  // The mid-point words stay with their slots: on a row with arcs they are
  // computed again, so that every arc keeps its own.
  bool arcs = false;
  for (std::int32_t t = 0; t < count; ++t) arcs = arcs || m.GBW[row][t].Kind == kItemArc;
  if (arcs) {
    PlanArc_LineMids(m, row, 0, m.LineSegCount[row] - 1);
    PlanArc_GBWMids(m, row, 0, count - 1);
  }
  // The new points copy their pixels from Column, so the nodes have to be converted to the screen
  // first.
  FszNodesToScreen(m);
  for (std::int32_t k : nodes) {
    m.Points[k].ScreenX = m.Column[k].ScreenX;
    m.Points[k].ScreenY = m.Column[k].ScreenY;
  }
  if (m.RepaintPlan) m.RepaintPlan();
  return true;
}

}  // namespace vorn
