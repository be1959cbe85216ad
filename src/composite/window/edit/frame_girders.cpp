/*
 * Adds the girders that reach into the room to the current frame as closed polygons cut to the
 * room's outline. AddInnerGirders drives the work: it collects the girders, then loads each one
 * into FrameWorkPtsB, clips it against the room in FrameWorkPtsA and appends the result from
 * FrameWorkPtsC under a trace number of its own. The inside tests go through the model's single
 * TestOutline, so the outline must be loaded before the points are marked. Edges shared between
 * polygons are marked at the end, once all of them are in the list.
 */
#include "composite/window/edit/frame_girders.h"

#include <vector>

#include "composite/composite_section_geometry.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kInsideRay = 300.0f;
constexpr float kSameCorner = 0.01f;
constexpr float kPredecessor = 0.005f;
constexpr float kSharedEdge = 0.01f;
constexpr std::int32_t kInside = 0;
constexpr std::int32_t kOutside = 1;
constexpr std::int32_t kStateShared = -1;
constexpr std::int32_t kStateSharedLater = -2;

void LoadTestOutline(TComplexModel& m, const std::vector<TFramePtRec>& pts) {
  m.TestOutline.clear();
  for (const TFramePtRec& p : pts) m.TestOutline.push_back(GeomPoint{p.X, p.Y});
}

void MarkInside(TComplexModel& m, std::vector<TFramePtRec>& pts) {
  // PointInOutline takes Y before X.
  for (TFramePtRec& p : pts) p.Mark = PointInOutline(m, kInsideRay, p.Y, p.X) ? kInside : kOutside;
}

GeomPoint At(const TFramePtRec& p) { return GeomPoint{p.X, p.Y}; }

}  // namespace

void CollectInnerGirders(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  m.TestOutline.clear();
  if (const TFrameRec* frame = f.Current()) {
    const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
    for (std::size_t i = r.First; i < r.End; ++i) {
      // Uses every segment of the frame as the room's outline, so this has to run while the frame
      // holds only its perimeter, before girder segments are appended.
      m.TestOutline.push_back(GeomPoint{f.FrameSegList[i].StartX, f.FrameSegList[i].StartY});
    }
  }
  ClearInnerGirders(f);
  if (m.TestOutline.empty()) return;
  const auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec& g = members[i];
    if (g.Part != kPlanKindGirder || g.ShapeCode == -1) continue;
    const auto vertices = MemberVertices(m, m.CurFloor, g);
    for (std::size_t j = 0; j < vertices.size(); ++j) {
      const TComplexPtRec& a = *vertices[j];
      const TComplexPtRec& b = *vertices[(j + 1) % vertices.size()];
      // Tests the middles of the edges, not the corners: a girder from x = -0.3 to 6.3 across a
      // room 6 m wide has all its corners outside, but its long edges have their middles at x = 3.
      // One hit is enough, and the break keeps the girder from being listed twice.
      const float mx = static_cast<float>(a.X + (static_cast<ld>(b.X) - a.X) / 2);
      const float my = static_cast<float>(a.Y + (static_cast<ld>(b.Y) - a.Y) / 2);
      if (PointInOutline(m, kInsideRay, my, mx)) {
        f.InnerGirderList.push_back(static_cast<std::int32_t>(i));
        break;
      }
    }
  }
}

