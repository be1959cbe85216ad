/*
 * Edits the marks that make up a group on the current floor and runs the popup commands on them.
 * CollectSimilarMembers fills SimilarList with one summed code per matching member, and Group
 * later reads those codes back to mark the members that meet every ticked criterion. Cut, Ungroup
 * and Paste work from the resulting marks, or from picked openings and slits while EditStage is 1.
 * ColourMark holds the visible state, while GroupMarker remembers membership when a member is
 * picked as representative.
 */
#include "composite/window/edit/plan_group.h"

#include <cmath>
#include <string>
#include <vector>

#include "composite/window/edit/opening_placement.h"
#include "composite/window/views/plan_fixture_labels.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kInGroupFrom = 9000.0f;
constexpr float kSameLevel = 0.01f;
constexpr std::int32_t kNoMatch = -1;

void Repaint(const TComplexModel& m) {
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
}

template <class T>
std::vector<T>* FloorList(std::vector<std::vector<T>>& lists, std::int32_t floor) {
  return InList(floor, lists.size()) ? &lists[static_cast<std::size_t>(floor)] : nullptr;
}

// The wall at `index` of the current floor carries the group mark.
bool WallGrouped(const TComplexModel& m, std::int32_t index) {
  const auto& members = m.MembersOf(m.CurFloor);
  return InList(index, members.size()) && members[static_cast<std::size_t>(index)].ColourMark == kMarkGrouped;
}

// Keeps the records of `list` that `keep` accepts, in their order.
template <class T, class Keep>
void KeepOnly(std::vector<T>& list, Keep keep) {
  // The kept records close up, so an index into the list taken before a cut may afterwards mean
  // another record.
  std::vector<T> kept;
  for (const T& r : list)
    if (keep(r)) kept.push_back(r);
  list.swap(kept);
}

void Cut(TComplexModel& m, const TComplexViewState& v) {
  // With a rectangle selection the records' own marks decide and the walls' group marks are
  // ignored; without one it is the reverse.
  const bool picked = v.EditStage == 1;
  if (m.EditMode == kComplexModeOpening) {
    if (auto* fixes = FloorList(m.Data.FloorFixes, m.CurFloor))
      KeepOnly(*fixes, [&](const TFixAllRec& f) { return picked ? f.Mark == 0 : !WallGrouped(m, f.MemberIndex); });
  } else if (m.EditMode == kComplexModeSlit) {
    if (auto* slits = FloorList(m.Data.FloorSlits, m.CurFloor))
      KeepOnly(*slits, [&](const TRegSlitRec& s) {
        return picked ? s.SlitStatus == 0 : !WallGrouped(m, s.SlitMemberIndex);
      });
  }
}

void Group(TComplexModel& m, const TComplexViewState& v) {
  auto& members = m.MembersOf(m.CurFloor);
  for (const TSimilarRec& e : m.SimilarList) {
    if (!InList(e.Member, members.size())) continue;
    const std::string code = std::to_string(e.Code);
    // The codes 1, 20 and 300 fill separate decimal places, so a digit search tells which criteria
    // matched. Code 301 has '1' and '3' but no '2': it passes with N4 and N9 ticked and fails once
    // N5 is ticked too.
    const auto has = [&](char digit) { return code.find(digit) != std::string::npos; };
    if ((v.N4Checked && !has('1')) || (v.N5Checked && !has('2')) || (v.N9Checked && !has('3'))) continue;
    TComplexRec& r = members[static_cast<std::size_t>(e.Member)];
    r.ColourMark = kMarkGrouped;
    r.GroupMarker = kGroupMarker;
  }
}

void Ungroup(TComplexModel& m, const TComplexViewState& v) {
  if (v.EditStage == 1) {
    if (auto* fixes = FloorList(m.Data.FloorFixes, m.CurFloor))
      for (TFixAllRec& f : *fixes)
        if (f.Mark == 1) f.Mark = 0;
    return;
  }
  for (TComplexRec& r : m.MembersOf(m.CurFloor)) {
    // The representative keeps both its colour and its group marker, so ResetGroupMarks can still
    // turn it into a group member afterwards.
    if (r.ColourMark == kMarkPicked) continue;
    r.ColourMark = 0;
    r.GroupMarker = 0.0f;
  }
}

