/*
 * Translates a slot number of the current page into the address of a field in the working records,
 * and stores bar sizes, values and multipliers through it. SlotBarRow and SlotValuePair choose the
 * record by ListKind, so ListKind must be set before a slot is used. The Store routines build on
 * these two and do nothing when the page lacks the slot. The pointers lead into `m` itself: a
 * write changes the working record, not the lists, and a later load into that record shows through
 * them.
 */
#include "lists/list_slots.h"

namespace vorn {

namespace {

// A template because column and pedestal records are different types with the same field names.
// Slots 3 and 4 come from the addition record, the others from the main one.
template <class Col, class Add>
TLstBarRow* ColumnSlot(Col& c, Add& add, std::int32_t slot) {
  switch (slot) {
    case 1: return &c.MainBarA;
    case 2: return &c.MainBarB;
    case 3: return &add.MainBarC;
    case 4: return &add.MainBarD;
    case 5: return &c.FootBar;
    case 6: return &c.HeadBar;
    case 7: return &c.CHoopOuterBar;
    case 8: return &c.GHoopOuterBar;
    case 9: return &c.DiamondBar;
    case 10: return &c.TieBarX;
    case 11: return &c.TieBarY;
    case 12: return &c.PedestalHoopBar;
    default: return nullptr;
  }
}

// Each range subtracts its first slot: 37 gives ties[2], ShortTie3. Slots 19..34 fall through to
// nullptr, as SlotValuePair serves them.
TLstBarRow* SlabSlot(TSlabLstRec& s, TVoidSlabLstRec& comp, std::int32_t slot) {
  TLstBarRow* main[] = {&s.ShortTop1,   &s.ShortTop2,   &s.ShortTop3,    &s.ShortBottom1, &s.ShortBottom2,
                        &s.ShortBottom3, &s.LongTop1,   &s.LongTop2,     &s.LongTop3,     &s.LongBottom1,
                        &s.LongBottom2, &s.LongBottom3, &s.ShortShoulder, &s.LongShoulder};
  TLstBarRow* zone4[] = {&comp.ShortTop4, &comp.ShortBottom4, &comp.LongTop4, &comp.LongBottom4};
  TLstBarRow* ties[] = {&comp.ShortTie1, &comp.ShortTie2, &comp.ShortTie3, &comp.ShortTie4,
                        &comp.LongTie1,  &comp.LongTie2,  &comp.LongTie3,  &comp.LongTie4};
  if (slot >= 1 && slot <= 14) return main[slot - 1];
  if (slot >= 15 && slot <= 18) return zone4[slot - 15];
  if (slot >= 35 && slot <= 42) return ties[slot - 35];
  return nullptr;
}

}  // namespace

// The position in each `rows` array is the slot number less 1, so moving an element would redirect
// the cells of every later slot that shifts. The range is tested before the array is indexed.
TLstBarRow* SlotBarRow(TMemberLists& m, std::int32_t slot) {
  switch (m.ListKind) {
    case kListFooting: {
      TFootingLstRec& f = m.FootingBuf;
      TLstBarRow* rows[] = {&f.BaseBarX, &f.BaseBarY, &f.SkirtBarX, &f.SkirtBarY, &f.DiamondBar, &f.HoopBar};
      return slot >= 1 && slot <= 6 ? rows[slot - 1] : nullptr;
    }
    case kListColumn: return ColumnSlot(m.ColumnBuf, m.ColumnAddBuf, slot);
    case kListPedestal: return ColumnSlot(m.PedestalBuf, m.PedestalAddBuf, slot);
    case kListGirder: {
      TGirderLstRec& g = m.GirderBuf;
      TLstBarRow* rows[] = {&g.TopBarA,    &g.TopBarB,    &g.TopBarC,    &g.BottomBarA, &g.BottomBarB, &g.BottomBarC,
                            &g.StpBarA,    &g.StpBarB,    &g.StpBarC,    &g.SubStpBarA, &g.SubStpBarB, &g.SubStpBarC,
                            &g.WebBar,     &g.TieBarA,    &g.TieBarB,    &g.TieBarC};
      return slot >= 1 && slot <= 16 ? rows[slot - 1] : nullptr;
    }
    case kListRPlate: return SlabSlot(m.RPlateBuf, m.RPlateVoidBuf, slot);
    case kListSlab: return SlabSlot(m.SlabBuf, m.SlabVoidBuf, slot);
    case kListWall: {
      TWallLstRec& w = m.WallBuf;
      TLstBarRow* rows[] = {&w.VertOuter, &w.VertInner, &w.HorzOuter, &w.HorzInner, &w.TieBar,
                            &w.VertTaper, &w.HorzTaper, &w.OpenVert,  &w.OpenHorz,  &w.OpenDiag};
      return slot >= 1 && slot <= 10 ? rows[slot - 1] : nullptr;
    }
    default: return nullptr;
  }
}

// Casting const away is sound here because the other overload only forms an address and writes
// nothing, and the result is const again.
const TLstBarRow* SlotBarRow(const TMemberLists& m, std::int32_t slot) {
  return SlotBarRow(const_cast<TMemberLists&>(m), slot);
}

// The companion record exists for the two slab kinds alone, so other pages get nullptr whatever
// the slot. Slot 30 gives VoidCounts2[3].
TValuePair* SlotValuePair(TMemberLists& m, std::int32_t slot) {
  TVoidSlabLstRec* comp = m.ListKind == kListRPlate ? &m.RPlateVoidBuf
                          : m.ListKind == kListSlab ? &m.SlabVoidBuf
                                                    : nullptr;
  if (comp == nullptr) return nullptr;
  if (slot >= 19 && slot <= 26) return &comp->VoidCounts1[slot - 19];
  if (slot >= 27 && slot <= 34) return &comp->VoidCounts2[slot - 27];
  return nullptr;
}

const TValuePair* SlotValuePair(const TMemberLists& m, std::int32_t slot) {
  return SlotValuePair(const_cast<TMemberLists&>(m), slot);
}

void StoreListCell(TMemberLists& m, std::int32_t dia1, std::int32_t dia2, std::int32_t slot) {
  TLstBarRow* row = SlotBarRow(m, slot);
  if (row == nullptr) return;
  row->Dia1 = dia1;
  row->Dia2 = dia2;
  // The test for two zeros must come first, since 0 and 0 would also satisfy the next one. Sizes
  // 13 and 0 give 1, 13 and 16 give 2.
  if (dia1 == 0 && dia2 == 0)
    row->DiaCount = 0;
  else if (dia1 < 1 || dia2 < 1)
    row->DiaCount = 1;
  else
    row->DiaCount = 2;
}

void StoreListValues(TMemberLists& m, std::int32_t value1, std::int32_t value2, std::int32_t slot) {
  // No slot has both a pair and a bar row, so the values land in one place.
  if (TValuePair* pair = SlotValuePair(m, slot)) {
    pair->Value1 = value1;
    pair->Value2 = value2;
  } else if (TLstBarRow* row = SlotBarRow(m, slot)) {
    row->Value1 = value1;
    row->Value2 = value2;
  }
}

// Slots without a multiplier cell are dropped, so that no Times value changes unseen; on the
// girder page this leaves out the web bar, slot 13, between the two ranges.
void StoreListTimes(TMemberLists& m, std::int32_t times, std::int32_t slot) {
  bool shown = false;
  switch (m.ListKind) {
    case kListColumn:
    case kListPedestal: shown = slot == 10 || slot == 11; break;
    case kListGirder: shown = (slot >= 10 && slot <= 12) || (slot >= 14 && slot <= 16); break;
    default: break;
  }
  if (!shown) return;
  if (TLstBarRow* row = SlotBarRow(m, slot)) row->Times = times;
}

}  // namespace vorn
