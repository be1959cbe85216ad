/*
 * Walks round a closed outline from a start edge. At a corner it takes the joining edge with the
 * sharpest right turn or, if none joins, the next edge of the member it follows; a free opening
 * that crosses the way diverts it. The segments gather in FrameTraceList, which is then matched
 * with the stored frames, made a new frame, or appended to the current one as an inner trace.
 * Visited vertices and used openings are marked in the model during the walk and put back
 * afterwards. The room test and the exterior start need a current frame, so they follow a trace.
 */
#include "composite/window/edit/frame_trace.h"

#include <cmath>
#include <string>
#include <vector>

#include "composite/composite_section_geometry.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "grid/plane_geometry.h"
#include "platform/text/cp932.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kRayLength = 50.0f;          // m, the nearest-edge search
constexpr float kSameEnd = 0.01f;            // a candidate edge starts at the current point
constexpr float kClosed = 0.005f;            // the trace is back at its start
constexpr float kSameSegment = 0.005f;       // a traced segment is a frame's
constexpr std::int32_t kMaxTraceSteps = 10000;
// Large enough to make marks from 0 to 9999 negative, so one addition gives the old value back: 3
// becomes -9997 and returns to 3.
constexpr std::int32_t kVisited = 10000;     // taken off a vertex's work mark while visited
constexpr float kInsideRay = 300.0f;
constexpr GeomPoint kInteriorStart{-200.0f, 200.0f};
constexpr GeomPoint kExteriorStart{-200.0f, -200.0f};
constexpr std::int32_t kKindLine = 0;
constexpr std::int32_t kKindFreeOpening = 20;
constexpr std::int32_t kKindSw = 55;
constexpr std::int32_t kStateInnerTrace = -3;

bool IsArcValue(float value) { return std::fabs(value) > 0.001f; }

// The kind a segment along the member takes: a column of the floor above is
// a column.
std::int32_t EdgeKind(std::int32_t memberKind) { return memberKind > 99 ? kPlanKindColumn : memberKind; }

// "SW" or "sw" as characters of the name, never a double-byte character's
// trail byte followed by "W".
bool NamedSw(const TComplexRec& r) {
  const std::string name = r.Name.str();
  return platform::text::FindText(name, "SW") != std::string::npos ||
         platform::text::FindText(name, "sw") != std::string::npos;
}

// The member's vertex range within the floor's points.
struct TVertexRange {
  std::int32_t First = 0, End = 0;
  std::int32_t Count() const { return End - First; }
  // Wraps inside the member: with First 4 and End 8, vertex 7 is followed by 4.
  std::int32_t Next(std::int32_t j) const { return j + 1 >= End ? First : j + 1; }
};

// Clamps the stored range to the floor's points; a range that comes out reversed becomes empty, so
// loops over it do nothing.
TVertexRange VerticesOf(const TComplexRec& r, std::size_t points) {
  TVertexRange v;
  v.First = std::max(r.FirstPoint, 0);
  v.End = std::min<std::int32_t>(r.EndPoint, static_cast<std::int32_t>(points));
  if (v.End < v.First) v.End = v.First;
  return v;
}

GeomPoint At(const TComplexPtRec& p) { return GeomPoint{p.X, p.Y}; }

float DistanceSq(GeomPoint a, GeomPoint b) {
  const ld dx = static_cast<ld>(a.x) - b.x, dy = static_cast<ld>(a.y) - b.y;
  return static_cast<float>(dx * dx + dy * dy);
}

// The counter-clockwise share of a full turn at c from the direction
// towards p to the direction towards f; the smallest is the sharpest turn to
// the right. A direction of no length ranks last.
float TurnValue(GeomPoint p, GeomPoint c, GeomPoint f) {
  const ld ax = static_cast<ld>(p.x) - c.x, ay = static_cast<ld>(p.y) - c.y;
  const ld bx = static_cast<ld>(f.x) - c.x, by = static_cast<ld>(f.y) - c.y;
  const ld la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 1.0f;
  // Both directions are cut to unit length to fit the radius of 1. Coming from (-1, 0) to (0, 0),
  // a way on to (0, -1) gives 0.25, straight on gives 0.5 and (0, 1) gives 0.75, so the right turn
  // wins.
  return ArcAngleRatio(static_cast<float>(c.x + ax / la), static_cast<float>(c.y + ay / la), c.x, c.y,
                       static_cast<float>(c.x + bx / lb), static_cast<float>(c.y + by / lb), 1.0f);
}

