/*
 * Erases, copies and reloads the thickenings, openings and slits held in the model's data.
 * Openings and slits are kept in one list per floor, indexed by floor number, while thickenings
 * sit in the single MashiList. Records point to their member by its position in the floor's member
 * list, so copying between floors means renumbering them. Most changes stay in memory; only
 * EraseAllMashiAndSlits writes files.
 */
#include "composite/window/edit/data_operations.h"

#include <algorithm>
#include <limits>

#include "composite/complex_lists.h"
#include "composite/placed_openings.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::int32_t kGirderKind = 2;

// A missing file and a file without records both give an empty list. A caller that must tell them
// apart tests FileExists itself, as ReloadPlacedOpenings does.
template <class T>
std::vector<T> ReadIfPresent(const std::string& path) {
  if (!fs::FileExists(path)) return {};
  return fs::ReadCountedFile<T>(path, std::numeric_limits<std::int32_t>::max());
}

// The comparison is exact and follows the direction: a member from (0,0) to (5,0) does not match
// one from (5,0) to (0,0).
bool SamePlace(const TComplexPLocRec& a, const TComplexPLocRec& b) {
  return a.Part == b.Part && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

template <class T, class Pred>
void RemoveIf(std::vector<T>& list, Pred pred) {
  // remove_if only moves the kept records forward, in their order; erase then cuts off the
  // leftover tail.
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

}  // namespace

std::string FixReserveFileName(std::int32_t floor) { return "ComplexFixFszRsv" + std::to_string(floor) + ".vrn"; }

void EraseFloorRecords(TComplexModel& m, std::int32_t mode, TMashiconRec& workMashi) {
  CompositeData& d = m.Data;
  switch (mode) {
    case kComplexModeMashi:
      d.MashiList.clear();
      d.UnmatchedMashi.clear();
      // The thickening being edited is emptied too, so it does not outlive the list it belongs to.
      workMashi = TMashiconRec{};
      break;
    case kComplexModeOpening: m.Data.FloorFixes[static_cast<std::size_t>(m.CurFloor)].clear(); break;
    case kComplexModeSlit: m.Data.FloorSlits[static_cast<std::size_t>(m.CurFloor)].clear(); break;
    default: break;
  }
}

void EraseMemberRecords(TComplexModel& m, std::int32_t mode) {
  const std::int32_t member = m.SelectedMember;
  CompositeData& d = m.Data;
  switch (mode) {
    case kComplexModeMashi:
      RemoveIf(d.MashiList, [member](const TMashiconRec& r) { return r.MemberIndex == member; });
      break;
    case kComplexModeOpening:
      RemoveIf(d.FloorFixes[static_cast<std::size_t>(m.CurFloor)],
               [member](const TFixAllRec& f) { return f.MemberIndex == member; });
      break;
    case kComplexModeSlit:
      // Slits are erased on the viewed floor, not on CurFloor, and a ViewFloor outside 1 to
      // FloorCount must not index the list.
      if (m.ViewFloor < 1 || m.ViewFloor > m.FloorCount) break;
      RemoveIf(d.FloorSlits[static_cast<std::size_t>(m.ViewFloor)],
               [member](const TRegSlitRec& s) { return s.SlitMemberIndex == member; });
      break;
    default: break;
  }
}

void EraseAllMashiAndSlits(TComplexModel& m) {
  {
    // The files of all floors are written and committed before the lists in memory are cleared, so
    // an exception while writing leaves those lists as they were.
    fs::FileSetScope files;
    for (std::int32_t f = 1; f <= m.FloorCount; ++f)
      fs::WriteCountedFile(fs::JoinPath(m.WorkDir, MashiconFileName(f)), std::vector<TMashiconRec>{});
    files.Commit();
  }
  m.Data.MashiList.clear();
  m.Data.UnmatchedMashi.clear();
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) m.Data.FloorSlits[static_cast<std::size_t>(f)].clear();
}

