/*
 * Computes the plan outline of a girder or wall run, its ends cut back to what stands at the end
 * nodes, and draws, exports or prints it. FszMemberOutline resolves width, offset and levels,
 * builds an uncut frame and cuts both long sides at each end: by the node's column if NodeCuts
 * accepts it, otherwise by the members FindJunctionMembers lists. Results travel through shared
 * globals (MemberRun, MemberOutlineX/Y, NodeOutlineX/Y, GeomMode), so a caller must use them
 * before the next outline is computed. Outline points 0 and 3 are the start and end of one long
 * side, 7 and 4 those of the other.
 */
#include "plan/model/member_outlines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "app/program_tables.h"
#include "grid/float_trig.h"
#include "grid/point_turns.h"
#include "plan/model/junction_rules.h"
#include "plan/model/member_name_labels.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_edges.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_text.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/straight_frame.h"

namespace vorn {

namespace gfx = platform::gfx;

// Values of the run outlined last. Fields a later run does not set keep their earlier contents,
// for example the widths when its name is empty.
TMemberRunState MemberRun;

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;
constexpr float kEdgeExtension = 1.0f;   // second chance: the hit column edge, lengthened
constexpr std::int32_t kBeamTopTool = 3;
constexpr std::int32_t kPartItemGirders = 1;

float F(long double v) { return static_cast<float>(v); }

// An index outside the node table gives the plan origin instead of reading past the array, so the
// callers get coordinates in either case.
GeomPoint Moved(const TFszModel& m, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity) return GeomPoint{0, 0};
  const TFszColumnRec& c = m.Column[node];
  return GeomPoint{F(static_cast<long double>(c.X) + c.SetBackX), F(static_cast<long double>(c.Y) + c.SetBackY)};
}

// Angles in this code are shares of a turn, so 0.25 is a quarter circle; the factor for radians is
// applied here.
GeomPoint OnCircle(GeomPoint c, long double r, long double turns) {
  return FloatCirclePoint(c.x, c.y, r, kTwoPi * turns);
}

std::int32_t Rows(const TFszModel& m) { return std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity); }
std::int32_t Segs(const TFszModel& m, std::int32_t r) {
  return std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
}

// A run's name as its first segment record holds it (girder or wall name).
using TMemberName = decltype(TFszGBWRec::Name);
static_assert(std::is_same_v<TMemberName, decltype(TFszGBWRec::WName)>);

// The girder sizes of a run's name, kept for the next run of the same name
// while a node outline memo lives: nothing a look-up reads (the member
// lists) changes meanwhile, and the runs of a floor take few girder types,
// one after another. The model, the floor and the strip-footing pass are
// part of the key.
TGirderSizeResult RunGirderSize(const TFszModel& m, const TMemberName& name) {
  struct TKept {
    const TFszModel* Model = nullptr;
    std::uint64_t Memo = 0;
    std::int32_t Floor = 0;
    std::uint8_t Pass = 0;
    TMemberName Name;
    TGirderSizeResult Size;
  };
  static TKept kept;
  const std::uint64_t memo = NodeOutlineMemoNumber();
  if (memo != 0 && kept.Memo == memo && kept.Model == &m && kept.Floor == CurFloor &&
      kept.Pass == m.StripFootingPass && kept.Name.view() == name.view()) {
    return kept.Size;
  }
  const TGirderSizeResult size = GetFszGirderSize(m, name.view());
  if (memo != 0) kept = TKept{&m, memo, CurFloor, m.StripFootingPass, name, size};
  return size;
}

std::string RunName(const TFszModel& m, std::int32_t r, std::int32_t s) {
  return m.CurPart == kPartWalls ? m.GBW[r][s].WName.str() : m.GBW[r][s].Name.str();
}

// The two end references of a segment as the current part reads them.
void EndRefs(const TFszModel& m, const TFszGBWRec& g, std::int32_t& st, std::int32_t& ed) {
  const bool walls = m.CurPart == kPartWalls;
  if (g.Kind == 2) {
    st = walls ? g.WArcStNode : g.ArcStNode;
    ed = walls ? g.WArcEdNode : g.ArcEdNode;
  } else {
    st = walls ? g.StColumnW : g.StColumn;
    ed = walls ? g.EdColumnW : g.EdColumn;
  }
}

// A candidate cut point and how far it is from the side's reference: for a
// straight run the square of the distance (see KeyBefore), for an arc run
// the share of a turn from the side's middle.
struct Hit {
  GeomPoint p;
  long double key;
  std::int32_t edge;
};

// Whether key a comes before key b: for a straight run as the distances,
// the roots of the squares, do.
bool KeyBefore(long double a, long double b, bool squares) { return squares ? RootBefore(a, b) : a < b; }

// The candidates of one side against one outline, in the order found: at
// most two on each of the outline's twelve edges.
struct Hits {
  Hit items[24];
  std::int32_t count = 0;
  // There is no bound check: a Hits object must serve one side and one outline, since a second
  // outline could pass 24 entries. The key stays 0 until SetKeys runs, which has to happen before
  // Nearest or Farthest.
  void Add(GeomPoint p, std::int32_t edge) { items[count++] = Hit{p, 0, edge}; }
  Hit* begin() { return items; }
  Hit* end() { return items + count; }
  const Hit* begin() const { return items; }
  const Hit* end() const { return items + count; }
};

// Intersections of a straight side line with the outline's first edges.
void HitsOnEdges(const SegmentRec& side, const TOutlineEdges& outline, std::int32_t edges, Hits& hits) {
  const TApartBox reach = ApartReach(ApartBox(side.x1, side.y1, side.x2, side.y2));
  // Most edges of the outline lie far from the side, or repeat the edge
  // before: no test for those (the test would only consume the mode).
  for (std::int32_t k = 0; k < outline.liveCount && outline.live[k] < edges; ++k) {
    if (BoxesApart(reach, outline.liveBox[k])) continue;
    const std::int32_t i = outline.live[k];
    // Set again before every test because the intersection routine uses the mode up.
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (SegmentIntersect(side, outline.Edge(i), p)) hits.Add(p, i);
  }
  // Skipped edges did not consume the mode, so it is cleared here to leave the same state in
  // either case.
  GeomMode = 0;
}

