/*
 * Finds the members that meet the line member at an end node, decides how each relates to it, and
 * lays out their plan outlines. AdjacentMembers_Find scans the other rows of the floor, fills the
 * Adjacent table and, for girders, settles on one support. AdjacentOutline_Build turns a table
 * entry into the shared SupportOutline arrays, so one outline must be used before the next is
 * built; AdjacentBandArc reads those arrays back as arc records. LineMemberMode decides whether
 * wall or girder fields are read, and must be set beforehand.
 */
#include "calc/members/girder/geometry/adjacent_members.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/calc_globals.h"
#include "calc/core/excavation.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/span_lookup.h"
#include "calc/members/girder/geometry/plan_points.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/girder/strip_base.h"
#include "calc/members/member_work.h"
#include "plan/model/junction_rules.h"

namespace vorn {

namespace {

using ld = long double;
float F(ld v) { return static_cast<float>(v); }

bool Walls() { return LineWork().LineMemberMode == kLineWall; }

// Start and end node fields of a segment: straight or arc fields by its
// kind, girder or wall fields by the mode.
void NodeFields(const TCalcMemberRec& m, std::int32_t& st, std::int32_t& ed) {
  const bool arc = m.Kind == 2;
  if (Walls()) {
    st = arc ? m.WallArcRunStart : m.WallStart;
    ed = arc ? m.WallArcRunEnd : m.WallEnd;
  } else {
    st = arc ? m.ArcRunStart : m.StColumn;
    ed = arc ? m.ArcRunEnd : m.EdColumn;
  }
}

std::string NameOf(const TCalcMemberRec& m) { return Walls() ? m.WallName.str() : m.GirderName.str(); }

float GroundLevel(const TFszColumnRec* n) {
  const std::int32_t f = CalcWork().CalcFloor;
  // A node's own level applies up to 9000; a higher value or a missing node falls back to the
  // level of the floor, or to 0 for a floor outside 0 to 21.
  const float floorGL = f >= 0 && f < 22 ? Bukken.GLine[f] : 0.0f;
  return n && n->GLLevel <= 9000.0f ? n->GLLevel : floorGL;
}

// The depth of the excavation beside an adjacent member, in earthwork mode.
float WideningDepth(const TCalcMemberRec& s, const TCalcMemberRec& e, const std::string& name, bool arc) {
  // Besides returning the depth, the strip footing, wall and arc branches set ExcavRef. The
  // straight girder branch leaves it alone but overwrites GirderListTop and GirderSubBaseTotal
  // through GirderSubBase_Load. Strip footing mode is tested first and so overrides the wall and
  // arc cases.
  TLineMemberWork& l = LineWork();
  const TGirderWork& g = GirderWork();
  const ld nodeGL = (static_cast<ld>(g.StNodeGL) + g.EdNodeGL) / 2;
  if (StripFootingMode) {
    l.ExcavRef = F((static_cast<ld>(g.GBotSt) + g.GBotEd) / 2 - g.GDepthCut);
    return F(nodeGL - l.ExcavRef + g.NunoGravelThk + g.NunoBlindThk + g.NunoRubbleThk);
  }
  if (Walls()) {
    const ld t = static_cast<ld>(g.BlindThk) + g.GravelThk;
    const ld b = static_cast<ld>(l.UpperGirderLevel) - l.LineGirderDepth;
    // Ground lower than the girder bottom b shortens the excavation by the difference. With a wall
    // height of 3, t = 0.15, b = 0 and ground at -0.5 the depth is 3.15 - 0.5 = 2.65; the next
    // line stops it at 0.
    ld ref = nodeGL >= b ? CalcWork().WallHeight + t : CalcWork().WallHeight + t - (b - nodeGL);
    l.ExcavRef = F(std::max<ld>(ref, 0));
    return l.ExcavRef;
  }
  if (arc) {
    l.ExcavRef = F((static_cast<ld>(g.GBotSt) + g.GBotEd) / 2);
    return F(nodeGL - l.ExcavRef + g.GravelThk + g.BlindThk);
  }
  // Has to come first: the top levels below fall back to the GirderListTop it loads, and the
  // result adds its GirderSubBaseTotal.
  GirderSubBase_Load(name);
  const std::int32_t f = CalcWork().CalcFloor;
  const ld gl = (static_cast<ld>(GroundLevel(PlanNodeAt(f, RealNode(s.StColumn)))) +
                 GroundLevel(PlanNodeAt(f, RealNode(e.EdColumn)))) / 2;
  const float topSt = s.TopLevelStart > 9000.0f ? l.GirderListTop : s.TopLevelStart;
  const float topEd = s.TopLevelEnd > 9000.0f ? l.GirderListTop : s.TopLevelEnd;
  const ld bottom = (static_cast<ld>(topSt) + topEd) / 2 - GirderLst_Depth(name);
  return F(gl - bottom + l.GirderSubBaseTotal);
}

void SetSlot(int i, GeomPoint p) {
  LineWork().SupportOutlineX[i] = p.x;
  LineWork().SupportOutlineY[i] = p.y;
}

}  // namespace

void AdjacentMembers_Find(std::int32_t firstIdx, std::int32_t /*lastIdx*/, std::int32_t node,
                          std::string_view ownName) {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  // Cleared before the floor check, so a floor out of range leaves an empty table rather than the
  // entries of an earlier node.
  l.Adjacent.clear();
  std::fill(std::begin(l.SupportOutlineX), std::end(l.SupportOutlineX), 0.0f);
  std::fill(std::begin(l.SupportOutlineY), std::end(l.SupportOutlineY), 0.0f);
  const std::int32_t f = ws.CalcFloor;
  if (f < 1 || f > kCalcMaxFloors) return;
  const auto& members = ws.PlanMembers[f];
  const std::int32_t rows = std::clamp(ws.PlanRowCount[f], 0, kPlanRowSlots);
  const std::int32_t r0 = Span_IndexAt(firstIdx, f);
  const bool walls = Walls();
  const float ownDepth = walls ? 0.0f : GirderLst_Depth(ownName);
  const bool ownGirder = IsGirderName(ownName);
  std::int32_t prevFirst = 0, prevLast = 0;

  // Named members of the own line with a real end at the node decide whether
  // the own line goes on through it.
  auto ownLineEnds = [&]() {
    std::int32_t count = 0;
    const std::int32_t a = Span_SumTo(r0, f), n = ws.PlanRowSegs[f][r0];
    for (std::int32_t s = a; s < a + n && static_cast<std::size_t>(s) < members.Count(); ++s) {
      const TCalcMemberRec& o = members[static_cast<std::size_t>(s)];
      std::int32_t st = 0, ed = 0;
      NodeFields(o, st, ed);
      // The node fields are compared as stored, without RealNode. A negative field marks a node
      // the run passes through, so it does not count as an end here.
      if (st != node && ed != node) continue;
      const std::string name = NameOf(o);
      if (name.empty()) continue;
      if (!walls && StripFootingMode && !GirderLst_HasBase(name)) continue;
      ++count;
    }
    return count;
  };

  std::int32_t next = 0;
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t a = next, n = ws.PlanRowSegs[f][r];
    // Segments of all rows lie one after another, so the running start must advance before the own
    // row is skipped; otherwise every later row would read the wrong segments.
    next += n;
    if (r == r0) continue;
    for (std::int32_t s = a; s < a + n && static_cast<std::size_t>(s) < members.Count(); ++s) {
      const TCalcMemberRec& m = members[static_cast<std::size_t>(s)];
      if (m.Kind == -1) continue;
      std::int32_t st = 0, ed = 0;
      NodeFields(m, st, ed);
      bool endsHere;
      if (RealNode(st) == node) {
        // The sign of the field tells whether the member ends at the node (0 or more) or passes
        // through it (negative); RealNode strips that mark for the comparison.
        endsHere = st >= 0;
      } else if (RealNode(ed) == node) {
        endsHere = ed >= 0;
      } else {
        continue;
      }
      TAdjacentEntry e;
      e.AdjRow = r;
      // Fallback for a row where the searches below find no real end: the entry then takes the run
      // of the member handled before it, or segment 0 for the first.
      e.AdjFirstIdx = e.AdjStartIdx = prevFirst;
      e.AdjLastIdx = prevLast;
      // Walks back to the segment with a real start and then forward to the one with a real end,
      // both within the row. For segments with fields (3, -5) and (-5, 8), either one gives the
      // run from the first to the second.
      for (std::int32_t k = s; k >= a; --k) {
        std::int32_t kst = 0, ked = 0;
        NodeFields(members[static_cast<std::size_t>(k)], kst, ked);
        if (kst >= 0) {
          e.AdjFirstIdx = e.AdjStartIdx = k;
          break;
        }
      }
      for (std::int32_t k = s; k < a + n && static_cast<std::size_t>(k) < members.Count(); ++k) {
        std::int32_t kst = 0, ked = 0;
        NodeFields(members[static_cast<std::size_t>(k)], kst, ked);
        if (ked >= 0) {
          e.AdjLastIdx = k;
          break;
        }
      }
      prevFirst = e.AdjFirstIdx;
      prevLast = e.AdjLastIdx;
      const TCalcMemberRec& start = members[static_cast<std::size_t>(e.AdjStartIdx)];
      std::string other = NameOf(start);
      float otherDepth = 0;
      if (!walls) {
        otherDepth = GirderLst_Depth(other);
        // A girder without a base is no neighbour in strip footing mode. Its emptied name makes
        // the check further down leave it out of the table, though its run still serves as the
        // fallback for the next member.
        if (StripFootingMode && !GirderLst_HasBase(other)) other.clear();
      }
      const bool otherGirder = IsGirderName(other);
      const std::int32_t byRules =
          JunctionTieCode(walls, ownGirder, otherGirder, ownDepth, otherDepth, endsHere, false);
      // Asked a second time with the row order as the last argument. Where the two answers differ,
      // the order of the rows decided the relation, and AdjRowMark keeps the row; for a row after
      // the own one both calls are alike.
      const std::int32_t u = JunctionTieCode(walls, ownGirder, otherGirder, ownDepth, otherDepth, endsHere, r < r0);
      e.AdjRowMark = u != byRules ? r : kAdjSetAside;
      if (u == 0) {
        e.AdjCode = kAdjSupport;
        e.AdjFlag = 1;
      } else if (ownLineEnds() > 1) {
        e.AdjCode = kAdjNone;
      } else {
        e.AdjCode = kAdjThrough;
        e.AdjFlag = kAdjThroughFlag;
      }
      e.AdjKind = start.Kind;
      if (other.empty()) continue;
      TakePlanMemberName(e.AdjName, other);
      l.Adjacent.push_back(e);
    }
  }

