// Adding a new plan line: its crossings with the live member segments, new
// nodes at the crossings, the split of the crossed lines, and the new line
// stored cut at its crossings (or into the revived deleted segments).
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/sentinels.h"
#include "grid/grid_line_ops.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/editor/plan_new_nodes.h"
#include "plan/model/plan_topology.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace {

using ld = long double;

// Capacities of the work lists of one line adding.
constexpr std::size_t kCrossingCapacity = 501;
constexpr std::size_t kCrossingsPerLine = 51;

bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }

// The position with its set-back added. The sum is made in long double, so it is rounded to float
// only once. An index outside the node table gives the origin.
GeomPoint Moved(const TFszModel& m, std::int32_t i) {
  if (!NodeSlot(i)) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}
GeomPoint Stored(const TFszModel& m, std::int32_t i) {
  if (!NodeSlot(i)) return {};
  return {m.Column[i].X, m.Column[i].Y};
}

// Each axis is tested by itself and the limit is exclusive: points 0.0009 apart in both X and Y
// still count as one, points 0.001 apart in either do not.
bool Within(GeomPoint a, GeomPoint b) {
  return std::fabs(static_cast<ld>(a.x) - b.x) < 0.001L && std::fabs(static_cast<ld>(a.y) - b.y) < 0.001L;
}