void HitsOnArc(const SegmentRec& side, const ArcRec& arc, std::int32_t edge, Hits& hits) {
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  SegmentArcIntersect(arc, side, f1, f2, p1, p2);
  if (f1) hits.Add(p1, edge);
  if (f2) hits.Add(p2, edge);
}

void HitsArcOnArc(const ArcRec& side, const ArcRec& arc, std::int32_t edge, Hits& hits) {
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  ArcArcIntersect(side, arc, f1, f2, p1, p2);
  if (f1) hits.Add(p1, edge);
  if (f2) hits.Add(p2, edge);
}

void HitsArcOnEdges(const ArcRec& side, const TOutlineEdges& outline, std::int32_t edges, Hits& hits) {
  for (std::int32_t i = 0; i < edges; ++i) {
    if (outline.repeat[i]) {
      GeomMode = 0;
      continue;
    }
    GeomMode = kGeomModeWithEnds;
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    SegmentArcIntersect(side, outline.Edge(i), f1, f2, p1, p2);
    if (f1) hits.Add(p1, i);
    if (f2) hits.Add(p2, i);
  }
}

ArcRec FullCircle(GeomPoint c, float r) {
  ArcRec a{};
  a.CentreX = c.x;
  a.CentreY = c.y;
  a.Radius = r;
  a.StartX = a.EndX = F(static_cast<long double>(c.x) + r);
  a.StartY = a.EndY = c.y;
  return a;
}

ArcRec ArcBetween(GeomPoint c, float r, long double from, long double to) {
  ArcRec a{};
  a.CentreX = c.x;
  a.CentreY = c.y;
  a.Radius = r;
  // Only the points on the circle are kept, so angles below 0 or above 1 do no harm: 1.1 and 0.1
  // turns fall on the same point.
  const GeomPoint s = OnCircle(c, r, from), e = OnCircle(c, r, to);
  a.StartX = s.x;
  a.StartY = s.y;
  a.EndX = e.x;
  a.EndY = e.y;
  return a;
}

// Whether the node's own column (or the column above a footing) cuts the
// member; leaves that outline in NodeOutlineX/Y and NodeShape.
bool NodeCuts(TFszModel& m, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity || node >= m.ColumnCount) return false;
  // Set for the node outline; while it is 1, DrawFszLabelText writes nothing. FszMemberOutline
  // clears it at its end.
  m.UpperColumnPass = 1;
  FszNodeOutline(m, node);
  const TFszColumnRec& c = m.Column[node];
  // The outline has been computed by now, so these tests judge its result: a nameless node, or a
  // shape that is not a column, leaves the cut to the members meeting there.
  if (c.Name.empty() || NodeShape.Name.empty() || !NodeShape.IsColumn) return false;
  const TColumnSizeResult& s = NodeShape.Size;
  if (std::fabs(s.ColSizeX) < 0.001f && std::fabs(s.ColSizeY) < 0.001f) return false;
  // For walls a column whose BottomLevel is 0 or less does not cut. The unset value 9999.0 still
  // cuts, the pedestal mark -5555.0 does not.
  if (m.CurPart == kPartWalls && c.BottomLevel <= 0.0f) return false;
  if (m.StripFootingPass == 1 && c.Name == kDummyNodeName) return false;
  return true;
}

// The arc edge of a column of the arc-sided shape, from its outline points.
ArcRec ColumnArcEdge() {
  ArcRec a{};
  // For this shape the outline arrays hold more than corners: slot 4 is the arc's centre and X of
  // slot 7 its radius. The arc leads from corner 3 back to corner 0, closing the three straight
  // edges 0 to 2.
  a.CentreX = NodeOutlineX[4];
  a.CentreY = NodeOutlineY[4];
  a.Radius = NodeOutlineX[7];
  a.StartX = NodeOutlineX[3];
  a.StartY = NodeOutlineY[3];
  a.EndX = NodeOutlineX[0];
  a.EndY = NodeOutlineY[0];
  return a;
}

// The edges of a column with an arc, the circle or the arc-sided shape, as
// a straight side line meets them (the other shapes: NearestEdgeHit).
void HitsOnArcColumn(const SegmentRec& side, const TOutlineEdges& outline, Hits& hits) {
  if (NodeShape.ColShape == kColumnCircle) {
    HitsOnArc(side, FullCircle(GeomPoint{NodeOutlineX[0], NodeOutlineY[0]}, NodeOutlineX[1]), 0, hits);
    return;
  }
  HitsOnEdges(side, outline, 3, hits);
  HitsOnArc(side, ColumnArcEdge(), 3, hits);
}

void ArcSideHitsOnColumn(const ArcRec& side, const TOutlineEdges& outline, Hits& hits) {
  switch (NodeShape.ColShape) {
    case kColumnCircle:
      HitsArcOnArc(side, FullCircle(GeomPoint{NodeOutlineX[0], NodeOutlineY[0]}, NodeOutlineX[1]), 0, hits);
      break;
    case kColumnArcSide: {
      HitsArcOnEdges(side, outline, 3, hits);
      HitsArcOnArc(side, ColumnArcEdge(), 3, hits);
      break;
    }
    default:
      HitsArcOnEdges(side, outline, 12, hits);
      break;
  }
}