  std::vector<std::size_t> supports;
  for (std::size_t i = 0; i < l.Adjacent.size(); ++i)
    if (l.Adjacent[i].AdjCode == kAdjSupport) supports.push_back(i);
  // Without a support the relations stand as found. Once there is one, the members that do not
  // support are set aside by the loop below.
  if (supports.empty()) return;
  for (TAdjacentEntry& e : l.Adjacent)
    if (e.AdjCode == kAdjNone || e.AdjCode == kAdjThrough) e.AdjCode = kAdjSetAside;
  // Walls keep every support they found, and a single girder support keeps its flag of 1; the
  // choice below is made among two or more girders.
  if (walls || supports.size() < 2) return;
  std::vector<TJunctionCandidate> candidates;
  for (std::size_t i : supports)
    candidates.push_back({GirderLst_Depth(l.Adjacent[i].AdjName.view()), l.Adjacent[i].AdjRow});
  // The choice comes back as a position in candidates, which must therefore be filled in the same
  // order as supports, with nothing left out.
  const std::size_t chosen = supports[JunctionSupportChoice(candidates)];
  for (std::size_t i : supports) {
    if (i == chosen)
      l.Adjacent[i].AdjFlag = kAdjChosen;
    else
      l.Adjacent[i].AdjCode = kAdjDropped;
  }
}