ld Dist(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

// The centre, rise, middle and radius come from the record, but the ends are taken from the nodes,
// set-backs included. The node numbers go through DecodeNode because a cut end is stored less
// kRunThroughShift.
ArcRec MemberArc(const TFszModel& m, const TFszGBWRec& g) {
  const GeomPoint s = Moved(m, DecodeNode(g.ArcStNode)), e = Moved(m, DecodeNode(g.ArcEdNode));
  return ArcRec{g.ArcCentreX, g.ArcCentreY, g.ArcRise, g.ArcMidX, g.ArcMidY, g.ArcRadius, s.x, s.y, e.x, e.y};
}

// One node of the new line found at a crossing.
struct TCrossing {
  std::int32_t Node = -1;   // existing node, or -1 until created
  GeomPoint At{};           // crossing point (new nodes)
  std::int32_t Row = -1;    // line it splits (-1: an existing node)
  // Place along the new line, for sorting: the distance from its start. For an arc it is replaced
  // by an angle ratio before the sort.
  float Key = 0;
};

void Say(TFszModel& m, const char* text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

// Moves segments from..count-1 of a row up by `by` places with everything
// they carry (records, region flags, outer-end details, openings).
void ShiftSegments(TFszModel& m, std::int32_t row, std::int32_t from, std::int32_t by) {
  // The copy order keeps a segment from being overwritten before it has moved. Moving up starts at
  // the end: with 4 segments, from 2 and by 1, slot 3 goes to 4, then 2 to 3. Moving down starts
  // at the front. Slots left open keep their old contents, so the caller must fill them.
  const std::int32_t count = m.GBWMemberNum[row];
  if (by > 0) {
    for (std::int32_t t = count - 1; t >= from; --t) {
      m.Line[row][t + by] = m.Line[row][t];
      m.GBW[row][t + by] = m.GBW[row][t];
      MoveSegmentFlags(m, row, t, row, t + by);
    }
  } else if (by < 0) {
    for (std::int32_t t = from; t < count; ++t) {
      m.Line[row][t + by] = m.Line[row][t];
      m.GBW[row][t + by] = m.GBW[row][t];
      MoveSegmentFlags(m, row, t, row, t + by);
    }
  }
  for (TFixAllRec& f : m.FixAllList) {
    if (f.Row == row && f.Seg >= from) f.Seg += by;
  }
  // Both counts of the row change together, since Line and GBW are indexed by the same segment
  // number.
  m.GBWMemberNum[row] += by;
  m.LineSegCount[row] += by;
}

// Splits the segment of a crossed line that holds node n, at n.
void SplitCrossedLine(TFszModel& m, std::int32_t row, std::int32_t n) {
  // The segment is looked up anew at each call, so a line crossed several times can be split node
  // by node: a later node is found in one of the pieces left by the earlier splits.
  const std::int32_t count = m.LineSegCount[row];
  const TFszLineRec& first = m.Line[row][0];
  const bool arc = first.Kind == kItemArc;
  const std::int32_t s =
      arc ? PieceHoldingPoint(count, true, Moved(m, first.ArcSt), Stored(m, n), first.CentreX, first.CentreY,
                              first.Radius, [&](std::int32_t u) { return Moved(m, m.Line[row][u].ArcSt); })
          : PieceHoldingPoint(count, false, Moved(m, first.StColumn), Stored(m, n), 0, 0, 0,
                              [&](std::int32_t u) { return Stored(m, m.Line[row][u].StColumn); });
  // Slot s + 1 is opened and filled with a copy of s, so both halves keep the segment's data and
  // differ only at the cut. FixAllList entries of s itself stay with the first half.
  ShiftSegments(m, row, s + 1, 1);
  m.Line[row][s + 1] = m.Line[row][s];
  m.GBW[row][s + 1] = m.GBW[row][s];
  MoveSegmentFlags(m, row, s, row, s + 1);
  TFszLineRec& a = m.Line[row][s];
  TFszLineRec& b = m.Line[row][s + 1];
  a.EdColumn = a.ArcEd = n;
  b.StColumn = b.ArcSt = n;
  TFszGBWRec& g = m.GBW[row][s];
  TFszGBWRec& h = m.GBW[row][s + 1];
  // Line holds the plain node number, while GBW holds it less kRunThroughShift at a cut. Code that
  // reads a GBW end as a node slot has to decode it first.
  g.EdColumn = g.ArcEdNode = g.EdColumnW = g.WArcEdNode = n - kRunThroughShift;
  h.StColumn = h.ArcStNode = h.StColumnW = h.WArcStNode = n - kRunThroughShift;
  g.EndCodeEd = "C";
  h.EndCodeSt = "C";
  // Both halves still carry the middle and rise of the whole arc, so these are worked out again
  // once the new ends are in place.
  if (m.GBW[row][s].Kind == kItemArc) {
    PlanArc_LineMids(m, row, s, s + 1);
    PlanArc_GBWMids(m, row, s, s + 1);
  }
}

}  // namespace

// Works in two stages: it finds all crossings and checks the capacities, then makes nodes, splits
// lines and stores. Each refusal returns false before the second stage, so a new check belongs
// ahead of the first NewPlanNode call.
bool PlanLine_Add(TFszModel& m, bool arc) {
  const std::int32_t rows = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
  // A revived line reuses the slots of its old row, so it needs no free row and passes the line
  // limit. Arcs are not revived.
  const bool revived = !arc && m.RevRow >= 0 && m.RevRow < rows && m.RevSeg >= 0 && m.RevSeg < kFszSegmentCapacity;
  if (!revived && (m.LineCount >= kFszLineCapacity || m.GBWGroupnumber >= kFszLineCapacity)) {
    Say(m, plan_messages::kTooManyLines);
    return false;
  }
  // 1. The new line.
  std::int32_t first = m.AnchorNode, last = m.EndNode;
  ArcRec newArc{};
  SegmentRec newSeg{};
  // The arc being added waits in the slot just past the last row. The check above keeps that index
  // inside the table, and the store at the end writes over this slot.
  const TFszGBWRec preview = arc ? m.GBW[m.GBWGroupnumber][0] : TFszGBWRec{};
  if (arc) {
    first = preview.ArcStNode;
    last = preview.ArcEdNode;
    newArc = MemberArc(m, preview);
  } else {
    const GeomPoint a = Moved(m, first), b = Moved(m, last);
    newSeg = {a.x, a.y, b.x, b.y};
  }
  const GeomPoint p1 = Moved(m, first);

  // 2, 3. The crossings, found before anything changes.
  std::vector<TCrossing> crossings;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      if (g.Kind == kItemDeleted) continue;
      const bool oldArc = g.Kind == kItemArc;
      const std::int32_t u = DecodeNode(oldArc ? g.ArcStNode : g.StColumn);
      const std::int32_t v = DecodeNode(oldArc ? g.ArcEdNode : g.EdColumn);
      const GeomPoint pu = Moved(m, u), pv = Moved(m, v);
      GeomPoint out[2];
      const int found = LineMeetings(arc, newSeg, newArc, oldArc, SegmentRec{pu.x, pu.y, pv.x, pv.y},
                                     oldArc ? MemberArc(m, g) : ArcRec{}, out);
      for (int i = 0; i < found; ++i) {
        const GeomPoint x = out[i];
        std::int32_t node = -1;
        // A meeting at an end of the old segment uses that end's node and splits nothing. If both
        // ends lie within the tolerance, v wins.
        if (Within(x, pu)) node = u;
        if (Within(x, pv)) node = v;
        if (node >= 0) {
          // Segments that share a node each report it, but it may stand only once in the new line,
          // or a segment from the node to itself would result.
          const bool taken = std::any_of(crossings.begin(), crossings.end(),
                                         [&](const TCrossing& c) { return c.Node == node; });
          if (!taken) crossings.push_back({node, x, -1, static_cast<float>(Dist(p1, Stored(m, node)))});
        } else {
          crossings.push_back({-1, x, r, static_cast<float>(Dist(p1, x))});
        }
      }
    }
  }
  // The two ends are not crossings of the new line.
  crossings.erase(std::remove_if(crossings.begin(), crossings.end(),
                                 [&](const TCrossing& c) { return c.Node == first || c.Node == last; }),
                  crossings.end());

  // Capacities, before anything changes.
  std::map<std::int32_t, std::size_t> perLine;
  std::int32_t newNodes = 0;
  for (const TCrossing& c : crossings) {
    if (c.Node >= 0) continue;
    ++newNodes;
    ++perLine[c.Row];
  }
  const std::int32_t n = static_cast<std::int32_t>(crossings.size());
  if (crossings.size() > kCrossingCapacity) {
    Say(m, plan_messages::kTooManyNodes);
    return false;
  }
  if (!RoomForNodes(m, newNodes)) return false;
  // Each new node adds one segment to the line it cuts: a row of 3 segments with 2 crossings ends
  // with 5.
  for (auto [row, k] : perLine) {
    if (k > kCrossingsPerLine || m.GBWMemberNum[row] + static_cast<std::int32_t>(k) > kFszSegmentCapacity) {
      Say(m, plan_messages::kTooManySegments);
      return false;
    }
  }
  std::int32_t revLast = m.RevSeg;
  if (revived) {
    // The whole revived stretch: up to the segment that reaches the other end.
    const std::int32_t count = m.GBWMemberNum[m.RevRow];
    // Stops at the first segment that ends at either end of the new line, or at the row's last.
    // With RevSeg 2 and segment ends 7, 8, 9, where 9 is an end of the new line, revLast becomes
    // 4.
    while (revLast < count - 1 && m.Line[m.RevRow][revLast].EdColumn != first &&
           m.Line[m.RevRow][revLast].EdColumn != last) {
      ++revLast;
    }
    // The old stretch goes out and n + 1 segments come in: 10 segments, stretch 2 to 4 and one
    // crossing give 10 - 3 + 2 = 9.
    if (count - (revLast - m.RevSeg + 1) + n + 1 > kFszSegmentCapacity) {
      Say(m, plan_messages::kTooManySegments);
      return false;
    }
  } else if (n + 1 > kFszSegmentCapacity) {
    Say(m, plan_messages::kTooManySegments);
    return false;
  }

  // 3. New nodes at the crossings.
  for (TCrossing& c : crossings) {
    if (c.Node >= 0) continue;
    c.Node = NewPlanNode(m, c.At.x, c.At.y);
    m.Column[c.Node].ScreenX = PlanToScreenX(m, c.At.x);
    m.Column[c.Node].ScreenY = PlanToScreenY(m, c.At.y);
  }
  // 4. The crossed lines split at their new nodes, line by line.
  for (auto [row, k] : perLine) {
    (void)k;
    for (const TCrossing& c : crossings) {
      if (c.Row == row) SplitCrossedLine(m, row, c.Node);
    }
  }
  // 5. The nodes of the new line in order along it.
  if (arc) {
    // Straight distance does not order points along an arc: at radius 10 it is about 14.1 after a
    // quarter turn, 20 after a half and 14.1 again after three quarters. The keys are therefore
    // replaced by angle ratios.
    const GeomPoint s = Moved(m, first);
    for (TCrossing& c : crossings) {
      const GeomPoint q = Moved(m, c.Node);
      c.Key = ArcAngleRatio(s.x, s.y, newArc.CentreX, newArc.CentreY, q.x, q.y, newArc.Radius);
    }
  }
  std::stable_sort(crossings.begin(), crossings.end(), [](const TCrossing& a, const TCrossing& b) { return a.Key < b.Key; });
  // The sequence has n + 2 nodes, and segment i runs from seq[i] to seq[i + 1], which gives n + 1
  // segments.
  std::vector<std::int32_t> seq{first};
  for (const TCrossing& c : crossings) seq.push_back(c.Node);
  seq.push_back(last);

  // 6. Store.
  if (revived) {
    // Without crossings the revived segments stay as they are.
    if (n == 0) return true;
    const std::int32_t row = m.RevRow;
    // The new segments must follow the row's own direction. If the old segment ran from 4 to 9 and
    // the line was drawn from 9 to 4, the nodes 9, 12, 4 are turned into 4, 12, 9.
    if (m.Line[row][m.RevSeg].EdColumn == seq.front()) std::reverse(seq.begin(), seq.end());
    // The revived stretch RevSeg..revLast gives way to the n + 1 new segments.
    ShiftSegments(m, row, revLast + 1, (n + 1) - (revLast - m.RevSeg + 1));
    for (std::int32_t i = 0; i <= n; ++i) {
      const std::int32_t t = m.RevSeg + i;
      m.Line[row][t] = TFszLineRec{};
      m.Line[row][t].StColumn = seq[i];
      m.Line[row][t].EdColumn = seq[i + 1];
      m.GBW[row][t] = TFszGBWRec{};
      m.GBW[row][t].StColumn = m.GBW[row][t].StColumnW = seq[i];
      m.GBW[row][t].EdColumn = m.GBW[row][t].EdColumnW = seq[i + 1];
    }
    return true;
  }
  const std::int32_t line = m.LineCount;
  for (std::int32_t i = 0; i <= n; ++i) {
    TFszLineRec& l = m.Line[line][i];
    l = TFszLineRec{};
    l.StColumn = seq[i];
    l.EdColumn = seq[i + 1];
    l.Kind = arc ? kItemArc : kItemStraight;
    if (arc) {
      l.ArcSt = seq[i];
      l.ArcEd = seq[i + 1];
      l.Radius = newArc.Radius;
      l.CentreX = newArc.CentreX;
      l.CentreY = newArc.CentreY;
    }
  }
  // Must come before the loop below, which copies each segment's rise and middle into its GBW
  // record.
  if (arc) PlanArc_LineMids(m, line, 0, n);
  m.LineSegCount[line] = n + 1;
  m.LineCount = line + 1;
  const std::int32_t row = m.GBWGroupnumber;
  for (std::int32_t i = 0; i <= n; ++i) {
    const TFszLineRec& l = m.Line[line][i];
    TFszGBWRec& g = m.GBW[row][i];
    g = TFszGBWRec{};
    g.Kind = l.Kind;
    g.StColumn = g.StColumnW = l.StColumn;
    g.EdColumn = g.EdColumnW = l.EdColumn;
    g.ArcStNode = g.WArcStNode = l.ArcSt;
    g.ArcEdNode = g.WArcEdNode = l.ArcEd;
    g.ArcRadius = l.Radius;
    g.ArcCentreX = l.CentreX;
    g.ArcCentreY = l.CentreY;
    g.ArcRise = l.Rise;
    g.ArcMidX = l.MidX;
    g.ArcMidY = l.MidY;
    g.TopLevelSt = g.TopLevelEd = g.WallHeightSt = g.WallHeightEd = kNotSet;
    g.GFaceRule = g.WFaceRule = 3;
    // "A" marks the outer ends of the line and "C" the cuts: with n = 2 the pairs are A-C, C-C,
    // C-A, and an uncrossed line has A-A.
    g.EndCodeSt = i == 0 ? "A" : "C";
    g.EndCodeEd = i == n ? "A" : "C";
    m.SlabSR[row][i] = TFszSRRec{};
    m.RPlateSR[row][i] = TFszSRRec{};
    m.SlabSRDetail[row][i] = TFszSRDetailRec{};
    m.RPlateSRDetail[row][i] = TFszSRDetailRec{};
    // While a count is negative, each new segment starts with Value 1 in that table. This must
    // follow the resets above, which would wipe it.
    if (m.RPlateCount < 0) m.RPlateSR[row][i].Value = 1;
    if (m.SlabCount < 0) m.SlabSR[row][i].Value = 1;
  }
  // Entries still bearing this row number would otherwise attach themselves to the new line.
  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [&](const TFixAllRec& f) { return f.Row == row; }),
                     m.FixAllList.end());
  if (arc) PlanArc_GBWMids(m, row, 0, n);
  m.GBWMemberNum[row] = n + 1;
  // The row is counted only once its records are complete, and the repaint comes last so that it
  // finds the finished line.
  m.GBWGroupnumber = row + 1;
  if (m.RepaintPlan) m.RepaintPlan();
  return true;
}

}  // namespace vorn
