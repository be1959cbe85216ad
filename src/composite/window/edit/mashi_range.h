#pragma once
// Where a beam thickening lies along its girder: the picked girder's extent
// on the section, the start and end the user picks or types (clamped to the
// girder), the step ruler under the length view, the girder's own extent on
// its plan line (from its vertices and the line's nodes), the thickening
// list's line, and the recalculation of a floor's thickenings against the
// current plan. Positions are metres along the girder's line, the section's
// x. No window code: the window shows the texts these routines return.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// MashiGirderStart / MashiGirderEnd: the least and greatest x of part
// CurSectionPart of the current floor's section; nothing happens when there
// is no such part.
void CalcMashiGirderExtent(const TComplexModel& m, TComplexViewState& v);

// One pick or typed position of the range. The first after a reset is the
// start (clamped to the girder's start, and snapped to it within 0.001 m;
// one past the girder's end is its end, so that no range runs off the
// girder), every later one the end (clamped and snapped to the girder's end; a
// position before the start makes it the start and the old start the end).
// The edit that shows the pick (2 start, 3 end) and its text, mm from
// MashiOrigin.
// A position that would leave the range without length (both ends on the
// same point, as when the end is clamped to a start already at the
// girder's end) is refused: the range stays as it was and Message says why.
struct TMashiRangeEntry {
  int Edit = 2;
  std::string Text;
  std::string Message;
};
inline constexpr char kEmptyRangeMessage[] =
    "打増しの範囲の長さが0になります（始点と終点が同じ位置です）。梁の範囲内で入力し直してください。";
TMashiRangeEntry SetMashiRange(TComplexViewState& v, float x);

// A length in mm typed into a field of the thickening input (`field`:
// "始点", "終点", ...): a number within +-kLongestTypedMm. False with the
// message, naming the field, of a text that is no number or out of range.
inline constexpr long double kLongestTypedMm = 99999;
bool TypedMillimetres(const std::string& text, const std::string& field, long double& mm, std::string& message);
// The range half of that check, for a number already read.
bool WithinTypedMillimetres(long double mm, const std::string& field, std::string& message);

// The step ruler's three candidates around HoverPos for the step box row
// (0 "100mm", 1 "10mm", 2 "1mm"): the position below, at and above it in
// steps, each followed by "x00", "x0" or "x".
std::vector<std::string> StepRulerTexts(const TComplexViewState& v, int stepRow);
// The position a candidate text gives when its "x" is replaced by `digit`
// (mm from MashiOrigin): metres along the line; false for a text that is no
// number then.
bool StepRulerPosition(const TComplexViewState& v, const std::string& candidate, int digit, float& x);

// The start node of segment `segment` of line `lineId` on the current floor
// (a negative index taken plus 10000); false when the floor has no such
// segment.
bool FindSegmentStartNode(const TComplexModel& m, std::int32_t lineId, std::int32_t segment, std::int32_t& node);

// Work marks of the current floor's points first ... end - 1 back to 0.
void ClearVertexMarks(TComplexModel& m, std::int32_t first, std::int32_t end);

// A girder of the current floor on its plan line: the line's name ("**" when
// empty), the distance from the line's first node to the girder segment's
// start node, and the girder's near and far faces as distances along the
// line from that first node.
// The thickening record takes the girder's identity: shape, index, kind,
// name, line, segments and run levels.
void TakeMashiGirder(TMashiconRec& w, const TComplexRec& member, std::int32_t index);

struct TGirderOnLine {
  std::string LineName = "**";
  float SegStart = 0;
  float GirderStart = 0, GirderEnd = 0;
};
TGirderOnLine LocateGirderOnLine(TComplexModel& m, std::int32_t member);

// The thickening list's line: "[" line " " segment "⇒ ] " padded to 13
// bytes, the girder name padded to 8, then each face's letter and mm.
std::string MashiListLine(const std::string& lineName, std::int32_t firstSegment, const TMashiconRec& r);

// The editing state that a walk over the floor's girders changes and puts
// back when it ends: WorkMashi, SelectedMember, the girder's extent and the
// range.
class TMashiEditScope {
 public:
  TMashiEditScope(TComplexModel& m, TComplexViewState& v);
  ~TMashiEditScope();
  TMashiEditScope(const TMashiEditScope&) = delete;
  TMashiEditScope& operator=(const TMashiEditScope&) = delete;
  const TMashiconRec& SavedWork() const { return work_; }

 private:
  TComplexModel& m_;
  TComplexViewState& v_;
  TMashiconRec work_;
  std::int32_t member_;
  float girderStart_, girderEnd_, start_, end_;
};

// Every thickening of the current floor brought up to date with the plan:
// each keeps its girder, faces and position rule (from its girder's start,
// to its end, the whole girder, or an offset from the segment's start
// node); `rebuildOutline` completes the record from the range in `v`
// (range fields and straight outline). Records whose status is then
// negative stay as they were. Returns the list lines of the records
// updated; the range state and WorkMashi are as before the call.
std::vector<std::string> RecalcFloorMashiRecords(TComplexModel& m, TComplexViewState& v,
                                                 const std::function<void()>& rebuildOutline);

}  // namespace vorn