// The first hit of the smallest key (a later one replaces it only when
// strictly nearer), and of the largest.
const Hit* Nearest(const Hits& hits, bool squares) {
  const Hit* best = nullptr;
  for (const Hit& h : hits) {
    if (!best || KeyBefore(h.key, best->key, squares)) best = &h;
  }
  return best;
}

// Like Nearest, gives null without hits and otherwise a pointer into `hits`, which CutByJunctions
// copies because its Hits object ends with the loop pass.
const Hit* Farthest(const Hits& hits, bool squares) {
  const Hit* best = nullptr;
  for (const Hit& h : hits) {
    if (!best || KeyBefore(best->key, h.key, squares)) best = &h;
  }
  return best;
}

// One end of a run: the node, and for each side the line to cut and its reference.
struct SideCut {
  SegmentRec line;       // straight runs
  ArcRec arc;            // arc runs
  GeomPoint reference;   // straight runs
  long double midTurns;  // arc runs: the side's angular midpoint around the centre
  // Preset to the uncut corner, which remains when nothing is hit.
  GeomPoint result;
  std::int32_t edge = -1;
};

long double Key(const Hit& h, const SideCut& s, bool arcRun, GeomPoint centre) {
  if (!arcRun) {
    // Measured from the side's middle, the face of the support towards the span wins: for a run
    // from x = 0 to 6 and a column 0.6 wide at x = 0, the hits at -0.3 and 0.3 give 3.3 squared
    // and 2.7 squared, so 0.3 is taken.
    return NearnessKey(h.p, s.reference);  // the distance squared, rounded as before its root
  }
  long double d = std::fabs(static_cast<long double>(PointTurns(centre, h.p)) - s.midTurns);
  // The shorter way round counts: a hit at 0.95 with the middle at 0.05 differs by 0.9, which
  // becomes 0.1. This needs both angles within one turn, hence the midTurns reduced by ArcOutline.
  if (d > 0.5L) d = 1.0L - d;
  return d;
}

void SetKeys(Hits& hits, const SideCut& s, bool arcRun, GeomPoint centre) {
  for (Hit& h : hits) h.key = Key(h, s, arcRun, centre);
}

// Cuts both sides by the column standing on the node (its outline in
// NodeOutlineX/Y and NodeShape, the outline's edges).
void CutByColumn(SideCut (&sides)[2], bool arcRun, GeomPoint centre, const TOutlineEdges& outline) {
  const std::int32_t shape = NodeShape.ColShape;
  const bool edgesOnly = shape != kColumnCircle && shape != kColumnArcSide;
  for (SideCut& s : sides) {
    // A straight side against edges only: the nearest meeting, without
    // intersecting the edges that cannot hold it.
    if (!arcRun && edgesOnly) {
      TEdgeHit h;
      if (NearestEdgeHit(s.line, s.reference, outline, 12, h)) {
        s.result = h.p;
        s.edge = h.edge;
      }
      continue;
    }
    Hits hits;
    if (arcRun) {
      ArcSideHitsOnColumn(s.arc, outline, hits);
    } else {
      HitsOnArcColumn(s.line, outline, hits);
    }
    SetKeys(hits, s, arcRun, centre);
    if (const Hit* h = Nearest(hits, !arcRun)) {
      s.result = h->p;
      s.edge = h->edge;
    }
  }
  // A member wider than the column: the side that missed is cut on the
  // edge the other side hit, lengthened at both ends.
  if (!arcRun && (shape == kColumnRectangle || shape == kColumnTrapezoid) && ((sides[0].edge < 0) != (sides[1].edge < 0))) {
    const SideCut& hitSide = sides[0].edge >= 0 ? sides[0] : sides[1];
    SideCut& other = sides[0].edge >= 0 ? sides[1] : sides[0];
    const std::int32_t i = hitSide.edge, j = (hitSide.edge + 1) % 12;
    // SegmentExtend delivers through ExtSegPoints, so those are read before another call can
    // replace them. Edge i runs from outline point i to i + 1, and edge 11 closes to point 0.
    SegmentExtend(NodeOutlineX[i], NodeOutlineY[i], NodeOutlineX[j], NodeOutlineY[j], kEdgeExtension);
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (SegmentIntersect(other.line, SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]}, p)) {
      other.result = p;
      other.edge = hitSide.edge;
    }
  }
}

// Cuts both sides by the members listed as meeting at the node. Each
// member's outline is put into NodeOutlineX/Y (or MemberRun.JunctionArcs) once
// and both sides are tested against it. A side takes the nearest of all hits,
// or, when the last member is one this member extends through, the farthest
// hit of the first member it hits.
void CutByJunctions(TFszModel& m, SideCut (&sides)[2], bool arcRun, GeomPoint centre) {
  struct Choice {
    std::optional<Hit> nearest;        // over all members so far
    std::optional<Hit> firstFarthest;  // of the first member hit
  } choices[2];
  bool lastExtends = false;
  for (const TJunctionEntry& e : MemberRun.Junctions) {
    if (e.Code == kJunctionDropped || e.Code == kJunctionOutranked) continue;
    const std::int32_t kind = JunctionMemberOutline(m, e);
    // Overwritten by each member not skipped above, so the last one decides; an ignored member
    // returns 0 and thereby switches it off. Kinds are 1 straight and 2 arc, plus 10000 when the
    // member in hand extends through, so 10002 is an arc of that sort.
    lastExtends = kind >= 10000;
    const bool straight = kind % 10000 == 1;
    if (!straight && kind % 10000 != 2) continue;
    const TOutlineEdges& outline = EdgesOf(NodeOutlineX, NodeOutlineY);  // read for a straight member only
    for (int k = 0; k < 2; ++k) {
      Hits hits;
      if (straight && arcRun) {
        HitsArcOnEdges(sides[k].arc, outline, 12, hits);
      } else if (straight) {
        HitsOnEdges(sides[k].line, outline, 12, hits);
      } else {
        for (std::int32_t a = 0; a < 2; ++a) {
          if (arcRun) {
            HitsArcOnArc(sides[k].arc, MemberRun.JunctionArcs[a], a, hits);
          } else {
            HitsOnArc(sides[k].line, MemberRun.JunctionArcs[a], a, hits);
          }
        }
      }
      SetKeys(hits, sides[k], arcRun, centre);
      Choice& c = choices[k];
      if (const Hit* h = Nearest(hits, !arcRun); h && (!c.nearest || KeyBefore(h->key, c.nearest->key, !arcRun))) {
        c.nearest = *h;
      }
      // Filled once and then left alone: later members cannot change it, even with a farther hit.
      if (!c.firstFarthest && hits.count > 0) c.firstFarthest = *Farthest(hits, !arcRun);
    }
  }
  for (int k = 0; k < 2; ++k) {
    const Choice& c = choices[k];
    if (lastExtends) {
      if (c.firstFarthest) sides[k].result = c.firstFarthest->p;
    } else if (c.nearest) {
      sides[k].result = c.nearest->p;
    }
  }
}

