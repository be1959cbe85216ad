/*
 * Carries a range picked on one girder over to the picked and grouped members of the floor and
 * adds a record to MashiList for each one whose outline step succeeds. The panel is checked first,
 * so input that fails stores nothing. The range is then turned into an offset and a length, and
 * each pass puts the girder, its range and a fresh work record into the shared model and view
 * state before the outline is built and the input read.
 */
#include "composite/window/edit/mashi_apply.h"

#include <cmath>

#include "composite/window/edit/mashi_range.h"

namespace vorn {

namespace {

constexpr float kUnsetAbove = 9000.0f;
constexpr float kSnap = 0.001f;
constexpr float kWholeLength = 9999.0f;
constexpr std::int32_t kEditedColour = 0x00008000;
constexpr std::int32_t kStoredColour = 0x00FF0000;

bool InGroup(const TComplexRec& r) { return r.GroupMarker > 9000.0f; }

}  // namespace

std::int32_t GroupedMemberCount(const TComplexModel& m, bool& representativeGrouped) {
  std::int32_t n = 0;
  representativeGrouped = false;
  for (const TComplexRec& r : m.MembersOf(m.CurFloor)) {
    if (!InGroup(r)) continue;
    ++n;
    // A picked member outside the group is not counted, although ApplyMashiRecords handles it as
    // well.
    if (r.ColourMark == kMarkPicked) representativeGrouped = true;
  }
  return n;
}

TMashiApplyResult ApplyMashiRecords(TComplexModel& m, TComplexViewState& v, TMashiPanel& panel,
                                    const std::function<void()>& buildOutline) {
  TMashiApplyResult result;
  const bool startSet = v.MashiStart <= kUnsetAbove;
  const bool endSet = v.MashiEnd <= kUnsetAbove;
  if (!startSet && !endSet) return result;
  result.RangeSet = true;
  // Every text is checked before anything is stored.
  result.Message = CheckMashiPanel(panel, v.WorkMashi, TSectionRead::ByFlags);
  if (!result.Message.empty()) return result;
  const TMashiEditScope scope(m, v);
  const TMashiconRec& saved = scope.SavedWork();
  // Read now, because the loop overwrites both view fields for each girder.
  const float girderStart = v.MashiGirderStart, girderEnd = v.MashiGirderEnd;
  // A range with one end picked runs to the girder's other end.
  const float start = startSet ? v.MashiStart : girderStart;
  const float end = endSet ? v.MashiEnd : girderEnd;
  const float dStart = start - girderStart;
  const float dEnd = girderEnd - end;
  float length = end - start;
  // 9999 stands for the full girder, so each one runs to its own end. Otherwise the length is
  // kept: 2 to 5 on a girder from 0 to 8 becomes 12 to 15 on one starting at 10.
  if (std::fabs(dStart) < kSnap && std::fabs(dEnd) < kSnap) length = kWholeLength;
  // A start alone at the girder's end runs to that same end: no range.
  if (std::fabs(length) < kSnap) {
    result.Message = kEmptyRangeMessage;
    return result;
  }

  auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec member = members[i];
    if (member.ColourMark != kMarkPicked && !InGroup(member)) continue;
    m.SelectedMember = static_cast<std::int32_t>(i);
    const TGirderOnLine g = LocateGirderOnLine(m, m.SelectedMember);
    v.MashiSegStart = g.SegStart;
    if (member.ShapeCode == 2) {
      // An arc girder takes the picked range as it is.
      v.MashiGirderStart = girderStart;
      v.MashiGirderEnd = girderEnd;
      v.MashiStart = start;
      v.MashiEnd = end;
    } else {
      v.MashiGirderStart = g.GirderStart;
      v.MashiGirderEnd = g.GirderEnd;
      v.MashiStart = g.GirderStart + dStart;
      v.MashiEnd = length == kWholeLength ? g.GirderEnd : v.MashiStart + length;
    }
    TMashiconRec& w = v.WorkMashi;
    // Each girder starts from the saved record, so nothing read for the one before carries over.
    w = saved;
    w.MashiStatus = 0;
    TakeMashiGirder(w, member, m.SelectedMember);
    w.DrawColour = kEditedColour;
    if (buildOutline) buildOutline();
    // The status was reset to 0 above, so a negative one arose in this pass; such a girder gets no
    // record.
    if (w.MashiStatus < 0) continue;
    ReadMashiInput(panel, w, v);
    TMashiconRec stored = w;
    stored.DrawColour = kStoredColour;
    m.Data.MashiList.push_back(stored);
    result.Lines.push_back(MashiListLine(g.LineName, stored.FirstSegment, stored));
  }
  return result;
}

}  // namespace vorn
