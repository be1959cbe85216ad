#pragma once
// The bar rows of an entry addressed by slot number: the bar grids list an
// entry's rows in slot order, and every routine that reads or stores a bar
// cell names its row by the page kind (ListKind) and the slot.
//
//   footing     1..6   BaseBarX, BaseBarY, SkirtBarX, SkirtBarY, DiamondBar, HoopBar
//   column      1..12  MainBarA, MainBarB, MainBarC, MainBarD (addition record),
//   pedestal           FootBar, HeadBar, CHoopOuterBar, GHoopOuterBar, DiamondBar,
//                      TieBarX, TieBarY, PedestalHoopBar
//   girder      1..16  TopBarA..C, BottomBarA..C, StpBarA..C, SubStpBarA..C,
//                      WebBar, TieBarA..C
//   mat slab,   1..14  ShortTop1..3, ShortBottom1..3, LongTop1..3, LongBottom1..3,
//   slab               ShortShoulder, LongShoulder; companion: 15..18 ShortTop4,
//                      ShortBottom4, LongTop4, LongBottom4; 19..26 VoidCounts1,
//                      27..34 VoidCounts2 (value pairs only); 35..38 ShortTie1..4,
//                      39..42 LongTie1..4
//   wall        1..10  VertOuter, VertInner, HorzOuter, HorzInner, TieBar,
//                      VertTaper, HorzTaper, OpenVert, OpenHorz, OpenDiag
//   void        none

#include <cstdint>

#include "lists/member_lists.h"

namespace vorn {

// The bar row of the slot in the working records of ListKind; nullptr for a
// slot the page does not have and for the value-pair slots 19..34.
TLstBarRow* SlotBarRow(TMemberLists& m, std::int32_t slot);
const TLstBarRow* SlotBarRow(const TMemberLists& m, std::int32_t slot);
// The value pair of a slab slot 19..34; nullptr otherwise.
TValuePair* SlotValuePair(TMemberLists& m, std::int32_t slot);
const TValuePair* SlotValuePair(const TMemberLists& m, std::int32_t slot);

// Stores the two bar sizes of a bar cell and sets DiaCount: 0 when both are
// 0, 1 when either is below 1, else 2. Value pairs have no sizes.
void StoreListCell(TMemberLists& m, std::int32_t dia1, std::int32_t dia2, std::int32_t slot);
// Stores the two counts (or the pitch in the first) of the slot's row or pair.
void StoreListValues(TMemberLists& m, std::int32_t value1, std::int32_t value2, std::int32_t slot);
// Stores the multiplier of the rows that show one: column and pedestal tie
// bars (10, 11), girder sub-stirrups (10..12) and tie bars (14..16).
void StoreListTimes(TMemberLists& m, std::int32_t times, std::int32_t slot);

}  // namespace vorn