// Replaces MashiList with the source floor's thickenings, matched by the place of their member: a
// record on source member 4 moves to member 7 if both places agree. Returns how many records were
// dropped. A source floor without a thickening file leaves the list empty and returns 0.
std::int32_t CopyFloorMashi(TComplexModel& m, std::int32_t source) {
  const auto sourcePlaces = ReadIfPresent<TComplexPLocRec>(fs::JoinPath(m.WorkDir, ComplexFloorFileName(kComplexPLocStem, source)));
  const auto places = ReadIfPresent<TComplexPLocRec>(fs::JoinPath(m.WorkDir, ComplexFloorFileName(kComplexPLocStem, m.CurFloor)));
  std::vector<TMashiconRec> copied = ReadIfPresent<TMashiconRec>(fs::JoinPath(m.WorkDir, MashiconFileName(source)));
  const auto& members = m.MembersOf(m.CurFloor);
  std::vector<bool> linked(copied.size(), false);
  if (!sourcePlaces.empty()) {
    for (std::size_t p = 0; p < places.size(); ++p) {
      const auto found = std::find_if(sourcePlaces.begin(), sourcePlaces.end(),
                                      [&](const TComplexPLocRec& s) { return SamePlace(s, places[p]); });
      if (found == sourcePlaces.end()) continue;
      const auto was = static_cast<std::int32_t>(found - sourcePlaces.begin());
      for (std::size_t k = 0; k < copied.size(); ++k) {
        // A renumbered record must not be matched again. If a record was moved to index 7 and a
        // later place matches source member 7, it would be moved a second time without this flag.
        if (linked[k] || copied[k].MemberIndex != was) continue;
        copied[k].MemberIndex = static_cast<std::int32_t>(p);
        linked[k] = true;
      }
    }
  } else {
    // Without the source floor's places an index is kept only where it
    // names a girder of this floor.
    for (std::size_t k = 0; k < copied.size(); ++k) {
      const std::int32_t i = copied[k].MemberIndex;
      linked[k] = i >= 0 && static_cast<std::size_t>(i) < members.size() &&
                  members[static_cast<std::size_t>(i)].Part == kGirderKind;
    }
  }
  std::vector<TMashiconRec> kept;
  for (std::size_t k = 0; k < copied.size(); ++k) {
    const std::int32_t i = copied[k].MemberIndex;
    // The new index comes from the places file, so it is checked against the member list before it
    // is used there.
    if (!linked[k] || i < 0 || static_cast<std::size_t>(i) >= members.size()) continue;
    const TComplexRec& girder = members[static_cast<std::size_t>(i)];
    // A thickening stored on a member that is no girder (a column at the
    // same place) would be linked to that member: it is not copied.
    if (girder.Part != kGirderKind) continue;
    // Line and segment numbers are taken from the girder of this floor, as those read from the
    // file describe the source floor's girder.
    copied[k].LineIndex = girder.Index;
    copied[k].FirstSegment = girder.FirstSeg;
    copied[k].SegmentCount = girder.SegCount;
    kept.push_back(copied[k]);
  }
  m.Data.MashiList = std::move(kept);
  // With 10 records read and 7 kept the result is 3; the kept list has been moved away by now, so
  // its size is taken from MashiList.
  return static_cast<std::int32_t>(copied.size() - m.Data.MashiList.size());
}

std::string CopyDropMessage(std::int32_t dropped) {
  return std::to_string(dropped) + "個の梁打ち増しがコピーされませんでした";
}

// Replaces placed openings with those in the reserve files, for the current floor or for all
// floors. Only the all-floors form also reloads the lists and the opening sizes.
void ReloadPlacedOpenings(TComplexModel& m, bool allFloors) {
  CompositeData& d = m.Data;
  if (allFloors) {
    LoadAllComplexLists(m);
    // The sizes of the opening list again; the free sizes made in this
    // project stay, since placed openings name them.
    const std::size_t types = static_cast<std::size_t>(std::max<std::int32_t>(d.OpeningTypeCount, 0));
    // Free sizes follow the first OpeningTypeCount entries: with 5 types and 8 sizes, entries 5 to
    // 7 are saved. The min keeps the start inside a list shorter than the type count.
    std::vector<TFixSizeRec> free(d.FixSizeList.begin() + static_cast<std::ptrdiff_t>(std::min(types, d.FixSizeList.size())),
                                  d.FixSizeList.end());
    d.BuildFixSizeList(m.WorkDir);
    // Cut or padded to exactly the type count, so that the free sizes appended next start right
    // behind the types.
    d.FixSizeList.resize(static_cast<std::size_t>(std::max<std::int32_t>(d.OpeningTypeCount, 0)));
    d.FixSizeList.insert(d.FixSizeList.end(), free.begin(), free.end());
  }
  const std::int32_t first = allFloors ? 1 : m.CurFloor;
  const std::int32_t last = allFloors ? m.FloorCount : m.CurFloor;
  for (std::int32_t f = first; f <= last; ++f) {
    const std::string path = fs::JoinPath(m.WorkDir, FixReserveFileName(f));
    // Without the plan's reserve there is nothing to replace the openings with.
    if (!fs::FileExists(path)) continue;
    d.FloorFixes[static_cast<std::size_t>(f)] = ReadIfPresent<TFixAllRec>(path);
  }
  // Runs after all replacements, and also when no reserve file was found.
  CheckPlacedOpenings(m);
}

// The openings of the current floor stay in the list; only their ResetValue goes back to not set.
void ResetOpeningPositions(TComplexModel& m) {
  for (TFixAllRec& f : m.Data.FloorFixes[static_cast<std::size_t>(m.CurFloor)]) f.ResetValue = kNotSet;
}

}  // namespace vorn
