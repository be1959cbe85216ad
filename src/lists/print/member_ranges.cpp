/*
 * Copies and erases rectangles of overview cells in the member lists, and works out the overview's
 * floor steps. A range is first turned into entry indexes by Selected, using the member list
 * alone. ForKindLists then applies the same indexes to that list and its companions, which belong
 * together by index. A change to one list of a kind must therefore be made to its companions too.
 */
#include "lists/print/member_ranges.h"

#include <type_traits>
#include <vector>

#include "lists/list_counts.h"

namespace vorn {

namespace {

bool FloorOk(std::int32_t floor) { return floor >= 1 && floor <= kMaxListFloors; }

// Calls fn(from, to) for the member list of `kind` and each of its
// companion lists, from the lists of one floor to those of another. False
// for a kind without lists or a floor outside them.
template <class Fn>
bool ForKindLists(TMemberLists& m, std::int32_t kind, std::int32_t from, std::int32_t to, Fn fn) {
  // Floors are tested before a list is touched, so a refused copy or erase changes nothing. Kinds
  // without floors ignore both numbers.
  if (PerFloorKind(kind) && (!FloorOk(from) || !FloorOk(to))) return false;
  switch (kind) {
    // The one project-wide list is passed as source and destination, so a copy appends to the list
    // it reads.
    case kListFooting: fn(m.FootingList, m.FootingList); return true;
    case kListColumn:
      fn(m.ColumnLists[from], m.ColumnLists[to]);
      fn(m.ColumnHoopLists[from], m.ColumnHoopLists[to]);
      fn(m.ColumnAddLists[from], m.ColumnAddLists[to]);
      return true;
    case kListGirder:
      fn(m.GirderLists[from], m.GirderLists[to]);
      fn(m.NunoLists[from], m.NunoLists[to]);
      return true;
    case kListRPlate:
      fn(m.RPlateList, m.RPlateList);
      fn(m.RPlateVoidList, m.RPlateVoidList);
      return true;
    case kListSlab:
      fn(m.SlabList, m.SlabList);
      fn(m.SlabVoidList, m.SlabVoidList);
      return true;
    case kListWall: fn(m.WallList, m.WallList); return true;
    case kListPedestal:
      fn(m.PedestalLists[from], m.PedestalLists[to]);
      fn(m.PedestalHoopLists[from], m.PedestalHoopLists[to]);
      fn(m.PedestalAddLists[from], m.PedestalAddLists[to]);
      return true;
    default: return false;
  }
}

// The entries of the member list on `floor` whose cells lie in the range.
std::vector<std::size_t> Selected(const TMemberLists& m, std::int32_t kind, std::int32_t floor,
                                  const TEntryRange& r) {
  // The indexes come out ascending, which EraseEntryRange relies on.
  std::vector<std::size_t> out;
  const auto count = static_cast<std::int32_t>(KindEntryNames(m, kind, floor).size());
  for (std::int32_t i = 0; i < count; ++i)
    if (InRange(r, i)) out.push_back(static_cast<std::size_t>(i));
  return out;
}

}  // namespace

// Entry 45 lies in column 45 / 20 + 1 = 3, row 45 % 20 + 1 = 6.
std::int32_t OverviewCol(std::int32_t i) { return i / kOverviewRows + 1; }
std::int32_t OverviewRow(std::int32_t i) { return i % kOverviewRows + 1; }

// The range is a rectangle, not a run of entries: columns 1 to 2 with rows 3 to 4 hold entries 2,
// 3, 22 and 23. Cells count from 1, so a range of zeros holds none.
bool InRange(const TEntryRange& r, std::int32_t i) {
  const std::int32_t c = OverviewCol(i), row = OverviewRow(i);
  return c >= r.Left && c <= r.Right && row >= r.Top && row <= r.Bottom;
}

std::int32_t CopyEntryRange(TMemberLists& m, std::int32_t kind, std::int32_t fromFloor, std::int32_t toFloor,
                            const TEntryRange& range) {
  if (kind < kListFooting || kind > kListPedestal) return 0;
  // Selected reads the source floor before ForKindLists tests it, hence the early test; toFloor is
  // left to ForKindLists.
  if (PerFloorKind(kind) && !FloorOk(fromFloor)) return 0;
  const std::vector<std::size_t> picked = Selected(m, kind, fromFloor, range);
  const bool done = ForKindLists(m, kind, fromFloor, toFloor, [&picked](auto& from, auto& to) {
    using Rec = typename std::decay_t<decltype(from)>::value_type;
    // Copies first: the source may be the destination.
    std::vector<Rec> copies;
    // A companion list too short for an index supplies a blank record, so that the lists of the
    // kind grow by the same number.
    for (std::size_t i : picked) copies.push_back(i < from.size() ? from[i] : Rec{});
    to.insert(to.end(), copies.begin(), copies.end());
  });
  return done ? static_cast<std::int32_t>(picked.size()) : 0;
}

std::int32_t EraseEntryRange(TMemberLists& m, std::int32_t kind, std::int32_t floor, const TEntryRange& range) {
  if (kind < kListFooting || kind > kListPedestal) return 0;
  if (PerFloorKind(kind) && !FloorOk(floor)) return 0;
  const std::vector<std::size_t> picked = Selected(m, kind, floor, range);
  const bool done = ForKindLists(m, kind, floor, floor, [&picked](auto& list, auto&) {
    // Erasing from the back keeps the remaining indexes valid: with 2 and 5 picked, 5 goes first
    // and 2 still means the same entry. Indexes beyond a shorter companion list are passed over.
    for (auto i = picked.rbegin(); i != picked.rend(); ++i)
      if (*i < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(*i));
  });
  return done ? static_cast<std::int32_t>(picked.size()) : 0;
}

bool HasDuplicateNames(const TMemberLists& m, std::int32_t kind, std::int32_t floor) {
  if (kind < kListFooting || kind > kListPedestal) return false;
  const std::vector<std::string_view> names = KindEntryNames(m, kind, floor);
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[i] == names[j]) return true;
  return false;
}

std::int32_t OverviewFloor(std::int32_t kind, std::int32_t floor, std::int32_t basementCount) {
  // Raising comes before capping. With basementCount 1, a pedestal's floor 1 becomes 2 and floor 5
  // becomes 3.
  if (floor == 1 && (kind == kListColumn || kind == kListPedestal)) floor = 2;
  if (kind == kListPedestal && floor > basementCount + 2) floor = basementCount + 2;
  return floor;
}

std::int32_t OverviewFloorUp(std::int32_t kind, std::int32_t floor, std::int32_t floorCount,
                             std::int32_t basementCount) {
  return OverviewFloor(kind, floor == floorCount ? 1 : floor + 1, basementCount);
}

std::int32_t OverviewFloorDown(std::int32_t kind, std::int32_t floor, std::int32_t floorCount,
                               std::int32_t basementCount) {
  // Floor 2 counts as the bottom for columns and pedestals; otherwise the step to 1 would be
  // raised to 2 again and the button would stick there.
  const bool fromBottom = floor == 1 || (floor == 2 && (kind == kListColumn || kind == kListPedestal));
  return OverviewFloor(kind, fromBottom ? floorCount : floor - 1, basementCount);
}

}  // namespace vorn