// Cuts both sides at one end node: by the node's column, or by the members
// that meet there.
void CutEnd(TFszModel& m, std::int32_t row, std::string_view name, std::int32_t node, SideCut (&sides)[2],
            bool arcRun, GeomPoint centre) {
  // A column takes precedence, and the meeting members are then not looked up at all, so
  // MemberRun.Junctions may still describe another node.
  if (NodeCuts(m, node)) {
    // NodeCuts left the column's outline: its edges, kept with it.
    CutByColumn(sides, arcRun, centre, NodeOutlineEdges());
    return;
  }
  FindJunctionMembers(m, row, name, node);
  CutByJunctions(m, sides, arcRun, centre);
}

void SetOutline(std::int32_t i, GeomPoint p) {
  MemberOutlineX[i] = p.x;
  MemberOutlineY[i] = p.y;
}

void SetFrame(std::int32_t i, GeomPoint p) {
  MemberFrameX[i] = p.x;
  MemberFrameY[i] = p.y;
}

// Outlines segments a to b as one straight run from the start node of a to the end node of b;
// nodes in between do not count. It sets the frame first, then cuts the start and the end, whose
// results go to outline points 0 and 7, and 3 and 4.
void StraightOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b, float w, std::string_view name) {
  const std::int32_t n1 = DecodeNode(m.GBW[r][a].StColumn);
  const std::int32_t n2 = DecodeNode(m.GBW[r][b].EdColumn);
  const GeomPoint p1 = Moved(m, n1), p2 = Moved(m, n2);
  const GeomPoint mid{F((static_cast<long double>(p1.x) + p2.x) / 2), F((static_cast<long double>(p1.y) + p2.y) / 2)};
  // The angle seen from the middle points back to the start; half a turn less gives the run's
  // direction. With the start to the left it is 0.5 - 0.5 = 0; to the right, 0 - 0.5 is negative
  // and becomes 0.5.
  long double theta = static_cast<long double>(PointTurns(mid, p1)) - 0.5L;
  if (theta < 0) theta += 1.0L;
  const bool wallPrint = m.CurPart == kPartWalls && PlanPrinting;
  const TStraightFrame frame = StraightFrame(p1, p2, mid, theta, MemberRun.Offset, w, wallPrint ? 0.5f : 0.0f);
  const GeomPoint f0 = frame.side[0], f3 = frame.side[1], f4 = frame.side[2], f7 = frame.side[3];
  const GeomPoint e0 = frame.extended[0], e3 = frame.extended[1], e4 = frame.extended[2], e7 = frame.extended[3];
  SetFrame(0, f0);
  SetFrame(3, f3);
  SetFrame(4, f4);
  SetFrame(7, f7);
  SetFrame(8, frame.label);
  // A straight side has no points of its own between its corners, so 1, 2, 5 and 6 repeat 0, 3, 4
  // and 7.
  SetFrame(1, f0);
  SetFrame(2, f3);
  SetFrame(5, f4);
  SetFrame(6, f7);

  SideCut start[2], end[2];
  // Each of the four cutting lines starts beyond its own end, at the extended corner, and runs to
  // the opposite corner, so a support face standing past the node can still be met.
  start[0].line = SegmentRec{e0.x, e0.y, f3.x, f3.y};
  start[0].reference = frame.middle[0];
  start[0].result = f0;
  start[1].line = SegmentRec{e7.x, e7.y, f4.x, f4.y};
  start[1].reference = frame.middle[1];
  start[1].result = f7;
  end[0].line = SegmentRec{e3.x, e3.y, f0.x, f0.y};
  end[0].reference = start[0].reference;
  end[0].result = f3;
  end[1].line = SegmentRec{e4.x, e4.y, f7.x, f7.y};
  end[1].reference = start[1].reference;
  end[1].result = f4;
  CutEnd(m, r, name, n1, start, false, GeomPoint{0, 0});
  CutEnd(m, r, name, n2, end, false, GeomPoint{0, 0});
  SetOutline(0, start[0].result);
  SetOutline(7, start[1].result);
  SetOutline(3, end[0].result);
  SetOutline(4, end[1].result);
}