// Lowers the mark only once, however often the vertex is passed, so that a single addition
// restores it.
void MarkVisited(TComplexPtRec& p) {
  if (p.WorkMark >= 0) p.WorkMark -= kVisited;
}

// The state of a trace between its steps.
struct TTracer {
  TComplexModel& M;
  std::vector<TComplexRec>& Members;
  std::vector<TComplexPtRec>& Points;
  std::int32_t Trace;
  // A is where the outline began; P and C are the two ends of the last edge walked, and the next
  // edge joins at C.
  GeomPoint A{}, P{}, C{};
  std::int32_t Member = 0, Vertex = 0;
  float CentreX = 0, CentreY = 0, Arc = 0;
  bool AlongOpening = false;  // the previous step ran along a free opening

  std::vector<TFrameSegRec>& Out() { return M.Frames.FrameTraceList; }

  void Append(std::int32_t member, std::int32_t kind, GeomPoint from, GeomPoint to) {
    TFrameSegRec s;
    s.Member = member;
    s.Trace = 0;
    s.Kind = kind;
    s.StartX = from.x;
    s.StartY = from.y;
    s.EndX = to.x;
    s.EndY = to.y;
    s.CentreX = CentreX;
    s.CentreY = CentreY;
    s.Arc = Arc;
    Out().push_back(s);
  }

  void MoveLastEnd(GeomPoint p) {
    if (Out().empty()) return;
    Out().back().EndX = p.x;
    Out().back().EndY = p.y;
  }

  // Members that can bound this trace: walls for the perimeter, girders
  // for an inner trace, columns for both.
  bool Bounds(std::size_t index, const TComplexRec& r) const {
    // The member being followed is left out because its next edge is the fallback when nothing
    // else joins.
    if (static_cast<std::int32_t>(index) == Member || r.ShapeCode == -1) return false;
    if (r.Part == kKindLine || r.Part == kPlanKindMatSlab || r.Part == kPlanKindSlab) return false;
    return Trace < kFrameTraceInner ? r.Part != kPlanKindGirder : r.Part != kPlanKindWall;
  }

