/*
 * Selects a list entry through the shared fields ListKind, CurFloor and EntryIndex and loads it
 * for the print pages.
 */
#include "lists/print/print_entry.h"

#include "app/program_tables.h"
#include "lists/list_counts.h"
#include "lists/list_entry_access.h"

namespace vorn {

bool StartListPrint(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind) {
  const bool perFloor = PerFloorKind(kind);
  if (perFloor && (floor < 1 || floor > kMaxListFloors)) return false;
  // Set before the count, so an empty list still leaves kind and floor changed; a refused floor
  // changes nothing.
  m.ListKind = kind;
  if (perFloor) m.CurFloor = floor;
  if (m.CountListEntries(kind) == 0) return false;
  page.SetLandscape();
  return true;
}

void LoadEntryForPrint(TMemberLists& m, std::int32_t floor, std::int32_t kind, std::int32_t i) {
  m.ListKind = kind;
  if (PerFloorKind(kind)) m.CurFloor = floor;
  // LoadListEntry gets no index, so all three fields must be set first.
  m.EntryIndex = i;
  LoadListEntry(m);
}

std::string LoadedEntryName(TMemberLists& m, std::int32_t kind) {
  auto* name = WorkingName(m, kind);
  return name != nullptr ? name->str() : std::string();
}

std::string FloorNameText(std::int32_t floor) {
  if (floor < 0 || floor > 100) return std::string();
  return FloorNames[floor].str();
}

}  // namespace vorn