// Counterpart of StraightOutline for arc runs. It works in angles about the centre taken from the
// first segment; the frame reaches beyond the end nodes by delta, while the uncut outline corners
// lie at the node angles themselves.
void ArcOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b, float w, std::string_view name) {
  const TFszGBWRec& g = m.GBW[r][a];
  const std::int32_t n1 = DecodeNode(g.ArcStNode);
  const std::int32_t n2 = DecodeNode(m.GBW[r][b].ArcEdNode);
  const GeomPoint c{g.ArcCentreX, g.ArcCentreY};
  const float radius = g.ArcRadius;
  const float o = MemberRun.Offset;
  MemberRun.ArcCentreX = c.x;
  MemberRun.ArcCentreY = c.y;
  MemberRun.ArcRadius = radius;
  const GeomPoint p1 = Moved(m, n1), p2 = Moved(m, n2);
  const float ref = F(static_cast<long double>(c.x) + radius);
  const long double s = ArcAngleRatio(ref, c.y, c.x, c.y, p1.x, p1.y, radius);
  long double e = ArcAngleRatio(ref, c.y, c.x, c.y, p2.x, p2.y, radius);
  // Keeps the end angle after the start: 0.9 and 0.1 become 0.9 and 1.1, with the middle at 1.0
  // instead of at 0.5 on the opposite side.
  if (e <= s) e += 1.0L;
  const long double inner = static_cast<long double>(radius) + o - w / 2.0L;
  const long double outer = static_cast<long double>(radius) + o + w / 2.0L;
  // The extension is a length along the arc, turned into a share of a turn; a radius near 0 would
  // make the division blow up, so it gets no extension.
  const long double delta = std::fabs(radius) <= 0.0001f ? 0.0L : InpCond.ArcLength / (kTwoPi * radius);
  SetFrame(0, OnCircle(c, inner, s - delta));
  SetFrame(7, OnCircle(c, outer, s - delta));
  SetFrame(3, OnCircle(c, inner, e + delta));
  SetFrame(4, OnCircle(c, outer, e + delta));
  GetArcMidPoint(m, r, a, b);
  SetFrame(8, GeomPoint{MemberRun.ArcMidX, MemberRun.ArcMidY});
  const long double midTurns = (s + e) / 2;
  SideCut start[2], end[2];
  const long double radii[2] = {inner, outer};
  for (int k = 0; k < 2; ++k) {
    // An end is cut on its own half of the arc, so supports around the other node do not come into
    // the choice.
    start[k].arc = ArcBetween(c, F(radii[k]), s - delta, midTurns);
    start[k].midTurns = midTurns - std::floor(midTurns);
    start[k].result = OnCircle(c, radii[k], s);
    end[k].arc = ArcBetween(c, F(radii[k]), midTurns, e + delta);
    end[k].midTurns = start[k].midTurns;
    end[k].result = OnCircle(c, radii[k], e);
  }
  CutEnd(m, r, name, n1, start, true, c);
  CutEnd(m, r, name, n2, end, true, c);
  SetOutline(0, start[0].result);
  SetOutline(7, start[1].result);
  SetOutline(3, end[0].result);
  SetOutline(4, end[1].result);
}

}  // namespace

// The line from the centre through the chord's middle meets the circle at two opposite points; the
// one at the smaller angle from the start node is the arc's middle. For an arc of 0.75 turn they
// lie at 0.875 and 0.375 from the start, so 0.375 is taken.
void GetArcMidPoint(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b) {
  const TFszGBWRec& g = m.GBW[r][a];
  const GeomPoint p1 = Moved(m, DecodeNode(g.ArcStNode)), p2 = Moved(m, DecodeNode(m.GBW[r][b].ArcEdNode));
  const GeomPoint c{g.ArcCentreX, g.ArcCentreY};
  const long double radius = g.ArcRadius;
  const GeomPoint chordMid{F((static_cast<long double>(p1.x) + p2.x) / 2), F((static_cast<long double>(p1.y) + p2.y) / 2)};
  long double nx = static_cast<long double>(chordMid.x) - c.x, ny = static_cast<long double>(chordMid.y) - c.y;
  long double len = std::sqrt(nx * nx + ny * ny);
  if (len == 0) {  // a half circle: the bisector is perpendicular to the chord
    nx = -(static_cast<long double>(p2.y) - p1.y);
    ny = static_cast<long double>(p2.x) - p1.x;
    len = std::sqrt(nx * nx + ny * ny);
  }
  // Both ends lie on the centre: no direction exists, and the former ArcMid values stay.
  if (len == 0) return;
  const GeomPoint q1{F(c.x + radius * nx / len), F(c.y + radius * ny / len)};
  const GeomPoint q2{F(c.x - radius * nx / len), F(c.y - radius * ny / len)};
  const float w1 = ArcAngleRatio(p1.x, p1.y, c.x, c.y, q1.x, q1.y, F(radius));
  const float w2 = ArcAngleRatio(p1.x, p1.y, c.x, c.y, q2.x, q2.y, F(radius));
  const GeomPoint q = w1 <= w2 ? q1 : q2;
  MemberRun.ArcMidX = q.x;
  MemberRun.ArcMidY = q.y;
  MemberRun.ArcMidDistance = F(LongDoubleDistance(q, chordMid));
}

