/*
 * Moves the page's current entry between the stored lists and the working records, and supplies
 * the names shown for it. ListKind, CurFloor and EntryIndex together select the entry. Loading and
 * deleting treat a main record and its companions as one, linked by a shared index. An EntryIndex
 * equal to the number of entries stands for the new blank entry: loading then clears the working
 * records, and the name box gets a prefix derived from the last name in the list.
 */
#include "lists/list_entry_access.h"

namespace vorn {

namespace {

bool ValidFloor(std::int32_t floor) { return floor >= 1 && floor <= kMaxListFloors; }

// A position past the end gives a blank record, so a companion list that is too short never leaves
// the previous entry's data in the buffer.
template <class T>
void LoadAt(const std::vector<T>& list, std::size_t pos, T& buf) {
  buf = pos < list.size() ? list[pos] : T{};
}

// Does nothing past the end, so a shorter companion list is left alone.
template <class T>
void EraseAt(std::vector<T>& list, std::size_t pos) {
  if (pos < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
}

// Returns copies, which stay valid when the lists change afterwards.
template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& list) {
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const T& r : list) names.push_back(r.Name.str());
  return names;
}

// Names of the current page in list order, so a name's index here is also its EntryIndex. An
// invalid floor gives an empty page.
std::vector<std::string> PageNames(const TMemberLists& m) {
  const std::int32_t f = m.CurFloor;
  switch (m.ListKind) {
    case kListFooting: return NamesOf(m.FootingList);
    case kListColumn: return ValidFloor(f) ? NamesOf(m.ColumnLists[f]) : std::vector<std::string>{};
    case kListGirder: return ValidFloor(f) ? NamesOf(m.GirderLists[f]) : std::vector<std::string>{};
    case kListRPlate: return NamesOf(m.RPlateList);
    case kListSlab: return NamesOf(m.SlabList);
    case kListWall: return NamesOf(m.WallList);
    case kListPedestal: return ValidFloor(f) ? NamesOf(m.PedestalLists[f]) : std::vector<std::string>{};
    case kListVoid: return NamesOf(m.VoidList);
    default: return {};
  }
}

}  // namespace

// Used when no earlier name offers a prefix. The footing, column and pedestal values satisfy the
// first-letter rules of CheckListName; girders on floor 1 get "FG" instead of "G".
const char* DefaultPrefix(std::int32_t kind, std::int32_t floor) {
  switch (kind) {
    case kListFooting: return "F";
    case kListColumn: return "C";
    case kListGirder: return floor == 1 ? "FG" : "G";
    case kListRPlate: return "FS";
    case kListSlab: return "S";
    case kListWall: return "W";
    case kListPedestal: return "C";
    default: return "";
  }
}

void LoadListEntry(TMemberLists& m) {
  // CountListEntries gives 0 for a per-floor kind on an invalid floor, so every index ends here
  // and the floor indexing below is reached only with a valid floor.
  if (m.EntryIndex < 0 || m.EntryIndex >= m.CountListEntries(m.ListKind)) {
    m.ClearListEntry();
    return;
  }
  const auto i = static_cast<std::size_t>(m.EntryIndex);
  const std::int32_t f = m.CurFloor;
  switch (m.ListKind) {
    case kListFooting: LoadAt(m.FootingList, i, m.FootingBuf); break;
    case kListColumn:
      LoadAt(m.ColumnLists[f], i, m.ColumnBuf);
      LoadAt(m.ColumnHoopLists[f], i, m.ColumnHoopBuf);
      LoadAt(m.ColumnAddLists[f], i, m.ColumnAddBuf);
      break;
    case kListGirder:
      LoadAt(m.GirderLists[f], i, m.GirderBuf);
      LoadAt(m.NunoLists[f], i, m.NunoBuf);
      break;
    case kListRPlate:
      LoadAt(m.RPlateList, i, m.RPlateBuf);
      LoadAt(m.RPlateVoidList, i, m.RPlateVoidBuf);
      break;
    case kListSlab:
      LoadAt(m.SlabList, i, m.SlabBuf);
      LoadAt(m.SlabVoidList, i, m.SlabVoidBuf);
      break;
    case kListWall: LoadAt(m.WallList, i, m.WallBuf); break;
    case kListPedestal:
      LoadAt(m.PedestalLists[f], i, m.PedestalBuf);
      LoadAt(m.PedestalHoopLists[f], i, m.PedestalHoopBuf);
      LoadAt(m.PedestalAddLists[f], i, m.PedestalAddBuf);
      break;
    case kListVoid: LoadAt(m.VoidList, i, m.VoidBuf); break;
    default: break;
  }
}

