/*
 * Finds where the two long faces of a girder or wall run stop against the supports at its ends.
 * LineMemberPlacement lays out the run's outline and a longer probe outline, then calls FloorPass
 * for the member's floor and, below the top, for the floor above. FloorPass goes through
 * FaceSupports to SearchEnd, which cuts a probe with the support outlines, gathers the hits in a
 * table and picks one as the clear point. Data passes through the shared LineWork() record, so the
 * outlines and mode fields must be set before a search, and a support outline lasts only until the
 * next is built.
 */
#include "calc/members/girder/geometry/line_member_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/members/girder/geometry/adjacent_members.h"
#include "calc/members/girder/geometry/node_support_outline.h"
#include "calc/members/girder/geometry/plan_points.h"
#include "calc/members/member_work.h"
#include "grid/plane_geometry.h"
#include "plan/model/junction_rules.h"
#include "plan/model/node_shapes.h"

namespace vorn {

namespace {

using ld = long double;
// Sums are carried in long double and narrowed once, when the result is stored.
float F(ld v) { return static_cast<float>(v); }

// Marks an empty cell; a point counts as empty only when both coordinates hold this value.
constexpr float kEmpty = 99999.0f;
// Equals the vertex count of a support outline, so a column index can double as an edge index in
// the twelve-edge searches.
constexpr int kColumns = 12;
constexpr int kMinRows = 20;

// The candidate table: one row per support outline, one cell per edge. Rows
// from Filled on hold no point (none was put there since the clear), so the
// searches over the table stop there, and a clear empties only the rows
// before it. One table serves every search of a thread: the searches do not
// nest, and a table made and filled afresh for each was a tenth of them.
struct TCandidates {
  std::vector<std::array<GeomPoint, kColumns>> Rows;
  std::size_t Filled = 0;
  // Rows are kept between searches and never shrink; after the call at least the requested number
  // of rows exists, with no points in them.
  void Clear(std::size_t rows) {
    for (std::size_t r = 0; r < Filled; ++r) Rows[r].fill(GeomPoint{kEmpty, kEmpty});
    Filled = 0;
    if (Rows.size() < std::max<std::size_t>(rows, kMinRows)) Grow(std::max<std::size_t>(rows, kMinRows));
  }
  // New rows must be filled with the marker: a zeroed cell would read as a hit at the plan origin.
  void Grow(std::size_t rows) {
    std::array<GeomPoint, kColumns> empty;
    empty.fill(GeomPoint{kEmpty, kEmpty});
    Rows.resize(rows, empty);
  }
  // Rows may be skipped: a put into row 5 of a cleared table sets Filled to 6 and leaves rows 0 to
  // 4 empty but searched.
  void Put(std::size_t row, int col, GeomPoint p) {
    Filled = std::max(Filled, row + 1);
    if (row >= Rows.size()) Grow(row + 1);
    Rows[row][col] = p;
  }
  static bool Used(GeomPoint p) { return p.x != kEmpty || p.y != kEmpty; }
};

// The probe of one end of one face: a segment (straight) or an arc.
struct TProbe {
  bool Arc = false;
  SegmentRec Seg{};
  ArcRec Circle{};
  // The point that hits are measured from, towards the middle of the face; the hit nearest to it
  // wins.
  GeomPoint Ref{};
  bool StartEnd = true;  // the start end: distances measured toward the face's middle
};

// Hits of the probe with a segment: up to two points.
int HitSegment(const TProbe& p, SegmentRec edge, GeomPoint hits[2]) {
  // Cheap rejection for straight probes, so the intersection is computed only for edges that can
  // meet the probe.
  if (!p.Arc && SegmentsApart(p.Seg, edge)) {
    // Far from the probe: no meeting in any mode, only the mode is consumed.
    GeomMode = 0;
    return 0;
  }
  // Set directly before the intersection, because the mode is a global that does not survive from
  // one call to the next.
  GeomMode = kGeomModeWithEnds;
  if (!p.Arc) {
    GeomPoint q;
    if (SegmentIntersect(p.Seg, edge, q)) {
      hits[0] = q;
      return 1;
    }
    return 0;
  }
  bool f1 = false, f2 = false;
  GeomPoint q1{}, q2{};
  SegmentArcIntersect(p.Circle, edge, f1, f2, q1, q2);
  // Hits are packed from index 0, so a lone second hit still lands in hits[0] and n - 1 is the
  // last valid index.
  int n = 0;
  if (f1) hits[n++] = q1;
  if (f2) hits[n++] = q2;
  return n;
}

// Hits of the probe with an arc.
int HitArc(const TProbe& p, const ArcRec& arc, GeomPoint hits[2]) {
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  GeomPoint q1{}, q2{};
  // SegmentArcIntersect takes the arc first, so for a straight probe the support's arc goes into
  // that place and the probe is the segment.
  if (p.Arc)
    ArcArcIntersect(p.Circle, arc, f1, f2, q1, q2);
  else
    SegmentArcIntersect(arc, p.Seg, f1, f2, q1, q2);
  int n = 0;
  if (f1) hits[n++] = q1;
  if (f2) hits[n++] = q2;
  return n;
}

// Distance of a candidate from the reference: plan distance, or swept angle
// along the face arc for arc runs.
long double Measure(const TProbe& p, GeomPoint q) {
  if (!p.Arc) return Distance(p.Ref, q);
  const ArcRec& c = p.Circle;
  const GeomPoint centre{c.CentreX, c.CentreY};
  const float aq = AngleAbout(centre, c.Radius, q);
  const float ar = AngleAbout(centre, c.Radius, p.Ref);
  // Angles are in turns. The difference is taken so that it grows from the reference towards the
  // searched end, and dropping its whole part handles the crossing of zero: at the start end a
  // reference at 0.10 and a hit at 0.95 give -0.85, which becomes 0.15.
  ld d = p.StartEnd ? static_cast<ld>(ar) - aq : static_cast<ld>(aq) - ar;
  d -= std::floor(d);
  return d;
}

SegmentRec Edge(const float* x, const float* y, int a, int b) { return SegmentRec{x[a], y[a], x[b], y[b]}; }

// What NodeSupportOutline leaves in the line-member work (the same names).
struct TNodeOutline {
  // CopyNodeOutline relies on these names and array sizes matching the work's. A field that
  // NodeSupportOutline newly writes must be added here and there, or a replayed outline would
  // leave that field with an adjacent member's or the other end's value.
  float SectionX, SectionY, SectionZ;
  std::int32_t FootingShape, ColumnShape;
  float FootCutLower[4], FootCutUpper[4];
  float NodeOffsetX, NodeOffsetY;
  float SupportOutlineX[12], SupportOutlineY[12];
};

// Copies those fields between the work and a kept outline, either way.
template <class From, class To>
void CopyNodeOutline(const From& from, To& to) {
  to.SectionX = from.SectionX, to.SectionY = from.SectionY, to.SectionZ = from.SectionZ;
  to.FootingShape = from.FootingShape, to.ColumnShape = from.ColumnShape;
  std::copy(std::begin(from.FootCutLower), std::end(from.FootCutLower), to.FootCutLower);
  std::copy(std::begin(from.FootCutUpper), std::end(from.FootCutUpper), to.FootCutUpper);
  to.NodeOffsetX = from.NodeOffsetX, to.NodeOffsetY = from.NodeOffsetY;
  std::copy(std::begin(from.SupportOutlineX), std::end(from.SupportOutlineX), to.SupportOutlineX);
  std::copy(std::begin(from.SupportOutlineY), std::end(from.SupportOutlineY), to.SupportOutlineY);
}

// The outlines on the two end nodes of one floor pass. Both faces and the
// re-runs of one end search the same node, whose outline depends only on the
// name, floor and node while the pass lasts; it is computed once per end and
// put back into the work (where the adjacent members' outlines overwrite it)
// for every later search.
class TEndOutlines {
 public:
  void Place(int end, std::string_view name, std::int32_t floor, std::int32_t node) {
    TKept& k = kept_[end];
    TLineMemberWork& l = LineWork();
    // Name, floor and node must all match; otherwise the slot of this end is computed again and
    // overwritten.
    if (k.Used && k.Floor == floor && k.Node == node && k.Name == name) {
      CopyNodeOutline(k.Outline, l);
      return;
    }
    NodeSupportOutline(name, floor, node);
    k.Used = true;
    // The slot owns a copy of the name, so the key does not depend on the lifetime of the caller's
    // view.
    k.Name.assign(name);
    k.Floor = floor;
    k.Node = node;
    CopyNodeOutline(l, k.Outline);
  }