std::int32_t AdjacentOutline_Build(std::size_t i) {
  TLineMemberWork& l = LineWork();
  if (i >= l.Adjacent.size()) return 0;
  const TAdjacentEntry& e = l.Adjacent[i];
  // This relation is the one refused; entries set aside or dropped still get an outline. A return
  // of 0 leaves the outline arrays as they were.
  if (e.AdjCode == kAdjNone) return 0;
  const TCalcMemberRec* sp = PlanMemberAt(CalcWork().CalcFloor, e.AdjStartIdx);
  const TCalcMemberRec* ep = PlanMemberAt(CalcWork().CalcFloor, e.AdjLastIdx);
  if (!sp || !ep) return 0;
  const TCalcMemberRec& s = *sp;
  const TCalcMemberRec& en = *ep;
  const bool arc = e.AdjKind == 2;
  const std::int32_t result = (arc ? 2 : 1) + (e.AdjCode == kAdjThrough ? kAdjThroughFlag : 0);
  const std::string name = e.AdjName.str();
  const bool walls = Walls();

  float w = walls ? WallLst_Thickness(name) : GirderLst_Width(name);
  if (StripFootingMode && !walls) w = GirderBase_Width(name);
  const std::int32_t rule = walls ? s.WallEccRule : s.GirderEccRule;
  const float value = walls ? s.WallEcc : s.GirderEcc;
  // Worked out from the member's own width, before earthwork mode widens w. The allowance is then
  // added on both sides of an unchanged axis: 0.4 wide with an allowance of 0.5 becomes 1.4.
  l.PlaceOffset = MemberAxisOffset(rule, value, w, l.PlaceOffset);
  const float o = l.PlaceOffset;
  if (l.EarthworkMode) w = F(w + 2.0L * ExcavationAllowance(WideningDepth(s, en, name, arc)));

  const std::int32_t f = CalcWork().CalcFloor;
  if (!arc) {
    std::int32_t st = 0, ed = 0, st2 = 0, ed2 = 0;
    NodeFields(s, st, ed);
    NodeFields(en, st2, ed2);
    const GeomPoint p = NodePosition(f, RealNode(st));
    const GeomPoint q = NodePosition(f, RealNode(ed2));
    const TLocalFrame frame(p, q);
    // The outline reaches past both nodes by the member's width plus 0.1, or by 10.1 for a member
    // run through. A member 10 long and 0.4 wide thus spans -5.5 to 5.5 in the frame.
    const ld ext = (e.AdjCode == kAdjThrough ? 10.0L : static_cast<ld>(w)) + 0.1L;
    const ld half = frame.Length / 2;
    const GeomPoint c0 = frame.ToPlan(-half - ext, o - w / 2.0L);
    const GeomPoint c3 = frame.ToPlan(half + ext, o - w / 2.0L);
    const GeomPoint c6 = frame.ToPlan(half + ext, o + w / 2.0L);
    const GeomPoint c9 = frame.ToPlan(-half - ext, o + w / 2.0L);
    // Each of the four corners fills three slots in a row, which makes up the 12 points of a
    // polygon outline.
    for (int k = 0; k < 3; ++k) {
      SetSlot(k, c0);
      SetSlot(3 + k, c3);
      SetSlot(6 + k, c6);
      SetSlot(9 + k, c9);
    }
    return result;
  }

  const GeomPoint c{s.ArcCenterX, s.ArcCenterY};
  const float r = std::fabs(s.ArcRadius);
  // Must run before the slots are filled, since the rise and the midpoint of the band are taken
  // from its results.
  AdjacentArcMid_Calc(e.AdjStartIdx, e.AdjLastIdx);
  std::int32_t st = 0, ed = 0, st2 = 0, ed2 = 0;
  NodeFields(s, st, ed);
  NodeFields(en, st2, ed2);
  const float a1 = AngleAbout(c, r, NodePosition(f, RealNode(st)));
  const float a2 = AngleAbout(c, r, NodePosition(f, RealNode(ed2)));
  // The band lies half a width to each side of the shifted axis: radius 10, offset 0.1 and width
  // 0.4 give 9.9 and 10.3.
  const float inner = F(static_cast<ld>(r) + o - w / 2.0L);
  const float outer = F(static_cast<ld>(r) + o + w / 2.0L);
  // Clears what an earlier outline left behind. Slots 6 and 7 are not filled afterwards, so the
  // outer arc record has a rise and midpoint of 0.
  std::fill(std::begin(l.SupportOutlineX), std::end(l.SupportOutlineX), 0.0f);
  std::fill(std::begin(l.SupportOutlineY), std::end(l.SupportOutlineY), 0.0f);
  SetSlot(0, c);
  l.SupportOutlineX[1] = F(static_cast<ld>(l.AdjArcRise) + o - w / 2.0L);
  SetSlot(2, GeomPoint{l.AdjArcMidX, l.AdjArcMidY});
  l.SupportOutlineX[3] = inner;
  SetSlot(4, PointAt(c, inner, a1));
  SetSlot(5, PointAt(c, inner, a2));
  l.SupportOutlineX[8] = outer;
  SetSlot(9, PointAt(c, outer, a1));
  SetSlot(10, PointAt(c, outer, a2));
  return result;
}