  // One step; false when the outline is closed.
  bool Step() {
    std::int32_t kind = 0;
    GeomPoint t{}, crossing{};
    bool opening = false;
    const SegmentRec last{P.x, P.y, C.x, C.y};
    // A free opening that crosses the last segment turns the trace onto it,
    // towards its end farther from the crossing.
    for (TFreeOpeningRec& o : M.Frames.FreeOpeningList) {
      // An opening is taken once per trace; without the mark the walk could turn onto it again at
      // the same crossing.
      if (o.Used != 0 || o.Shape != 0) continue;
      GeomPoint hit{};
      if (!CrossSegments(last, SegmentRec{o.X1, o.Y1, o.X2, o.Y2}, hit)) continue;
      o.Used = 1;
      crossing = hit;
      if (!AlongOpening) MoveLastEnd(hit);
      const GeomPoint e1{o.X1, o.Y1}, e2{o.X2, o.Y2};
      const bool firstFar = DistanceSq(e1, hit) >= DistanceSq(e2, hit);
      t = firstFar ? e1 : e2;
      // C becomes the near end, so the next step tests the whole opening line for crossings with
      // members, while the stored segment starts at the crossing.
      C = firstFar ? e2 : e1;
      kind = kKindFreeOpening;
      opening = true;
    }
    bool taken = false;
    std::int32_t takenMember = 0, takenVertex = 0;
    GeomPoint takenCrossing{};
    if (!opening) {
      // Turn values end at 1, so 2 lets even a candidate of no length, which scores 1, be taken
      // when nothing better joins.
      float best = 2.0f;
      for (std::size_t i = 0; i < Members.size(); ++i) {
        const TComplexRec& r = Members[i];
        if (!Bounds(i, r)) continue;
        const TVertexRange range = VerticesOf(r, Points.size());
        for (std::int32_t j = range.First; j < range.End; ++j) {
          if (Points[static_cast<std::size_t>(j)].WorkMark < 0) continue;
          const std::int32_t j1 = range.Next(j);
          const TComplexPtRec& pj = Points[static_cast<std::size_t>(j)];
          const TComplexPtRec& pj1 = Points[static_cast<std::size_t>(j1)];
          const bool reversed = IsArcValue(pj1.ArcRadius);
          const GeomPoint n = At(reversed ? pj1 : pj), f = At(reversed ? pj : pj1);
          // From an opening, a member is joined where the opening crosses it and not at a corner,
          // so no turn value is compared; a later crossing replaces an earlier one.
          if (AlongOpening) {
            GeomPoint hit{};
            if (!CrossSegments(SegmentRec{n.x, n.y, f.x, f.y}, last, hit)) continue;
            takenCrossing = hit;
          } else {
            if (!WithinBoth(n, C, kSameEnd)) continue;
            const float value = TurnValue(P, C, f);
            if (!(value < best)) continue;
            best = value;
            CentreX = pj.ArcCentreX;
            CentreY = pj.ArcCentreY;
            Arc = -pj.ArcRadius;
          }
          taken = true;
          t = f;
          kind = EdgeKind(r.Part);
          takenMember = static_cast<std::int32_t>(i);
          takenVertex = j1;
        }
      }
    }
    if (!opening && !taken) {
      // On along the member the trace follows.
      const TVertexRange range = VerticesOf(Members[static_cast<std::size_t>(Member)], Points.size());
      // Right after a straight start edge, Vertex still names that edge's first vertex, so this
      // step ends at C itself and adds a segment of no length; the next one moves on.
      // TraceFrameFrom removes such segments.
      Vertex = range.Next(Vertex);
      t = At(Points[static_cast<std::size_t>(Vertex)]);
      kind = EdgeKind(Members[static_cast<std::size_t>(Member)].Part);
    } else if (taken) {
      if (AlongOpening) C = takenCrossing;
      Member = takenMember;
      Vertex = takenVertex;
      // The mark goes on the vertex where the taken edge ends, so the member's following edge is
      // no longer offered as a join; the walk reaches it by following the member.
      MarkVisited(Points[static_cast<std::size_t>(Vertex)]);
    }
    // This kind replaces wall or column, so AppendNewFrame passes such segments over when it looks
    // for a wall to start at.
    if (kind != kKindFreeOpening && NamedSw(Members[static_cast<std::size_t>(Member)])) kind = kKindSw;
    // The opening was stored up to its far end; once a joined member is known, it is cut back to
    // the crossing.
    if (AlongOpening) MoveLastEnd(C);
    if (kind == kKindFreeOpening) {
      Append(kNoIndex, kind, crossing, t);
    } else {
      Append(Member, kind, C, t);
    }
    // Tested after the closing segment has been stored, so the list already holds the full outline
    // when the walk stops.
    if (WithinBoth(t, A, kClosed)) return false;
    P = C;
    C = t;
    AlongOpening = kind == kKindFreeOpening;
    return true;
  }
};