 private:
  struct TKept {
    bool Used = false;
    std::string Name;
    std::int32_t Floor = 0, Node = 0;
    TNodeOutline Outline{};
  };
  TKept kept_[2];
};

// The search of one end of one face; returns the depth.
float SearchEnd(const TProbe& probe, int vertex, int end, std::int32_t floor, std::int32_t firstIdx,
                std::int32_t lastIdx, std::string_view name, std::int32_t node, bool straightTwin,
                TEndOutlines* outlines) {
  // Runs in three stages: collect hits from the node's support or the adjacent members, choose
  // one, then derive the clear point, support girder and depth from the choice.
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  const bool walls = l.LineMemberMode == kLineWall;
  const bool single = l.SingleEndMode != 0;
  thread_local TCandidates table;
  // Drops the points that the previous search of this thread left in the table.
  table.Clear(0);
  // The single-end re-run leaves the flag of the normal search in place.
  if (!single) l.ColumnHit[end] = 0;

  const std::int32_t calcKind = end == 0 ? l.StNodeKind : l.EdNodeKind;
  bool columnBranch = false;
  bool adjacentUsed = false;
  std::int32_t kept = 0;
  // Here the table stays empty, so the clear point falls back to the member's own corner and the
  // depth to 0.
  if (name.empty() && floor == ws.CalcFloor + 1 && calcKind == 2) {
    // No support at this end for this pass.
  } else if (!name.empty() && (!walls || NodeBottomLevel(node) > 0.0f) &&
             (name != kDummyNode || StripFootingMode == 0)) {
    // A named support is used for girders as it is, for walls only if the node's bottom level is
    // above 0, and for the dummy node only while StripFootingMode is 0. Otherwise the members
    // meeting at the node are searched instead.
    if (outlines)
      outlines->Place(end, name, floor, node);
    else
      NodeSupportOutline(name, floor, node);
    const float* x = l.SupportOutlineX;
    const float* y = l.SupportOutlineY;
    // A footing goes to the twelve-edge branch, whatever ColumnShape holds.
    const std::int32_t shape = IsFootingName(name) ? kColumnRectangle : l.ColumnShape;
    GeomPoint hits[2];
    if (shape == kColumnCircle) {
      // For a circle the outline holds the centre in slot 0 and the radius in x[1]. The record
      // describes a full turn by equal start and end points: centre (3, 4) with radius 0.5 gives
      // diameter 1, middle (3, 4.5) and both ends at (3, 3.5).
      const ArcRec circle{x[0], y[0], F(2.0L * x[1]), x[0], F(static_cast<ld>(y[0]) + x[1]),
                          x[1], x[0], F(static_cast<ld>(y[0]) - x[1]), x[0], F(static_cast<ld>(y[0]) - x[1])};
      const int n = HitArc(probe, circle, hits);
      for (int k = 0; k < n; ++k) table.Put(0, k, hits[k]);
    } else if (shape == kColumnArcSide) {
      // Columns 0 to 2 take the three straight sides, and columns 3 and 4 the hits on the curved
      // one.
      for (int k = 0; k < 3; ++k) {
        const int n = HitSegment(probe, Edge(x, y, k, k + 1), hits);
        if (n > 0) table.Put(0, k, hits[n - 1]);
      }
      // Slots 4 to 7 are not corners here: 4 is the arc's centre, 5 its apex and x[7] its radius.
      // The arc closes the outline from corner 3 back to corner 0.
      const ArcRec side{x[4], y[4], x[6], x[5], y[5], x[7], x[3], y[3], x[0], y[0]};
      const int n = HitArc(probe, side, hits);
      for (int k = 0; k < n; ++k) table.Put(0, 3 + k, hits[k]);
    } else {
      // Only this branch has edge numbers that both faces share, which the comparison in FloorPass
      // needs.
      columnBranch = true;
      if (!single) l.ColumnHit[end] = 1;
      for (int k = 0; k < kColumns; ++k) {
        // The re-run tests just the edge that the other face hit.
        if (single && k != l.SingleEdge) continue;
        SegmentRec edge = Edge(x, y, k, (k + 1) % kColumns);
        if (single) {
          // This face's probe missed the edge at its real length, so the edge is lengthened by 1.0
          // to let the probe meet its line. The result comes back in the global ExtSegPoints and
          // has to be read before the next extension.
          SegmentExtend(edge.x1, edge.y1, edge.x2, edge.y2, 1.0f);
          edge = SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
        }
        const int n = HitSegment(probe, edge, hits);
        // One cell per edge: if an arc probe crosses an edge twice, the second hit is kept.
        if (n > 0) table.Put(0, k, hits[n - 1]);
      }
    }
  } else {
    const std::string own = walls ? l.RunGBWRec.WallName.str() : GirderWork().GirderName.str();
    AdjacentMembers_Find(firstIdx, lastIdx, node, own);
    adjacentUsed = true;
    // Row i belongs to Adjacent[i], which lets the chosen row name the supporting member later.
    table.Clear(l.Adjacent.size());
    for (std::size_t i = 0; i < l.Adjacent.size(); ++i) {
      const std::int32_t code = l.Adjacent[i].AdjCode;
      // A skipped member leaves its row empty, so the row numbers still match the list.
      if (code == kAdjDropped || code >= 90000) continue;
      // Each build overwrites the outline in the work, so its hits are taken before the next
      // member is built.
      const std::int32_t result = AdjacentOutline_Build(i);
      // Holds the result of the last member built; the through test below reads this one.
      kept = result;
      const float* x = l.SupportOutlineX;
      const float* y = l.SupportOutlineY;
      GeomPoint hits[2];
      // The remainder tells the outline's form: 1 for twelve straight edges, 2 for two band arcs.
      // The through flag is carried on top of it.
      if (result % kAdjThroughFlag == 1) {
        for (int k = 0; k < kColumns; ++k) {
          const int n = HitSegment(probe, Edge(x, y, k, (k + 1) % kColumns), hits);
          if (n > 0) table.Put(i, k, hits[n - 1]);
        }
      } else if (result % kAdjThroughFlag == 2) {
        for (int side = 0; side < 2; ++side) {
          const int n = HitArc(probe, AdjacentBandArc(side), hits);
          if (n > 0) table.Put(i, side, hits[n - 1]);
        }
      }
    }
  }

  // Choice.
  bool any = false;
  for (std::size_t r = 0; r < table.Filled; ++r)
    for (const GeomPoint& q : table.Rows[r]) any = any || TCandidates::Used(q);
  const bool through = kept > kAdjThroughFlag;
  long chosenRow = -1;
  int chosenCol = -1;
  if (any) {
    if (through) {
      // Only the far point of the first row that holds any.
      for (std::size_t r = 0; r < table.Filled; ++r) {
        int far = -1;
        // Starts below zero so that a hit lying exactly on the reference still counts.
        long double best = -1;
        for (int c = 0; c < kColumns; ++c) {
          if (!TCandidates::Used(table.Rows[r][c])) continue;
          const long double d = Measure(probe, table.Rows[r][c]);
          if (d > best) {
            best = d;
            far = c;
          }
        }
        if (far < 0) continue;
        // Copied first, because the Clear that follows wipes the row it is read from.
        const GeomPoint keep = table.Rows[r][far];
        table.Clear(table.Rows.size());
        table.Put(r, far, keep);
        // The loop has to end here, as the table now holds just the kept point; the nearest-point
        // search below then picks it.
        break;
      }
    }
    long double best = 0;
    for (std::size_t r = 0; r < table.Filled; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        if (!TCandidates::Used(table.Rows[r][c])) continue;
        const long double d = Measure(probe, table.Rows[r][c]);
        // The nearest hit to the reference wins, that is, the support face reaching furthest into
        // the span. On equal distances the lower row, then the lower column, stays.
        if (chosenRow < 0 || d < best) {
          best = d;
          chosenRow = static_cast<long>(r);
          chosenCol = c;
        }
      }
    }
  }