void Paste(TComplexModel& m, TComplexViewState& v, platform::gfx::TCanvas* plan) {
  auto* fixes = FloorList(m.Data.FloorFixes, m.CurFloor);
  const auto& members = m.MembersOf(m.CurFloor);
  if (!fixes || !InList(m.SelectedMember, members.size())) return;
  const TComplexRec source = members[static_cast<std::size_t>(m.SelectedMember)];
  // The count is taken before anything is appended, so the copies are not copied in turn. With 3
  // openings, 2 of them on the source wall, and 4 grouped walls, up to 8 records are added while
  // the loop still ends at 3.
  const std::size_t before = fixes->size();
  for (std::size_t k = 0; k < before; ++k) {
    // Held by value because push_back below may move the list's storage, which would leave a
    // reference dangling.
    const TFixAllRec original = (*fixes)[k];
    if (original.MemberIndex != m.SelectedMember) continue;
    float along = 0;
    if (!OpeningAlongWall(m, m.CurFloor, source, GeomPoint{original.AttachX, original.AttachY}, along)) continue;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const TComplexRec& wall = members[i];
      // The source wall gets no second copy as long as its mark is picked and not grouped.
      if (wall.ColourMark != kMarkGrouped) continue;
      const TWallPoint at = OpeningPointOnWall(m, m.CurFloor, wall, along);
      // A wall that cannot take the opening is passed over, and the remaining walls still get
      // theirs.
      if (!at.Found) {
        if (!at.Message.empty()) m.Tell(at.Message);
        continue;
      }
      // The copy takes its source's name, code, level and count; the
      // elevation places it by its code, as after 開口位置.
      TFixAllRec rec = original;
      rec.Mark = 0;
      rec.ResetValue = kNotSet;
      rec.AttachX = rec.MarkX = at.Point.x;
      rec.AttachY = rec.MarkY = at.Point.y;
      rec.MemberIndex = static_cast<std::int32_t>(i);
      rec.Row = wall.Index;
      rec.Seg = wall.FirstSeg;
      fixes->push_back(rec);
      if (plan) DrawPlanLabel(*plan, m, v, static_cast<std::int32_t>(fixes->size()) - 1);
    }
  }
}

}  // namespace

bool InGroup(const TComplexRec& r) { return r.GroupMarker >= kInGroupFrom; }

void ResetGroupMarks(TComplexModel& m) {
  for (TComplexRec& r : m.MembersOf(m.CurFloor)) {
    if (r.ColourMark != kMarkPicked) continue;
    // A wall that was in the group before it was picked still has its marker of at least 9000 and
    // goes back to grouped; one with marker 0 becomes plain.
    r.ColourMark = InGroup(r) ? kMarkGrouped : 0;
  }
}

void ToggleGroupMember(TComplexModel& m, std::int32_t index) {
  auto& members = m.MembersOf(m.CurFloor);
  if (!InList(index, members.size())) return;
  TComplexRec& r = members[static_cast<std::size_t>(index)];
  if (r.ColourMark != kMarkGrouped) {
    r.ColourMark = kMarkGrouped;
    r.GroupMarker = kGroupMarker;
  } else {
    r.ColourMark = 0;
    r.GroupMarker = 0.0f;
  }
}

std::int32_t MatchSimilarMember(const TComplexModel& m, const TComplexViewState& v, const TComplexRec& member,
                                std::int32_t kind, std::int32_t line, const std::string& name, float level) {
  std::int32_t flags = kNoMatch;
  // The first match replaces -1 instead of adding to it, since -1 + 20 would give 19 and spoil the
  // digits that Group searches.
  const auto add = [&flags](std::int32_t code) { flags = flags == kNoMatch ? code : flags + code; };
  // With N4 ticked, a member of the right kind but another name gets 0, not -1, and so is still
  // listed. If its level matches as well the code becomes 0 + 20 = 20.
  if (v.N4Checked && member.Part == kind) flags = member.Name.str() == name ? kSimilarName : 0;
  // Levels 3.0 and 3.4 give a mean of 3.2, and the hovered level must differ from it by less than
  // 0.01.
  const ld mean = (static_cast<ld>(member.Level1) + member.Level2) / 2;
  if (v.N5Checked && member.Part == kind && std::fabs(static_cast<ld>(level) - mean) < kSameLevel) add(kSimilarLevel);
  // The line criterion applies to girders in girder mode and walls in opening mode, so it adds
  // nothing in slit mode.
  const bool lineKind = (member.Part == kPlanKindGirder && m.EditMode == kComplexModeMashi) ||
                        (member.Part == kPlanKindWall && m.EditMode == kComplexModeOpening);
  if (v.N9Checked && lineKind && member.Index == line) add(kSimilarLine);
  return flags;
}

void CollectSimilarMembers(TComplexModel& m, const TComplexViewState& v, std::int32_t kind, std::int32_t line,
                           const std::string& name, float level) {
  m.SimilarList.clear();
  const auto& members = m.MembersOf(m.CurFloor);
  const std::size_t n = members.size();
  for (std::size_t j = 0; j < n; ++j) {
    // For kinds other than walls the index runs backwards: with 4 members, j = 0 gives 3 and j = 3
    // gives 0.
    const std::size_t i = kind == kPlanKindWall ? j : n - 1 - j;
    const std::int32_t flags = MatchSimilarMember(m, v, members[i], kind, line, name, level);
    if (flags != kNoMatch) m.SimilarList.push_back(TSimilarRec{flags, static_cast<std::int32_t>(i)});
  }
}

void PlanPopupCommand(TComplexModel& m, TComplexViewState& v, platform::gfx::TCanvas* plan) {
  switch (m.PopupCommand) {
    case kPopupCut:
      Cut(m, v);
      Repaint(m);
      break;
    case kPopupPaste:
      // Paste is ignored while a rectangle selection is active. It asks for no repaint, as it
      // draws each new label itself.
      if (m.EditMode == kComplexModeOpening && v.EditStage == 0) Paste(m, v, plan);
      break;
    case kPopupGroup:
      Group(m, v);
      Repaint(m);
      break;
    case kPopupUngroup:
      Ungroup(m, v);
      Repaint(m);
      break;
    default: break;
  }
  // Reset only after the command has run, because Cut, Ungroup and Paste all read the stage. It is
  // reset for unhandled commands too.
  v.EditStage = 0;
}

}  // namespace vorn