// Makes the traced outline a new frame, starting at its wall segment
// nearest to (-200, 200) (at its first segment when it has no wall).
void AppendNewFrame(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  std::vector<TFrameSegRec>& traced = f.FrameTraceList;
  std::size_t start = 0;
  bool haveWall = false;
  for (std::size_t i = 0; i < traced.size(); ++i) {
    TFrameSegRec& s = traced[i];
    s.AgainstRun = 0;
    if (s.Kind != kPlanKindWall) continue;
    const GeomPoint from{s.StartX, s.StartY};
    // The first wall found replaces the default start whatever its distance; after that only a
    // strictly nearer one does.
    if (!haveWall || DistanceSq(from, kInteriorStart) <
                         DistanceSq(GeomPoint{traced[start].StartX, traced[start].StartY}, kInteriorStart)) {
      start = i;
      haveWall = true;
    }
    if (FindRunNodes(m, s.Member)) {
      const GeomPoint runStart{f.WallNodeAX, f.WallNodeAY};
      // 1 when the segment runs against its wall run: with the run starting at (0, 0), a segment
      // from (6, 0) to (2, 0) compares 36 with 4 and gets 1.
      s.AgainstRun = DistanceSq(from, runStart) > DistanceSq(GeomPoint{s.EndX, s.EndY}, runStart) ? 1 : 0;
    }
  }
  TFrameRec frame;
  frame.FirstSeg = static_cast<std::int32_t>(f.FrameSegList.size());
  for (std::size_t k = 0; k < traced.size(); ++k) {
    // The outline is closed, so its order can be turned without changing its shape: five segments
    // with start 3 are stored as 3, 4, 0, 1, 2.
    TFrameSegRec s = traced[(start + k) % traced.size()];
    s.WorkMark = 0;
    f.FrameSegList.push_back(s);
  }
  frame.EndSeg = static_cast<std::int32_t>(f.FrameSegList.size());
  f.FrameList.push_back(frame);
  f.CurFrame = static_cast<std::int32_t>(f.FrameList.size()) - 1;
}


}  // namespace

TMemberEdge NearestMemberEdge(const TComplexModel& m, const TEdgeKinds& enable, float x, float y) {
  TMemberEdge out;
  const auto& members = m.MembersOf(m.CurFloor);
  const auto& points = m.PointsOf(m.CurFloor);
  float best = 9999.0f;
  const GeomPoint rays[4] = {{x, y - kRayLength}, {x + kRayLength, y}, {x, y + kRayLength}, {x - kRayLength, y}};
  for (const GeomPoint& end : rays) {
    const SegmentRec ray{x, y, end.x, end.y};
    for (std::size_t i = 0; i < members.size(); ++i) {
      const TComplexRec& r = members[i];
      if (r.ShapeCode == -1 || r.ShapeCode == 2) continue;
      const std::int32_t kind = EdgeKind(r.Part);
      if (kind < 1 || kind > 5 || enable[static_cast<std::size_t>(kind - 1)] != kind) continue;
      const TVertexRange range = VerticesOf(r, points.size());
      for (std::int32_t j = range.First; j < range.End; ++j) {
        const GeomPoint a = At(points[static_cast<std::size_t>(j)]);
        const GeomPoint b = At(points[static_cast<std::size_t>(range.Next(j))]);
        GeomPoint hit{};
        if (!CrossSegments(ray, SegmentRec{a.x, a.y, b.x, b.y}, hit)) continue;
        const float d = static_cast<float>(std::hypot(static_cast<ld>(hit.x) - x, static_cast<ld>(hit.y) - y));
        if (d < best) {
          best = d;
          // The edge is counted from the member's first vertex, and TraceFrameFrom adds that
          // vertex back to find the point.
          out = TMemberEdge{true, static_cast<std::int32_t>(i), j - range.First};
        }
      }
    }
  }
  return out;
}

bool FindNearestEdge(TComplexModel& m, std::int32_t enable1, std::int32_t enable2, std::int32_t enable3,
                     std::int32_t enable4, std::int32_t enable5, float x, float y) {
  const TMemberEdge e = NearestMemberEdge(m, TEdgeKinds{enable1, enable2, enable3, enable4, enable5}, x, y);
  if (!e.Found) return false;
  m.HoverAux = e.Member;
  m.HoverIndex = e.Edge;
  return true;
}

TTraceResult TraceFrame(TComplexModel& m, TComplexViewState& v, std::int32_t trace) {
  return TraceFrameFrom(m, v, trace, TMemberEdge{true, m.HoverAux, m.HoverIndex});
}