ArcRec AdjacentBandArc(int side) {
  const TLineMemberWork& l = LineWork();
  const float* x = l.SupportOutlineX;
  const float* y = l.SupportOutlineY;
  // Slots: 0 centre, 1 rise, 2 midpoint, 3 radius, 4 start, 5 end; the
  // outer side 6 to 10 likewise around the same centre.
  const int b = side == 0 ? 0 : 5;
  return ArcRec{x[0], y[0], x[b + 1], x[b + 2], y[b + 2], x[b + 3], x[b + 4], y[b + 4], x[b + 5], y[b + 5]};
}

// The line through the centre at right angles to the chord meets the circle in two points, and the
// one with the smaller ArcAngleRatio from the run's start is the midpoint. For centre (0, 0),
// radius 5 and ends (3, 4) and (3, -4) the points are (5, 0) and (-5, 0), with a rise of 2 or 8
// from the chord's middle. A missing segment leaves the former values in place.
void AdjacentArcMid_Calc(std::int32_t si, std::int32_t ei) {
  TLineMemberWork& l = LineWork();
  const std::int32_t f = CalcWork().CalcFloor;
  const TCalcMemberRec* s = PlanMemberAt(f, si);
  const TCalcMemberRec* e = PlanMemberAt(f, ei);
  if (!s || !e) return;
  const GeomPoint c{s->ArcCenterX, s->ArcCenterY};
  const ld r = std::fabs(static_cast<ld>(s->ArcRadius));
  const GeomPoint a = NodePosition(f, RealNode(s->ArcRunStart));
  const GeomPoint b = NodePosition(f, RealNode(e->ArcRunEnd));
  const ld nx = (static_cast<ld>(a.x) + b.x) / 2, ny = (static_cast<ld>(a.y) + b.y) / 2;
  GeomPoint p1, p2;
  // For a level chord the points lie straight above and below the centre. The test also ensures a
  // chord longer than 0 in the other branch, which divides by its length.
  if (std::fabs(static_cast<ld>(a.y) - b.y) < 0.001L) {
    p1 = {c.x, F(c.y + r)};
    p2 = {c.x, F(c.y - r)};
  } else {
    const ld dx = -(static_cast<ld>(b.y) - a.y), dy = static_cast<ld>(b.x) - a.x;
    const ld len = std::sqrt(dx * dx + dy * dy);
    p1 = {F(c.x + r * dx / len), F(c.y + r * dy / len)};
    p2 = {F(c.x - r * dx / len), F(c.y - r * dy / len)};
  }
  const float t1 = ArcAngleRatio(a.x, a.y, c.x, c.y, p1.x, p1.y, F(r));
  const float t2 = ArcAngleRatio(a.x, a.y, c.x, c.y, p2.x, p2.y, F(r));
  const GeomPoint m = t1 <= t2 ? p1 : p2;
  l.AdjArcMidX = m.x;
  l.AdjArcMidY = m.y;
  l.AdjArcRise = F(std::sqrt((m.x - nx) * (m.x - nx) + (m.y - ny) * (m.y - ny)));
}

void GirderSubBase_Load(std::string_view name) {
  TLineMemberWork& l = LineWork();
  // Zeroed first, so a name that is not listed gives 0 and not the values of the girder loaded
  // before.
  l.GirderListTop = l.GirderSubBaseTotal = 0;
  const TGirderLstRec* g = nullptr;
  for (const TGirderLstRec& rec : ListCacheOf(CalcWork()).GirderLst[1]) {
    if (rec.Name == name) {
      g = &rec;
      break;
    }
  }
  if (!g) return;
  TCalcWorkspace& ws = CalcWork();
  l.GirderListTop = g->TopLevel;
  // BelowKind is held as a number and rounded to the row to read. The rubble height comes from the
  // workspace's GirderNode1, not from the name passed in, so that node must be set before the
  // call.
  l.GirderSubBaseTotal =
      SubBaseRow_Read(static_cast<std::int32_t>(Round(g->BelowKind)), NodeRubble(ws.CalcFloor, ws.GirderNode1)).Total;
}

}  // namespace vorn