void ClipGirderToFrame(TComplexModel& m, std::int32_t marksOnly) {
  TFrameLists& f = m.Frames;
  auto& room = f.FrameWorkPtsA;
  auto& girder = f.FrameWorkPtsB;
  LoadTestOutline(m, room);
  for (TFramePtRec& p : room) p.Mark = kInside;
  MarkInside(m, girder);
  LoadTestOutline(m, girder);
  MarkInside(m, room);
  for (TFramePtRec& a : room) {
    if (a.Mark != kInside) continue;
    for (TFramePtRec& b : girder) {
      if (b.Mark != kInside || !WithinBoth(At(a), At(b), kSameCorner)) continue;
      // Where a room corner and a girder corner coincide, only the room's is kept, so the clipped
      // polygon gets no double point. It takes over the girder's reference, which becomes the
      // Member of the segment that starts there.
      b.Mark = kOutside;
      a.Reference = b.Reference;
    }
  }
  std::size_t roomCornersIn = 0;
  for (const TFramePtRec& a : room) roomCornersIn += a.Mark == kInside;
  if (marksOnly != 0) return;
  ClearFrameWorkPtsC(f);
  auto& clipped = f.FrameWorkPtsC;
  if (roomCornersIn == 0) {
    for (const TFramePtRec& b : girder) {
      if (b.Mark == kInside) clipped.push_back(b);
    }
    return;
  }
  for (const TFramePtRec& a : room) {
    if (a.Mark == kInside) clipped.push_back(a);
  }
  // Each girder corner in the room goes after the point that matches the
  // corner before it; one without such a point is left out.
  for (std::size_t i = 0; i < girder.size(); ++i) {
    if (girder[i].Mark != kInside) continue;
    // With R1 and R2 in the list and a girder corner G0 dropped because it coincides with R2, G1
    // finds G0's place at R2 and gives R1, R2, G1; G2 then follows G1. An inserted corner can thus
    // lead the next one in.
    const TFramePtRec& before = girder[i == 0 ? girder.size() - 1 : i - 1];
    for (std::size_t k = 0; k < clipped.size(); ++k) {
      if (!WithinBoth(At(clipped[k]), At(before), kPredecessor)) continue;
      clipped.insert(clipped.begin() + static_cast<std::ptrdiff_t>(k + 1), girder[i]);
      break;
    }
  }
}

void AddClippedGirderSegs(TComplexModel& m, std::int32_t k) {
  TFrameLists& f = m.Frames;
  const auto& pts = f.FrameWorkPtsC;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const TFramePtRec& a = pts[i];
    const TFramePtRec& b = pts[(i + 1) % pts.size()];
    TFrameSegRec s;
    s.Member = a.Reference;
    s.Trace = k;
    s.Kind = kPlanKindGirder;
    s.StartX = a.X;
    s.StartY = a.Y;
    s.EndX = b.X;
    s.EndY = b.Y;
    f.FrameSegList.push_back(s);
  }
}

void MarkSharedGirderSegs(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  // Goes backwards and stops at the first perimeter segment met, so it relies on the perimeter
  // standing ahead of the girders in the frame's range.
  for (std::size_t i = r.End; i > r.First; --i) {
    TFrameSegRec& s = f.FrameSegList[i - 1];
    if (s.Trace == kFrameTracePerimeter) break;
    for (std::size_t k = r.First; k < r.End; ++k) {
      TFrameSegRec& t = f.FrameSegList[k];
      if (t.Trace >= s.Trace) continue;
      if (!WithinBoth(GeomPoint{t.StartX, t.StartY}, GeomPoint{s.EndX, s.EndY}, kSharedEdge) ||
          !WithinBoth(GeomPoint{t.EndX, t.EndY}, GeomPoint{s.StartX, s.StartY}, kSharedEdge)) {
        continue;
      }
      // Neighbouring polygons run along a common edge in opposite directions, hence the crossed
      // comparison above. A perimeter segment keeps its state; the girder segments get a state
      // other than 0, and BuildFrameLabels does not start a label from them.
      if (t.Trace > 0) t.State = kStateShared;
      s.State = kStateSharedLater;
      break;
    }
  }
}

void AddInnerGirders(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  CollectInnerGirders(m);
  CopyFramePolygon(f, kFrameTracePerimeter);
  const auto& members = m.MembersOf(m.CurFloor);
  std::int32_t k = 0;
  for (const std::int32_t index : f.InnerGirderList) {
    // Counts up even when the clipping leaves nothing, so numbers may be missing but always rise
    // through the list.
    ++k;
    ClearFrameWorkPtsB(f);
    for (const TComplexPtRec* p : MemberVertices(m, m.CurFloor, members[static_cast<std::size_t>(index)])) {
      f.FrameWorkPtsB.push_back(TFramePtRec{0, index, p->X, p->Y});
    }
    ClipGirderToFrame(m, 0);
    AddClippedGirderSegs(m, k);
    // EndSeg grows by the number of segments just appended, one per clipped point. That holds only
    // while the current frame's segments are the last in FrameSegList.
    if (TFrameRec* frame = f.Current()) frame->EndSeg += static_cast<std::int32_t>(f.FrameWorkPtsC.size());
  }
  MarkSharedGirderSegs(m);
}

}  // namespace vorn