TTraceResult TraceFrameFrom(TComplexModel& m, TComplexViewState& v, std::int32_t trace, TMemberEdge edge) {
  ClearFrameTrace(m.Frames);
  auto& members = m.MembersOf(m.CurFloor);
  auto& points = m.PointsOf(m.CurFloor);
  if (!edge.Found || edge.Member < 0 || static_cast<std::size_t>(edge.Member) >= members.size()) {
    return TTraceResult::None;
  }
  const TVertexRange range = VerticesOf(members[static_cast<std::size_t>(edge.Member)], points.size());
  if (range.Count() < 2 || edge.Edge < 0 || edge.Edge >= range.Count()) return TTraceResult::None;

  TTracer tr{m, members, points, trace};
  const std::int32_t s = range.First + edge.Edge;
  TComplexPtRec& ps = points[static_cast<std::size_t>(s)];
  MarkVisited(ps);
  GeomPoint a = At(ps), b = At(points[static_cast<std::size_t>(range.Next(s))]);
  tr.CentreX = ps.ArcCentreX;
  tr.CentreY = ps.ArcCentreY;
  tr.Arc = ps.ArcRadius;
  // An arc start edge is walked from its second point to its first, with the sign of the radius
  // turned to match.
  if (IsArcValue(tr.Arc)) {
    std::swap(a, b);
    tr.Arc = -tr.Arc;
  }
  tr.Member = edge.Member;
  tr.Vertex = s;
  tr.Append(edge.Member, EdgeKind(members[static_cast<std::size_t>(edge.Member)].Part), a, b);
  tr.A = a;
  tr.P = a;
  tr.C = b;
  // The cap keeps a walk that never comes back to its start from running forever.
  for (std::int32_t step = 0; step < kMaxTraceSteps && tr.Step(); ++step) {
  }

  // Junctions leave segments of no length behind.
  std::vector<TFrameSegRec>& traced = m.Frames.FrameTraceList;
  std::vector<TFrameSegRec> kept;
  for (const TFrameSegRec& seg : traced) {
    if (!WithinBoth(GeomPoint{seg.StartX, seg.StartY}, GeomPoint{seg.EndX, seg.EndY}, kSameEnd)) kept.push_back(seg);
  }
  traced = std::move(kept);
  // Openings and vertex marks are put back before the returns below, so the next trace can use
  // them again.
  for (TFreeOpeningRec& o : m.Frames.FreeOpeningList) o.Used = 0;
  for (TComplexPtRec& p : points) {
    if (p.WorkMark < 0) p.WorkMark += kVisited;
  }
  if (traced.empty()) return TTraceResult::None;

  if (trace < kFrameTraceInner) {
    // One shared segment is enough to recognise a frame, so a click inside a room traced before
    // chooses it instead of storing it twice.
    const std::int32_t found = FindFrameBySegment(m);
    if (found < 9000) {
      ChooseFrame(m, v, found);
      return TTraceResult::Existing;
    }
    AppendNewFrame(m);
    return TTraceResult::New;
  }
  TFrameRec* frame = m.Frames.Current();
  if (trace == kFrameTraceInner && frame) {
    for (TFrameSegRec seg : traced) {
      seg.WorkMark = 0;
      seg.Trace = kFrameTraceInner;
      seg.State = kStateInnerTrace;
      m.Frames.FrameSegList.push_back(seg);
    }
    // The segments went to the end of FrameSegList, so widening the range is right only while the
    // current frame is the last in that list.
    frame->EndSeg += static_cast<std::int32_t>(traced.size());
  }
  return TTraceResult::Inner;
}

std::int32_t FindFrameBySegment(const TComplexModel& m) {
  const TFrameLists& f = m.Frames;
  for (const TFrameSegRec& traced : f.FrameTraceList) {
    if (traced.Member >= 9000) continue;
    std::int32_t result = kNoIndex;
    for (std::size_t k = 0; k < f.FrameList.size(); ++k) {
      const TFrameRec& frame = f.FrameList[k];
      const TIndexRange r = ClampedRange(frame.FirstSeg, frame.EndSeg, f.FrameSegList.size());
      for (std::size_t i = r.First; i < r.End; ++i) {
        if (SameFrameSegment(traced, f.FrameSegList[i], kSameSegment)) {
          result = static_cast<std::int32_t>(k);
          // Leaves the segment loop only, so the search goes on and a later frame with the same
          // segment replaces this result.
          break;
        }
      }
    }
    if (result != kNoIndex) return result;
  }
  return kNoIndex;
}