  // Clear point.
  float* cx = l.ClearOutlineX;
  float* cy = l.ClearOutlineY;
  if (chosenRow >= 0) {
    const GeomPoint q = table.Rows[static_cast<std::size_t>(chosenRow)][chosenCol];
    cx[vertex] = q.x;
    cy[vertex] = q.y;
  } else {
    // Without a hit the face ends at the member's own corner.
    cx[vertex] = l.MemberOutlineX[vertex];
    cy[vertex] = l.MemberOutlineY[vertex];
  }
  // FloorPass compares these edge numbers between the faces. The re-run must not write them, since
  // it works from the values of the first search.
  if (columnBranch && !single) l.HitEdge[l.CurFace][end] = chosenRow >= 0 ? chosenCol : -1;

  // Support girder.
  if (straightTwin && adjacentUsed && !l.Adjacent.empty()) {
    // If no hit was found, the first adjacent member is recorded as the support.
    const std::size_t row = chosenRow >= 0 ? static_cast<std::size_t>(chosenRow) : 0;
    if (row < l.Adjacent.size()) {
      const TAdjacentEntry& e = l.Adjacent[row];
      auto& girder = end == 0 ? l.SupportGirderSt : l.SupportGirderEd;
      auto& idx = end == 0 ? l.SupportGirderIdxSt : l.SupportGirderIdxEd;
      auto& cont = end == 0 ? l.ContGirderSt : l.ContGirderEd;
      // Cleared first, so a segment that is not in the plan leaves an empty name rather than that
      // of an earlier search.
      girder.clear();
      if (const TCalcMemberRec* m = PlanMemberAt(ws.CalcFloor, e.AdjFirstIdx)) girder = m->GirderName.view();
      idx = e.AdjFirstIdx;
      if (e.AdjCode == kAdjSupport)
        cont = girder.view();
      else
        cont.clear();
    }
  }