// Lists the members of other rows that touch node k, ranks them against the run in hand and, for
// girders, reduces several supports to one. The entries' codes then steer CutByJunctions and
// JunctionMemberOutline, so the list must be built for the current part and pass before those run.
void FindJunctionMembers(TFszModel& m, std::int32_t r0, std::string_view own, std::int32_t k) {
  std::vector<TJunctionEntry>& list = MemberRun.Junctions;
  list.clear();
  const bool walls = m.CurPart == kPartWalls;
  const float ownDepth = walls ? 0.0f : GetFszGirderDepth(m, own);
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    if (r == r0) continue;
    for (std::int32_t s = 0; s < Segs(m, r); ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      if (g.Kind == -1) continue;
      std::int32_t st = 0, ed = 0;
      EndRefs(m, g, st, ed);
      // -1: the segment does not touch node k; 1: it refers to it plainly; 0: it runs through.
      std::int32_t plain = -1;
      for (std::int32_t v : {st, ed}) {
        // A run-through reference is the node less 10000, so node 12 is stored as -9988; -1 is
        // left undecoded and matches no valid node.
        const std::int32_t node = v < -1 ? v + kRunThroughShift : v;
        if (node == k) {
          plain = v >= 0 ? 1 : 0;
          break;
        }
      }
      if (plain < 0) continue;
      const std::int32_t run = FindGBWRun(m, m.CurPart, r, s);
      TJunctionEntry e;
      e.Row = e.OrderRow = r;
      // The run comes packed as first * 1000 + last: 2005 is segments 2 to 5.
      e.First = run / 1000;
      e.Last = run % 1000;
      e.Kind = m.GBW[r][e.First].Kind;
      e.Name = RunName(m, r, e.First);
      if (!walls) {
        // In the strip footing pass a girder without one is treated as nameless and so falls out
        // of the list below.
        if (m.StripFootingPass == 1 && !HasStripFooting(m, e.Name)) e.Name.clear();
        e.Depth = GetFszGirderDepth(m, e.Name);
      }
      const std::int32_t code =
          JunctionTieCode(walls, IsGirderName(own), IsGirderName(e.Name), ownDepth, e.Depth, plain != 0, r < r0);
      // Undecided: count the named segments of the own row that refer plainly to this node;
      // run-through references do not match here. With two or more, the row has segments meeting
      // at the node and the other member is ignored; with fewer, the run extends through it.
      if (code == 9999) {
        std::int32_t named = 0;
        for (std::int32_t s0 = 0; s0 < Segs(m, r0); ++s0) {
          const TFszGBWRec& o = m.GBW[r0][s0];
          if (o.Kind == -1) continue;
          const std::string oname = RunName(m, r0, s0);
          if (oname.empty()) continue;
          if (!walls && m.StripFootingPass == 1 && !HasStripFooting(m, oname)) continue;
          std::int32_t ost = 0, oed = 0;
          EndRefs(m, o, ost, oed);
          if (ost == k || oed == k) ++named;
        }
        e.Code = named >= 2 ? kJunctionIgnored : kJunctionExtends;
      } else {
        e.Code = kJunctionCuts;
      }
      if (e.Name.empty()) continue;
      // A run passing through can touch the node with two segments and be listed twice; for
      // girders the choice below then keeps the first of the two.
      list.push_back(e);
    }
  }
  std::vector<std::size_t> cutting;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Code == kJunctionCuts) cutting.push_back(i);
  }
  if (cutting.empty()) return;
  for (TJunctionEntry& e : list) {
    if (e.Code > kJunctionCuts) e.Code = kJunctionOutranked;
  }
  // Walls keep all their cutting entries; CutByJunctions takes the nearest hit among them.
  if (walls || cutting.size() < 2) return;
  // Several girders cut: keep one, deeper than the first, else of a lower row.
  std::vector<TJunctionCandidate> supports;
  for (std::size_t i : cutting) supports.push_back({list[i].Depth, list[i].OrderRow});
  const std::size_t taken = cutting[JunctionSupportChoice(supports)];
  for (std::size_t i : cutting) {
    if (i == taken) {
      list[i].Mark = kJunctionRetained;
    } else {
      list[i].Code = kJunctionDropped;
    }
  }
}

// Puts the outline of a listed member into NodeOutlineX/Y, or for an arc its two sides into
// MemberRun.JunctionArcs, and returns the kind that CutByJunctions decodes. 0 means that nothing
// was written: an ignored entry, indexes out of range or a straight run of no length.
std::int32_t JunctionMemberOutline(TFszModel& m, const TJunctionEntry& e) {
  if (e.Code == kJunctionIgnored) return 0;
  if (e.Row < 0 || e.Row >= kFszLineCapacity || e.First < 0 || e.Last >= kFszSegmentCapacity) return 0;
  const bool walls = m.CurPart == kPartWalls;
  const float w = walls ? GetFszWallThick(m, e.Name) : GetFszGirderSize(m, e.Name).WidthB;
  const float o = GetGBWOffset(m, e.Row, e.First, w, 0.0f);
  const std::int32_t extra = e.Code == kJunctionExtends ? 10000 : 0;
  const TFszGBWRec& g = m.GBW[e.Row][e.First];
  if (g.Kind == 2) {
    const GeomPoint c{g.ArcCentreX, g.ArcCentreY};
    const GeomPoint p1 = Moved(m, DecodeNode(g.ArcStNode));
    const GeomPoint p2 = Moved(m, DecodeNode(m.GBW[e.Row][e.Last].ArcEdNode));
    const float ref = F(static_cast<long double>(c.x) + g.ArcRadius);
    const long double s = ArcAngleRatio(ref, c.y, c.x, c.y, p1.x, p1.y, g.ArcRadius);
    long double en = ArcAngleRatio(ref, c.y, c.x, c.y, p2.x, p2.y, g.ArcRadius);
    if (en <= s) en += 1.0L;
    MemberRun.JunctionArcs[0] = ArcBetween(c, F(static_cast<long double>(g.ArcRadius) + o - w / 2.0L), s, en);
    MemberRun.JunctionArcs[1] = ArcBetween(c, F(static_cast<long double>(g.ArcRadius) + o + w / 2.0L), s, en);
    return 2 + extra;
  }
  const GeomPoint p1 = Moved(m, DecodeNode(g.StColumn));
  const GeomPoint p2 = Moved(m, DecodeNode(m.GBW[e.Row][e.Last].EdColumn));
  const long double len = LongDoubleDistance(p1, p2);
  if (len == 0) return 0;
  const long double ux = (static_cast<long double>(p2.x) - p1.x) / len, uy = (static_cast<long double>(p2.y) - p1.y) / len;
  // The outline is lengthened past both its nodes, so that the outer side of the member in hand
  // can still meet it at a corner: by 0.1 plus its width when it cuts, 0.5 for a width of 0.4, and
  // by 10.1 when the member in hand extends through.
  const long double ext = 0.1L + ((e.Mark == kJunctionRetained || e.Code == kJunctionCuts) ? w
                                  : e.Code == kJunctionExtends                              ? 10.0L
                                                                                            : 0.0L);
  const long double ax = p1.x - ux * ext, ay = p1.y - uy * ext;
  const long double bx = p2.x + ux * ext, by = p2.y + uy * ext;
  const long double right = static_cast<long double>(o) - w / 2.0L, left = static_cast<long double>(o) + w / 2.0L;
  // Left normal of the run: (-uy, ux).
  const long double cx[4] = {ax - uy * right, bx - uy * right, bx - uy * left, ax - uy * left};
  const long double cy[4] = {ay + ux * right, by + ux * right, by + ux * left, ay + ux * left};
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    for (int t = 0; t < 3; ++t) {
      // Each side is divided into thirds to fill the twelve-edge layout that the intersection
      // helpers expect; the corners land on 0, 3, 6 and 9.
      NodeOutlineX[side * 3 + t] = F(cx[side] + (cx[next] - cx[side]) * t / 3.0L);
      NodeOutlineY[side * 3 + t] = F(cy[side] + (cy[next] - cy[side]) * t / 3.0L);
    }
  }
  return 1 + extra;
}

void FszMemberOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b) {
  // If the result is given back from an earlier call, nothing below runs, so whatever this routine
  // sets in shared state has to be part of what TOutlineCall keeps.
  const TOutlineCall kept(m, r, a, b);
  if (kept.GivenBack()) return;
  if (r < 0 || r >= kFszLineCapacity || a < 0 || b < a || b >= kFszSegmentCapacity) return;
  const TFszGBWRec& g = m.GBW[r][a];
  const bool walls = m.CurPart == kPartWalls;
  // The name's bytes copied, not a string built: a paint outlines every run.
  const TMemberName own = walls ? g.WName : g.Name;
  const std::string_view name = own.view();
  if (walls) {
    if (!name.empty()) MemberRun.WidthB = GetFszWallThick(m, name);
  } else if (!name.empty()) {
    const TGirderSizeResult s = RunGirderSize(m, own);
    MemberRun.WidthA = s.WidthA;
    MemberRun.WidthB = s.WidthB;
    MemberRun.WidthC = s.WidthC;
    if (s.Found) MemberRun.GirderLevel = s.LookupLevel;
  }
  const float w = MemberRun.WidthB;
  const std::string_view code = g.EndCodeSt.view();
  // A missing end code counts as the outer end, "A"; codes other than A take WidthC.
  MemberRun.RunStartWidth = (code.empty() || code[0] == 'A' || code[0] == 'a') ? MemberRun.WidthA : MemberRun.WidthC;
  MemberRun.Offset = GetGBWOffset(m, r, a, w, MemberRun.Offset);
  if (walls) {
    MemberRun.Level1 = g.WallHeightSt;
    MemberRun.Level2 = m.GBW[r][b].WallHeightEd;
  } else {
    // Levels above 9000 catch the unset mark 9999.0 and give way to the girder's own level; the
    // wall heights above are passed on unresolved.
    MemberRun.Level1 = g.TopLevelSt > 9000.0f ? MemberRun.GirderLevel : g.TopLevelSt;
    MemberRun.Level2 = m.GBW[r][b].TopLevelEd > 9000.0f ? MemberRun.GirderLevel : m.GBW[r][b].TopLevelEd;
  }
  MemberRun.ArcCentreX = MemberRun.ArcCentreY = 9999.0f;
  if (g.Kind == 0) {
    StraightOutline(m, r, a, b, w, name);
  } else if (g.Kind == 2) {
    ArcOutline(m, r, a, b, w, name);
  }
  // Must follow the cuts, since it copies the final corners 0, 3, 4 and 7 to their neighbours.
  SetOutline(1, GeomPoint{MemberOutlineX[0], MemberOutlineY[0]});
  SetOutline(2, GeomPoint{MemberOutlineX[3], MemberOutlineY[3]});
  SetOutline(5, GeomPoint{MemberOutlineX[4], MemberOutlineY[4]});
  SetOutline(6, GeomPoint{MemberOutlineX[7], MemberOutlineY[7]});
  NameLabelX = MemberFrameX[8];
  NameLabelY = MemberFrameY[8];
  // Without this reset, DrawFszLabelText could suppress the name label that is drawn after the
  // outline.
  m.UpperColumnPass = 0;
  m.UpperColumnMode = 0;
}

// Uses the outline points and MemberRun as the last FszMemberOutline left them, so g must be the
// first segment of that same run; another segment would combine its arc radius with a foreign
// offset and width.
void DrawMemberOutline(gfx::TCanvas& c, const TFszModel& m, const TFszGBWRec& g) {
  // The eight outline points in pixels, each mapped once.
  const TPlanTransform view = ViewTransformOf(m);
  std::int32_t ax[8], ay[8];
  view.ToPixels(MemberOutlineX, MemberOutlineY, 8, ax, ay);
  gfx::TPoint at[8];
  for (std::int32_t i = 0; i < 8; ++i) at[i] = gfx::TPoint{ax[i], ay[i]};
  auto px = [&](std::int32_t i) { return at[i]; };
  // One buffer for every outline drawn: a full paint draws tens of thousands.
  thread_local std::vector<gfx::TPoint> p;
  auto poly = [&](std::initializer_list<std::int32_t> pts) {
    p.resize(pts.size());
    std::size_t k = 0;
    for (std::int32_t i : pts) p[k++] = at[i];
    c.Polyline(p);
  };
  if (g.Kind != 2) {
    poly({0, 1, 2, 3, 4, 5, 6, 7, 0});
    return;
  }
  const float inner = F(static_cast<long double>(g.ArcRadius) + MemberRun.Offset - MemberRun.WidthB / 2.0L);
  const float outer = F(static_cast<long double>(g.ArcRadius) + MemberRun.Offset + MemberRun.WidthB / 2.0L);
  const int cx = PlanToScreenX(m, g.ArcCentreX), cy = PlanToScreenY(m, g.ArcCentreY);
  auto arcTo = [&](float radius, std::int32_t from, std::int32_t to) {
    const int rp = PlanToPixels(m, radius);
    const gfx::TPoint f = px(from), e = px(to);
    c.Arc(cx - rp, cy - rp, cx + rp, cy + rp, f.X, f.Y, e.X, e.Y);
  };
  poly({0, 1});
  arcTo(inner, 1, 2);
  poly({2, 3, 4});
  poly({4, 5});
  // The outer side is listed from the run's end back to its start, but the arc is given from 6 to
  // 5, so both arcs turn the same way about the centre.
  arcTo(outer, 6, 5);
  poly({6, 7, 0});
}