// Erases the main record and its companions at the same index; leaving one out would shift all
// later pairs by one.
void DeleteListEntry(TMemberLists& m) {
  if (m.EntryIndex < 0 || m.EntryIndex >= m.CountListEntries(m.ListKind)) return;
  const auto i = static_cast<std::size_t>(m.EntryIndex);
  const std::int32_t f = m.CurFloor;
  switch (m.ListKind) {
    case kListFooting: EraseAt(m.FootingList, i); break;
    case kListColumn:
      EraseAt(m.ColumnLists[f], i);
      EraseAt(m.ColumnHoopLists[f], i);
      EraseAt(m.ColumnAddLists[f], i);
      break;
    case kListGirder:
      EraseAt(m.GirderLists[f], i);
      EraseAt(m.NunoLists[f], i);
      break;
    case kListRPlate:
      EraseAt(m.RPlateList, i);
      EraseAt(m.RPlateVoidList, i);
      break;
    case kListSlab:
      EraseAt(m.SlabList, i);
      EraseAt(m.SlabVoidList, i);
      break;
    case kListWall: EraseAt(m.WallList, i); break;
    case kListPedestal:
      EraseAt(m.PedestalLists[f], i);
      EraseAt(m.PedestalHoopLists[f], i);
      EraseAt(m.PedestalAddLists[f], i);
      break;
    case kListVoid: EraseAt(m.VoidList, i); break;
    default: break;
  }
  // EntryIndex is not moved, so it now selects the entry that followed, or the new blank entry if
  // the last one was deleted. The working records are blank until LoadListEntry is called.
  m.ClearListEntry();
}

std::string NewEntryPrefix(const TMemberLists& m) {
  const std::vector<std::string> names = PageNames(m);
  std::string prefix;
  if (!names.empty()) {
    // Digits and "." are never the second byte of a double-byte character.
    const std::string& last = names.back();
    // "FG12A" gives "FG". A name without digits or a point is taken whole, and "12" gives an empty
    // prefix, which falls through to the default.
    prefix = last.substr(0, last.find_first_of("0123456789."));
  }
  if (prefix.empty()) prefix = DefaultPrefix(m.ListKind, m.CurFloor);
  return prefix;
}

// An existing entry shows its stored name; any other index, the new entry's included, shows the
// proposed prefix.
std::string ShownListName(const TMemberLists& m) {
  const std::vector<std::string> names = PageNames(m);
  if (m.EntryIndex >= 0 && static_cast<std::size_t>(m.EntryIndex) < names.size())
    return names[static_cast<std::size_t>(m.EntryIndex)];
  return NewEntryPrefix(m);
}

void FillListNameCombo(TMemberLists& m, TListView& view) {
  const std::vector<std::string> names = PageNames(m);
  view.SetItems("cbLstName", names);
  // The items are refreshed on every call, but focus and text change only for the new blank entry:
  // with three names that is EntryIndex 3.
  if (static_cast<std::int32_t>(names.size()) != m.EntryIndex) return;
  const std::string prefix = NewEntryPrefix(m);
  view.Focus("cbLstName");
  view.SetText("cbLstName", prefix);
  // The position is the prefix length in bytes, so "FG" passes 2, with a selection length of 0.
  view.Select("cbLstName", static_cast<std::int32_t>(prefix.size()), 0);
}

}  // namespace vorn
