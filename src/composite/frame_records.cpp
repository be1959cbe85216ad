/*
 * Gives access to the current frame and to the scratch lists used while frames are built. Frames
 * hold only indices into the shared segment list, so CopyFramePolygon gets its frame from Current
 * and passes the stored range through ClampedRange before reading any segment.
 */
#include "composite/frame_records.h"

#include <algorithm>
#include <cmath>

namespace vorn {

// The pointer goes into FrameList itself, so adding or removing frames can leave it dangling.
TFrameRec* TFrameLists::Current() {
  if (CurFrame < 0 || static_cast<std::size_t>(CurFrame) >= FrameList.size()) return nullptr;
  return &FrameList[static_cast<std::size_t>(CurFrame)];
}

const TFrameRec* TFrameLists::Current() const {
  if (CurFrame < 0 || static_cast<std::size_t>(CurFrame) >= FrameList.size()) return nullptr;
  return &FrameList[static_cast<std::size_t>(CurFrame)];
}

TIndexRange ClampedRange(std::int32_t first, std::int32_t end, std::size_t size) {
  const auto clamp = [size](std::int32_t v) {
    return v < 0 ? std::size_t{0} : std::min(static_cast<std::size_t>(v), size);
  };
  TIndexRange r{clamp(first), clamp(end)};
  // A reversed range becomes empty: with size 10, (4, 2) gives 4 to 4, while (-3, 12) gives 0 to
  // 10.
  if (r.End < r.First) r.End = r.First;
  return r;
}

void CopyFramePolygon(TFrameLists& f, std::int32_t trace) {
  // Cleared before the frame test, so no old points remain when there is no current frame.
  f.FrameWorkPtsA.clear();
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  // i stays one above the index read, so the unsigned counter cannot wrap when First is 0.
  for (std::size_t i = r.End; i > r.First; --i) {
    const TFrameSegRec& s = f.FrameSegList[i - 1];
    if (s.Trace == trace) f.FrameWorkPtsA.push_back(TFramePtRec{0, kNoIndex, s.EndX, s.EndY});
  }
}

bool SameFrameSegment(const TFrameSegRec& a, const TFrameSegRec& b, float tolerance) {
  // The bound is inclusive, so tolerance 0 still matches equal coordinates.
  const auto near = [tolerance](float x, float y) { return std::fabs(static_cast<long double>(x) - y) <= tolerance; };
  const bool same = near(a.StartX, b.StartX) && near(a.StartY, b.StartY) && near(a.EndX, b.EndX) && near(a.EndY, b.EndY);
  const bool reverse =
      near(a.StartX, b.EndX) && near(a.StartY, b.EndY) && near(a.EndX, b.StartX) && near(a.EndY, b.StartY);
  return same || reverse;
}

// clear keeps the vector's capacity, so refilling reuses the memory.
void ClearFrameTrace(TFrameLists& f) { f.FrameTraceList.clear(); }
void ClearFrameWorkPtsA(TFrameLists& f) { f.FrameWorkPtsA.clear(); }
void ClearFrameWorkPtsB(TFrameLists& f) { f.FrameWorkPtsB.clear(); }
void ClearFrameWorkPtsC(TFrameLists& f) { f.FrameWorkPtsC.clear(); }
void ClearInnerGirders(TFrameLists& f) { f.InnerGirderList.clear(); }
void ClearDimExt(TFrameLists& f) { f.DimExtList.clear(); }

}  // namespace vorn