  // Depth.
  if (chosenRow < 0 || through) return 0.0f;
  // The depth is the distance between the first and last hits of the chosen row: hits at 0.2 on
  // edge 1 and 0.8 on edge 7 along one line give 0.6. A lone hit is both first and last and gives
  // 0.
  const auto& row = table.Rows[static_cast<std::size_t>(chosenRow)];
  int first = -1, last = -1;
  for (int c = 0; c < kColumns; ++c) {
    if (!TCandidates::Used(row[c])) continue;
    if (first < 0) first = c;
    last = c;
  }
  return F(Distance(row[first], row[last]));
}

// The segment range of a run and the nodes at its two ends.
struct TRun {
  std::int32_t First, Last, StNode, EdNode;
};

// A wall run lies wholly in the line-member work, while a girder run is split between that and the
// calculation workspace.
TRun RunOf(const TLineMemberWork& l) {
  const TCalcWorkspace& ws = CalcWork();
  if (l.LineMemberMode == kLineWall) return {l.RunStartIdx, l.RunEndIdx, l.RunStartNode, l.RunEndNode};
  return {ws.GirderRunElem, l.GirderRunEndIdx, ws.GirderNode1, ws.GirderNode2};
}

// One face of a run: both ends, or SingleEnd in the single-end mode.
void FaceSupports(bool arc, int a, int b, std::int32_t floor, std::int32_t firstIdx, std::int32_t lastIdx,
                  std::string_view stName, std::string_view edName, float& depthSt, float& depthEd,
                  TEndOutlines* outlines = nullptr) {
  TLineMemberWork& l = LineWork();
  const TRun run = RunOf(l);
  const float* mx = l.MemberOutlineX;
  const float* my = l.MemberOutlineY;
  const float* px = l.ProbeOutlineX;
  const float* py = l.ProbeOutlineY;
  for (int end = 0; end < 2; ++end) {
    // A skipped end leaves its depth argument untouched.
    if (l.SingleEndMode && end != l.SingleEnd) continue;
    TProbe probe;
    probe.Arc = arc;
    probe.StartEnd = end == 0;
    if (!arc) {
      // The probe runs from the lengthened point at the searched end to the true corner at the
      // other. For a face of length 6, measured from its middle, the start probe covers -13 to 3.
      probe.Seg = end == 0 ? SegmentRec{px[a], py[a], mx[b], my[b]} : SegmentRec{px[b], py[b], mx[a], my[a]};
      probe.Ref = GeomPoint{F((static_cast<ld>(mx[a]) + mx[b]) / 2), F((static_cast<ld>(my[a]) + my[b]) / 2)};
    } else {
      const GeomPoint c{l.PlaceArcCX, l.PlaceArcCY};
      // Face 0 is called with vertex 0 and face 1 with vertex 7, so the start vertex picks the
      // radius.
      const float r = a == 0 ? l.FaceRadius0 : l.FaceRadius1;
      auto angle = [&](const float* x, const float* y, int i) { return AngleAbout(c, r, GeomPoint{x[i], y[i]}); };
      // Reduces a difference to the range 0 to 1, so a run crossing the zero angle is halved
      // correctly: 0.9 to 0.1 sweeps 0.2, and its middle is at 1.0.
      auto sweep = [](ld from, ld to) {
        ld d = to - from;
        return d - std::floor(d);
      };
      // An arc probe covers half the sweep between the lengthened point and the far member corner.
      ld from, to;
      if (end == 0) {
        from = angle(px, py, a);
        to = from + sweep(from, angle(mx, my, b)) / 2;
      } else {
        const ld ma = angle(mx, my, a);
        to = angle(px, py, b);
        from = ma + sweep(ma, to) / 2;
      }
      const GeomPoint s = PointAt(c, r, from), e = PointAt(c, r, to);
      // Both half arcs run from start to end, so the inner point closes the start end's arc and
      // opens the other's.
      const GeomPoint middle = end == 0 ? e : s;
      probe.Circle = ArcRec{c.x, c.y, 0, middle.x, middle.y, r, s.x, s.y, e.x, e.y};
      probe.Ref = middle;
    }
    const std::string_view name = end == 0 ? stName : edName;
    const std::int32_t node = end == 0 ? run.StNode : run.EdNode;
    const float depth =
        SearchEnd(probe, end == 0 ? a : b, end, floor, firstIdx, lastIdx, name, node, !arc, outlines);
    (end == 0 ? depthSt : depthEd) = depth;
  }
  // The searches fill only vertices 0, 3, 4 and 7; the other four repeat their neighbour. A re-run
  // leaves this to FloorPass.
  if (!l.SingleEndMode) {
    float* x = l.ClearOutlineX;
    float* y = l.ClearOutlineY;
    x[1] = x[0], y[1] = y[0];
    x[2] = x[3], y[2] = y[3];
    x[5] = x[4], y[5] = y[4];
    x[6] = x[7], y[6] = y[7];
  }
}

// Writes X, Y pairs in the order start face 0, start face 1, end face 0, end face 1, so the end
// corners begin at index 4. MemberSlopeGeometry reads them by these offsets.
void CopyCorners(float out[8]) {
  const TLineMemberWork& l = LineWork();
  const int order[4] = {0, 7, 3, 4};
  for (int k = 0; k < 4; ++k) {
    out[2 * k] = l.ClearOutlineX[order[k]];
    out[2 * k + 1] = l.ClearOutlineY[order[k]];
  }
}

// One floor pass: both faces, the re-run where they disagree (straight runs),
// the corners. Returns the pass's start and end depths.
void FloorPass(bool arc, std::int32_t floor, std::string_view stName, std::string_view edName, float corners[8],
               float& depthSt, float& depthEd) {
  TLineMemberWork& l = LineWork();
  const TRun run = RunOf(l);
  float st[2] = {}, ed[2] = {};
  // Lives for one pass only, as the kept outlines belong to its floor.
  TEndOutlines outlines;
  // An end that is not searched against a column or footing edge must read as no hit.
  for (auto& face : l.HitEdge) face[0] = face[1] = -1;
  l.SingleEndMode = 0;
  l.CurFace = 0;
  FaceSupports(arc, 0, 3, floor, run.First, run.Last, stName, edName, st[0], ed[0], &outlines);
  l.CurFace = 1;
  FaceSupports(arc, 7, 4, floor, run.First, run.Last, stName, edName, st[1], ed[1], &outlines);
  depthSt = F((static_cast<ld>(st[0]) + st[1]) / 2);
  depthEd = F((static_cast<ld>(ed[0]) + ed[1]) / 2);
  if (!arc) {
    for (int end = 0; end < 2; ++end) {
      const std::int32_t h0 = l.HitEdge[0][end], h1 = l.HitEdge[1][end];
      // A re-run is needed only where a twelve-edge support was searched and exactly one face met
      // it, as when a face passes beside the column.
      if (!l.ColumnHit[end] || (h0 >= 0) == (h1 >= 0)) continue;
      const int hit = h0 >= 0 ? 0 : 1;
      l.SingleEndMode = 1;
      l.SingleEnd = end;
      l.SingleEdge = l.HitEdge[hit][end];
      l.CurFace = 1 - hit;
      // The depths of the re-run are dropped. The face that hit gives the depth alone: with 0.6
      // and 0 the mean of 0.3 is replaced by 0.6.
      float s = 0, e = 0;
      if (hit == 0)
        FaceSupports(false, 7, 4, floor, run.First, run.Last, stName, edName, s, e, &outlines);
      else
        FaceSupports(false, 0, 3, floor, run.First, run.Last, stName, edName, s, e, &outlines);
      (end == 0 ? depthSt : depthEd) = end == 0 ? st[hit] : ed[hit];
      // The mode sits in the shared work, so it must be off again before the next search, or that
      // search would skip an end.
      l.SingleEndMode = 0;
    }
    // Repeated because a re-run may have moved a corner after FaceSupports copied it.
    float* x = l.ClearOutlineX;
    float* y = l.ClearOutlineY;
    x[1] = x[0], y[1] = y[0];
    x[2] = x[3], y[2] = y[3];
    x[5] = x[4], y[5] = y[4];
    x[6] = x[7], y[6] = y[7];
  }
  CopyCorners(corners);
}

// Ends at a footing or at the dummy node take their support depth from the floor above.
bool TakesUpperDepth(std::string_view name) { return IsFootingName(name) || name == kDummyNode; }

}  // namespace

