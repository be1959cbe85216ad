/*
 * Checks how a slot number, read together with ListKind, leads to a field of the working records,
 * and what the three store functions write there. SlotBarRow gives the bar row or null, and the
 * stores change only the fields they are meant for. ListKind must be set first, since the same
 * number means another row on another page.
 */
#include "lists/list_slots.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vorn {
namespace {

// DiaCount counts the sizes above zero, while the sizes themselves are stored as given: -1 and 4
// give a count of 1. Slot 5 of a girder page is BottomBarB.
TEST(StoreListCell, SetsBothSizesAndTheirCount) {
  struct Case {
    std::int32_t dia1, dia2, count;
  };
  const Case cases[] = {{3, 0, 1}, {3, 5, 2}, {0, 0, 0}, {0, 4, 1}, {-1, 4, 1}};
  for (const Case& c : cases) {
    TMemberLists m;
    m.ListKind = kListGirder;
    m.GirderBuf.BottomBarB.Mode = 1;
    StoreListCell(m, c.dia1, c.dia2, 5);
    EXPECT_EQ(m.GirderBuf.BottomBarB.Dia1, c.dia1);
    EXPECT_EQ(m.GirderBuf.BottomBarB.Dia2, c.dia2);
    EXPECT_EQ(m.GirderBuf.BottomBarB.DiaCount, c.count) << c.dia1 << "," << c.dia2;
    EXPECT_EQ(m.GirderBuf.BottomBarB.Mode, 1);  // the mode is never written
  }
}

// Slot 16 is TieBarC on a girder page but ShortBottom4 of the companion on a slab page. One m
// serves all cases because the table holds addresses inside it.
TEST(SlotTable, AddressesTheRowsOfEachPageKind) {
  TMemberLists m;
  struct Case {
    std::int32_t kind, slot;
    const void* row;
  };
  const Case cases[] = {
      {kListFooting, 6, &m.FootingBuf.HoopBar},        {kListColumn, 3, &m.ColumnAddBuf.MainBarC},
      {kListColumn, 12, &m.ColumnBuf.PedestalHoopBar}, {kListPedestal, 3, &m.PedestalAddBuf.MainBarC},
      {kListPedestal, 4, &m.PedestalAddBuf.MainBarD},  {kListGirder, 13, &m.GirderBuf.WebBar},
      {kListGirder, 16, &m.GirderBuf.TieBarC},         {kListRPlate, 14, &m.RPlateBuf.LongShoulder},
      {kListSlab, 16, &m.SlabVoidBuf.ShortBottom4},    {kListSlab, 35, &m.SlabVoidBuf.ShortTie1},
      {kListSlab, 42, &m.SlabVoidBuf.LongTie4},        {kListWall, 10, &m.WallBuf.OpenDiag},
      {kListSlab, 20, nullptr},  // a value pair has no bar row
      {kListFooting, 7, nullptr}, {kListGirder, 0, nullptr}, {kListVoid, 1, nullptr},
  };
  for (const Case& c : cases) {
    m.ListKind = c.kind;
    EXPECT_EQ(static_cast<const void*>(SlotBarRow(m, c.slot)), c.row) << c.kind << " slot " << c.slot;
  }
}

TEST(StoreListValues, WritesValuePairsOfTheSlabCompanion) {
  TMemberLists m;
  m.ListKind = kListSlab;
  StoreListCell(m, 3, 4, 20);  // no sizes on a value pair
  StoreListValues(m, 7, 8, 20);
  // Slots 20 and 34 lead to pairs 1 and 7 of two separate arrays in the companion.
  EXPECT_EQ(m.SlabVoidBuf.VoidCounts1[1].Value1, 7);
  EXPECT_EQ(m.SlabVoidBuf.VoidCounts1[1].Value2, 8);
  StoreListValues(m, 5, 6, 34);
  EXPECT_EQ(m.SlabVoidBuf.VoidCounts2[7].Value1, 5);
  const TMemberLists clean;
  // The main slab record must stay as in a fresh object, byte for byte.
  EXPECT_EQ(std::memcmp(&m.SlabBuf, &clean.SlabBuf, sizeof(TSlabLstRec)), 0);

  m.ListKind = kListRPlate;
  m.RPlateBuf.ShortTop2.Mode = 1;
  StoreListValues(m, 200, 0, 2);
  EXPECT_EQ(m.RPlateBuf.ShortTop2.Value1, 200);
  EXPECT_EQ(m.RPlateBuf.ShortTop2.Mode, 1);
}

// The refused slots have real bar rows too, so the 0 comes from the rule for Times and not from a
// missing row.
TEST(StoreListTimes, OnlyRowsThatShowAMultiplier) {
  struct Case {
    std::int32_t kind, slot;
    bool stored;
  };
  const Case cases[] = {
      {kListGirder, 10, true}, {kListGirder, 12, true},  {kListGirder, 14, true}, {kListGirder, 16, true},
      {kListGirder, 13, false}, {kListGirder, 9, false}, {kListColumn, 10, true}, {kListPedestal, 11, true},
      {kListColumn, 7, false},  // Cﾌｰﾌﾟ's Times holds the tie-bar range
      {kListFooting, 1, false}, {kListWall, 5, false},   {kListSlab, 1, false},
  };
  for (const Case& c : cases) {
    TMemberLists m;
    m.ListKind = c.kind;
    StoreListTimes(m, 3, c.slot);
    const TLstBarRow* row = SlotBarRow(m, c.slot);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Times, c.stored ? 3 : 0) << c.kind << " slot " << c.slot;
  }
  TMemberLists m;
  m.ListKind = kListVoid;
  // A void page has no slots here, so none of the three stores may alter its record.
  StoreListTimes(m, 3, 10);
  StoreListValues(m, 3, 3, 10);
  StoreListCell(m, 3, 3, 10);
  const TMemberLists clean;
  EXPECT_EQ(std::memcmp(&m.VoidBuf, &clean.VoidBuf, sizeof(TVoidLstRec)), 0);
}

}  // namespace
}  // namespace vorn
