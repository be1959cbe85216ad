/*
 * Reads or sets single fields of the bar row that SlotBarRow finds for a slot, answering 0 where
 * there is no such row.
 */
#include "lists/bar_row_access.h"

#include "lists/list_slots.h"

namespace vorn {

namespace {

bool SlabPage(const TMemberLists& m) { return m.ListKind == kListRPlate || m.ListKind == kListSlab; }

}  // namespace

std::int32_t VoidCountRowSlot(std::int32_t slot) {
  // Indexed by slot - 19, four zones to each void row, with the fourth zone's bar row in 15 to 18.
  // Slot 30 gives index 11, hence bar row 17.
  static const std::int32_t rows[16] = {1, 2, 3, 15, 4, 5, 6, 16, 7, 8, 9, 17, 10, 11, 12, 18};
  return slot >= 19 && slot <= 34 ? rows[slot - 19] : 0;
}

std::int32_t BarRowDiaCount(const TMemberLists& m, std::int32_t slot) {
  if (SlabPage(m) && VoidCountRowSlot(slot) != 0) slot = VoidCountRowSlot(slot);
  const TLstBarRow* row = SlotBarRow(m, slot);
  return row != nullptr ? row->DiaCount : 0;
}

std::int32_t BarRowTimes(const TMemberLists& m, std::int32_t slot) {
  bool carries = false;
  if (m.ListKind == kListColumn || m.ListKind == kListPedestal) carries = slot == 10 || slot == 11;
  // Slot 13 is left out: it is the girder's single row, which has no multiplier cell in the grid.
  if (m.ListKind == kListGirder) carries = (slot >= 10 && slot <= 12) || (slot >= 14 && slot <= 16);
  const TLstBarRow* row = carries ? SlotBarRow(m, slot) : nullptr;
  return row != nullptr ? row->Times : 0;
}

void SetBarRowMode(TMemberLists& m, std::int32_t slot, std::uint8_t mode) {
  // Without a bar row for the slot, nothing is set.
  if (TLstBarRow* row = SlotBarRow(m, slot)) row->Mode = mode;
}

std::uint8_t BarRowMode(const TMemberLists& m, std::int32_t slot) {
  if (SlabPage(m) && slot >= 35) return 0;
  const TLstBarRow* row = SlotBarRow(m, slot);
  return row != nullptr ? row->Mode : 0;
}

bool IsVoidSlabEntry(const TMemberLists& m) {
  if (m.ListKind == kListRPlate) return VoidSlabFlag(m.RPlateVoidBuf, true) != 0;
  if (m.ListKind == kListSlab) return VoidSlabFlag(m.SlabVoidBuf, false) != 0;
  return false;
}

}  // namespace vorn