bool IsInteriorFrame(TComplexModel& m) {
  const TFrameLists& f = m.Frames;
  m.TestOutline.clear();
  const TFrameRec* frame = f.Current();
  if (!frame) return false;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  for (std::size_t i = r.First; i < r.End; ++i) {
    m.TestOutline.push_back(GeomPoint{f.FrameSegList[i].StartX, f.FrameSegList[i].StartY});
  }
  const auto& points = m.PointsOf(m.CurFloor);
  for (const TComplexRec& g : m.MembersOf(m.CurFloor)) {
    if (g.Part != kPlanKindGirder || g.ShapeCode == -1) continue;
    const TVertexRange range = VerticesOf(g, points.size());
    for (std::int32_t j = range.First; j < range.End; ++j) {
      const TComplexPtRec& p = points[static_cast<std::size_t>(j)];
      // One girder vertex outside is enough: an outer perimeter encloses all girders, a single
      // room does not. A floor without girders therefore gives false. The call takes y before x.
      if (!PointInOutline(m, kInsideRay, p.Y, p.X)) return true;
    }
  }
  return false;
}

void RotateExteriorFrame(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  ClearFrameTrace(m.Frames);
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  // The trace list serves as a copy to read from while the frame's own range is overwritten; the
  // last trace held in it is lost.
  f.FrameTraceList.assign(f.FrameSegList.begin() + static_cast<std::ptrdiff_t>(r.First),
                          f.FrameSegList.begin() + static_cast<std::ptrdiff_t>(r.End));
  const std::size_t n = f.FrameTraceList.size();
  std::size_t start = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const TFrameSegRec& s = f.FrameTraceList[i];
    const TFrameSegRec& best = f.FrameTraceList[start];
    if (DistanceSq(GeomPoint{s.StartX, s.StartY}, kExteriorStart) <
        DistanceSq(GeomPoint{best.StartX, best.StartY}, kExteriorStart)) {
      start = i;
    }
  }
  for (std::size_t k = 0; k < n; ++k) f.FrameSegList[r.First + k] = f.FrameTraceList[(start + k) % n];
}

bool FindRunNodes(TComplexModel& m, std::int32_t member) {
  const auto& members = m.MembersOf(m.CurFloor);
  if (member < 0 || static_cast<std::size_t>(member) >= members.size()) return false;
  const TComplexRec& r = members[static_cast<std::size_t>(member)];
  GeomPoint a{}, b{};
  if (!WallLineEnds(m, m.CurFloor, r.Index, r.FirstSeg, r.SegCount, a, b)) return false;
  m.Frames.WallNodeAX = a.x;
  m.Frames.WallNodeAY = a.y;
  m.Frames.WallNodeBX = b.x;
  m.Frames.WallNodeBY = b.y;
  return true;
}

void ChooseFrame(TComplexModel& m, TComplexViewState& v, std::int32_t index) {
  m.Frames.CurFrame = index;
  // The index must be a row of FrameList; TraceFrameFrom rules out the 9999 of a failed lookup
  // before it calls.
  const TFrameRec& frame = m.Frames.FrameList[static_cast<std::size_t>(index)];
  v.ListBox1Tag = 2;
  v.ListBox1Index = index;
  v.Edit21Text = frame.RoomName.str();
  const std::string kind = frame.FormworkKind.str();
  // A kind text starting with 3 selects row 3; one that is empty or starts otherwise leaves the
  // row as it was.
  if (!kind.empty() && kind[0] >= '0' && kind[0] <= '9') v.ComboBox4Index = kind[0] - '0';
}

}  // namespace vorn
