#pragma once
// The formwork frames of the composite-member window (mode 20): in memory
// only, built while the window is open, shown on the plan and in the frame
// elevation, stored in no file and read by no calculation. The records are
// plain structs; the frame pick fills the lists.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/sentinels.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

// Trace numbers of frame segments: 0 the perimeter, 1 ... 998 the outline
// of the k-th inner girder, 1000 the inner trace.
inline constexpr std::int32_t kFrameTracePerimeter = 0;
inline constexpr std::int32_t kFrameTraceInner = 1000;

// One frame: a room (interior) or the outer perimeter (exterior), with its
// ranges [first, end) in the segment, dimension and label lists.
struct TFrameRec {
  std::uint8_t Interior = 0;
  ShortString<20> RoomName;
  ShortString<20> FormworkKind;
  std::int32_t FirstSeg = 0, EndSeg = 0;
  std::int32_t FirstDim = 0, EndDim = 0;
  std::int32_t FirstLabel = 0, EndLabel = 0;
};

// One segment of a frame outline.
struct TFrameSegRec {
  std::int32_t WorkMark = 0;
  std::int32_t Member = kNoIndex;     // member whose edge it follows; 9999 none
  std::uint8_t AgainstRun = 0;
  std::int32_t Trace = 0;
  std::int32_t Kind = 0;              // 1 column, 2 girder, 5 wall, 20 free opening, 55 "SW"
  std::int32_t State = 0;
  float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  float CentreX = 0, CentreY = 0;
  float Arc = 0;                      // signed radius; 0 straight
};

// One dimension of a frame: P1-P2 and P3-P4 the extension lines, P2-P4 the
// dimension line; side 0 bottom, 1 right, 2 top, 3 left.
struct TFrameDimRec {
  std::int32_t State = 0;
  std::int32_t Side = 0;
  std::int32_t Kind = 51;
  std::int32_t Reserved = 0;
  float Length = 0;  // m
  float P1X = 0, P1Y = 0, P2X = 0, P2Y = 0, P3X = 0, P3Y = 0, P4X = 0, P4Y = 0;
};

// Frame label kinds.
inline constexpr std::int32_t kFrameLabelText = 2;
inline constexpr std::int32_t kFrameLabelRinged = 55;

// One label of a frame at its centre (X, Y); orientation 0 horizontal,
// 1 vertical, 4 neither.
struct TFrameLabelRec {
  std::int32_t Kind = kFrameLabelText;
  std::int32_t Orientation = 0;
  ShortString<12> Text;
  float X = 0, Y = 0;
};

// One point of the frame scratch lists.
struct TFramePtRec {
  std::int32_t Mark = 0;
  std::int32_t Reference = kNoIndex;
  float X = 0, Y = 0;
};

// One free opening line drawn by the user in mode 20: shape 0 straight,
// 2 arc round the centre with a signed radius.
struct TFreeOpeningRec {
  std::int32_t Used = 0;
  std::int32_t Shape = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  float CentreX = 0, CentreY = 0, Radius = 0;
};

// One extension line of the dimension chains while they are built: state
// -1 free, 0 taken by the side being built, -9999 passed.
struct TDimExtRec {
  std::int32_t State = -1;
  float InnerX = 0, InnerY = 0, OuterX = 0, OuterY = 0;
};

struct TFrameLists {
  std::vector<TFrameRec> FrameList;
  std::vector<TFrameSegRec> FrameSegList;
  std::vector<TFrameDimRec> FrameDimList;
  std::vector<TFrameLabelRec> FrameLabelList;
  std::vector<TFreeOpeningRec> FreeOpeningList;
  std::vector<TFramePtRec> FrameWorkPtsA, FrameWorkPtsB, FrameWorkPtsC;
  // The outline of the last trace, before it becomes a frame's segments.
  std::vector<TFrameSegRec> FrameTraceList;
  // Members (indices in the floor's members) of the girders reaching into
  // the current frame, in member order.
  std::vector<std::int32_t> InnerGirderList;
  std::vector<TDimExtRec> DimExtList;
  // The first and last node of the run FindRunNodes looked up last.
  float WallNodeAX = 0, WallNodeAY = 0, WallNodeBX = 0, WallNodeBY = 0;
  std::int32_t CurFrame = -1;  // index in FrameList; -1 none
  // The unrolled current frame: its length along the strip and the storey
  // height (m).
  float FrameElevLength = 0, FrameElevHeight = 0;

  // The current frame, or null.
  TFrameRec* Current();
  const TFrameRec* Current() const;
};

// Empties FrameWorkPtsA and fills it with the end points of the current
// frame's segments of that trace number, from the last segment to the first
// (mark 0, reference 9999). Nothing without a current frame.
void CopyFramePolygon(TFrameLists& f, std::int32_t trace);

// Both segments run between the same two points (either way round), each
// coordinate within the tolerance.
bool SameFrameSegment(const TFrameSegRec& a, const TFrameSegRec& b, float tolerance);

// Each empties its scratch list.
void ClearFrameTrace(TFrameLists& f);
void ClearFrameWorkPtsA(TFrameLists& f);
void ClearFrameWorkPtsB(TFrameLists& f);
void ClearFrameWorkPtsC(TFrameLists& f);
void ClearInnerGirders(TFrameLists& f);
void ClearDimExt(TFrameLists& f);

// The range [first, end) of a frame clamped to the list's size.
struct TIndexRange {
  std::size_t First = 0, End = 0;
};
TIndexRange ClampedRange(std::int32_t first, std::int32_t end, std::size_t size);

}  // namespace vorn