// Checks that the run is to be shown, picks its colour, computes the outline and then either
// registers it for export or draws it with its name. Unnamed runs, and in the strip footing pass
// girders without one, are left out.
void DrawGBWMember(TFszModel& m, TPlanDrawTarget& t, std::int32_t r, std::int32_t a, std::int32_t b) {
  if (r < 0 || r >= kFszLineCapacity || a < 0 || b < a || b >= kFszSegmentCapacity) return;
  const TFszGBWRec& g = m.GBW[r][a];
  if (g.Kind == -1) return;
  const bool walls = m.CurPart == kPartWalls;
  const TMemberName own = walls ? g.WName : g.Name;
  const std::string_view name = own.view();
  if (name.empty()) return;
  if (!walls && m.StripFootingPass == 1 && GetFszGirderSize(m, name).NoStripFooting != 0) return;

  gfx::TColor colour;
  if (walls) {
    colour = (g.WallHeightSt < 9999.0f || g.WallHeightEd < 9999.0f) ? gfx::clGreen : gfx::clBlue;
    // The marked states come last so that yellow overrides the colour chosen by height; girders
    // below follow the same order.
    if (g.WStatus == 7 || g.WStatus == -99 || g.WStatus == -2 || g.WStatus == -100) colour = gfx::clYellow;
  } else {
    if (m.StripFootingPass == 1) {
      colour = gfx::clNavy;
    } else if ((g.TopLevelSt < 9999.0f || g.TopLevelEd < 9999.0f) && m.SubMode == kBeamTopTool &&
               t.PartItemIndex == kPartItemGirders) {
      colour = gfx::clFuchsia;
    } else {
      colour = gfx::clBlack;
    }
    if (g.Status == 7 || g.Status == -99 || g.Status == -2) colour = gfx::clYellow;
  }

  // Has to come before the export and the drawing, which read MemberRun and the outline points.
  FszMemberOutline(m, r, a, b);
  const bool exporting = walls ? t.ExportWalls != 0 : t.ExportGirders != 0;
  const bool arc = g.Kind == 2;
  if (exporting) {
    if (!t.RegisterItem) return;
    const float inner = F(static_cast<long double>(g.ArcRadius) + MemberRun.Offset - MemberRun.WidthB / 2.0L);
    const float outer = F(static_cast<long double>(g.ArcRadius) + MemberRun.Offset + MemberRun.WidthB / 2.0L);
    TPlanExportItem item;
    item.ShapeCode = g.Kind;
    item.Part = m.CurPart;
    item.Index = r;
    item.FirstSeg = a;
    item.LastSeg = b;
    item.Level1 = MemberRun.Level1;
    item.Level2 = MemberRun.Level2;
    item.Name = name;
    if (arc) {
      item.ArcData[0] = inner;
      // The two radii differ in sign: 4.9 inside and 5.3 outside are passed as 4.9 and -5.3.
      item.ArcData[1] = -outer;
      item.ArcData[2] = g.ArcCentreX;
      item.ArcData[3] = g.ArcCentreY;
    }
    for (std::int32_t i = 0; i < 8; ++i) item.Points.push_back(GeomPoint{MemberOutlineX[i], MemberOutlineY[i]});
    t.RegisterItem(item);
    return;
  }
  if (!t.Canvas) return;
  gfx::TCanvas& c = *t.Canvas;
  c.Pen.Color = colour;
  c.Pen.Mode = gfx::pmCopy;
  DrawMemberOutline(c, m, g);
  if ((m.CurPart == kPartGirders || m.CurPart == kPartWalls) && t.NameLabels) {
    const float turns = LineAngleTurns(MemberOutlineX[3], MemberOutlineY[3], MemberOutlineX[0], MemberOutlineY[0]);
    DrawFszMemberName(m, t, r, a, b, turns);
  }
  c.Pen.Color = gfx::clBlack;
}

// Finds the run that holds the given segment and hands it to the print callbacks or the canvas, or
// to neither when PlanNoDraw is set outside printing. The packed run is returned in each case, so
// a caller learns its extent.
std::int32_t FindDrawGBWRun(TFszModel& m, TPlanDrawTarget& t, std::int32_t row, std::int32_t seg) {
  const std::int32_t run = FindGBWRun(m, m.CurPart, row, seg);
  const std::int32_t first = run / 1000, last = run % 1000;
  if (PlanPrinting) {
    if (t.PrintGBWMember) t.PrintGBWMember(row, first, last);
    if (m.CurPart == kPartWalls && m.SubMode == kWallOpeningsTool && t.PrintWallOpenings) {
      t.PrintWallOpenings(row, first, last);
    }
  } else if (!PlanNoDraw) {
    DrawGBWMember(m, t, row, first, last);
  }
  return run;
}

}  // namespace vorn
