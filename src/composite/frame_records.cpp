#include "composite/frame_records.h"

#include <algorithm>

namespace vorn {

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
  if (r.End < r.First) r.End = r.First;
  return r;
}

void CopyFramePolygon(TFrameLists& f, std::int32_t trace) {
  f.FrameWorkPtsA.clear();
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  for (std::size_t i = r.End; i > r.First; --i) {
    const TFrameSegRec& s = f.FrameSegList[i - 1];
    if (s.Trace == trace) f.FrameWorkPtsA.push_back(TFramePtRec{0, kNoIndex, s.EndX, s.EndY});
  }
}

}  // namespace vorn