// Expects the member and probe outlines in the work, and obeys the SingleEndMode and CurFace found
// there. No outlines are kept between calls.
void FaceSupports_Straight(int a, int b, std::int32_t floor, std::int32_t firstIdx, std::int32_t lastIdx,
                           std::string_view stName, std::string_view edName, float& depthSt, float& depthEd) {
  FaceSupports(false, a, b, floor, firstIdx, lastIdx, stName, edName, depthSt, depthEd);
}

// Also needs PlaceArcCX, PlaceArcCY and both face radii set, and leaves the support-girder fields
// alone.
void FaceSupports_Arc(int a, int b, std::int32_t floor, std::int32_t firstIdx, std::int32_t lastIdx,
                      std::string_view stName, std::string_view edName, float& depthSt, float& depthEd) {
  FaceSupports(true, a, b, floor, firstIdx, lastIdx, stName, edName, depthSt, depthEd);
}

void LineMemberPlacement() {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  const bool walls = l.LineMemberMode == kLineWall;
  const TRun run = RunOf(l);
  const std::int32_t f = ws.CalcFloor;
  // The first segment stands for the whole run in kind, eccentricity and circle.
  const TCalcMemberRec* rec = PlanMemberAt(f, run.First);
  if (!rec) return;
  // Stored before the passes, because the adjacent-member search reads the wall's own name from it
  // and MemberSlopeGeometry uses it afterwards.
  l.RunGBWRec = *rec;

  float width = walls ? l.WallThick1 : GirderWork().GirderWidth;
  std::int32_t rule = walls ? rec->WallEccRule : rec->GirderEccRule;
  float value = walls ? rec->WallEcc : rec->GirderEcc;
  // With no width and no eccentricity value, both faces of the wall are laid out on the same
  // offset line.
  if (walls && l.CentreLineMode == kCentreLineOn) {
    rule = 3;
    value = 0;
    width = 0;
  }
  l.PlaceOffset = MemberAxisOffset(rule, value, width, l.PlaceOffset);
  const float o = l.PlaceOffset;
  const GeomPoint s = NodePosition(f, run.StNode), e = NodePosition(f, run.EdNode);
  l.PlaceStX = s.x;
  l.PlaceStY = s.y;
  l.PlaceEdX = e.x;
  l.PlaceEdY = e.y;
  const bool top = f >= FloorCount;

  float depthSt = 0, depthEd = 0, upSt = 0, upEd = 0;
  if (rec->Kind == 0) {
    l.LineShape = 0.0f;
    // Only the outline takes this width; the offset above was worked out from the girder's own.
    const float w = StripFootingMode && !walls ? GirderWork().NunoWidth : width;
    const TLocalFrame frame(s, e);
    const ld half = frame.Length / 2;
    // Distances of the two faces from the node line: an offset of 0.1 with a width of 0.4 gives
    // -0.1 and 0.3.
    const ld lo = static_cast<ld>(o) - w / 2.0L, hi = static_cast<ld>(o) + w / 2.0L;
    auto set = [](float* x, float* y, int i, GeomPoint p) {
      x[i] = p.x;
      y[i] = p.y;
    };
    set(l.MemberOutlineX, l.MemberOutlineY, 0, frame.ToPlan(-half, lo));
    set(l.MemberOutlineX, l.MemberOutlineY, 3, frame.ToPlan(half, lo));
    set(l.MemberOutlineX, l.MemberOutlineY, 4, frame.ToPlan(half, hi));
    set(l.MemberOutlineX, l.MemberOutlineY, 7, frame.ToPlan(-half, hi));
    set(l.ProbeOutlineX, l.ProbeOutlineY, 0, frame.ToPlan(-half - 10.0L, lo));
    set(l.ProbeOutlineX, l.ProbeOutlineY, 3, frame.ToPlan(half + 10.0L, lo));
    set(l.ProbeOutlineX, l.ProbeOutlineY, 4, frame.ToPlan(half + 10.0L, hi));
    set(l.ProbeOutlineX, l.ProbeOutlineY, 7, frame.ToPlan(-half - 10.0L, hi));
  } else if (rec->Kind == 2) {
    l.LineShape = 2.0f;
    const GeomPoint c{rec->ArcCenterX, rec->ArcCenterY};
    const float r = std::fabs(rec->ArcRadius);
    l.PlaceArcCX = c.x;
    l.PlaceArcCY = c.y;
    l.PlaceArcR = r;
    const float a0 = AngleAbout(c, r, s), a1 = AngleAbout(c, r, e);
    // Radius 10, offset 0.1 and width 0.4 give face radii of 9.9 and 10.3.
    l.FaceRadius0 = F(static_cast<ld>(r) + o - width / 2.0L);
    l.FaceRadius1 = F(static_cast<ld>(r) + o + width / 2.0L);
    auto set = [&](float* x, float* y, int i, float radius, ld angle) {
      const GeomPoint p = PointAt(c, radius, angle);
      x[i] = p.x;
      y[i] = p.y;
    };
    set(l.MemberOutlineX, l.MemberOutlineY, 0, l.FaceRadius0, a0);
    set(l.MemberOutlineX, l.MemberOutlineY, 7, l.FaceRadius1, a0);
    set(l.MemberOutlineX, l.MemberOutlineY, 3, l.FaceRadius0, a1);
    set(l.MemberOutlineX, l.MemberOutlineY, 4, l.FaceRadius1, a1);
    const float inner = ArcLength_Calc(l.MemberOutlineX[0], l.MemberOutlineY[0], c.x, c.y, l.MemberOutlineX[3],
                                       l.MemberOutlineY[3], l.FaceRadius0);
    // Turns a length of 3.0 along face 0 into an angle for the probe: 0.25 turns over a length of
    // 15 give 0.05. A zero length gives no extension instead of a division by zero.
    const ld ext = inner != 0.0f ? std::fabs(static_cast<ld>(a1) - a0) * 3.0L / inner : 0.0L;
    set(l.ProbeOutlineX, l.ProbeOutlineY, 0, l.FaceRadius0, a0 - ext);
    set(l.ProbeOutlineX, l.ProbeOutlineY, 7, l.FaceRadius1, a0 - ext);
    set(l.ProbeOutlineX, l.ProbeOutlineY, 3, l.FaceRadius0, a1 + ext);
    set(l.ProbeOutlineX, l.ProbeOutlineY, 4, l.FaceRadius1, a1 + ext);
  } else {
    // Other kinds end here with the record, offset and end points stored, but the corners and
    // depths unchanged.
    return;
  }

  const bool arc = rec->Kind == 2;
  // The member's own floor goes first; the pass for the floor above writes the same clear outline,
  // hit and support-girder fields, so the corners are copied out at the end of each pass.
  FloorPass(arc, f, l.StNodeName.view(), l.EdNodeName.view(), l.ClearCorners, depthSt, depthEd);
  if (!top) {
    FloorPass(arc, f + 1, l.StNodeNameUp.view(), l.EdNodeNameUp.view(), l.ClearCornersUp, upSt, upEd);
  } else {
    // No floor above: the corners of the member's own floor stand for it,
    // so the support shifts are 0 and a footing end keeps its own corners.
    std::copy(std::begin(l.ClearCorners), std::end(l.ClearCorners), l.ClearCornersUp);
  }
  // On the top floor there is no upper depth, so a footing or dummy end gets 0.
  l.SupportDepthSt = TakesUpperDepth(l.StNodeName.view()) ? (top ? 0.0f : upSt) : depthSt;
  l.SupportDepthEd = TakesUpperDepth(l.EdNodeName.view()) ? (top ? 0.0f : upEd) : depthEd;
}

}  // namespace vorn
