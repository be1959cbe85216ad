#pragma once
// One field of the bar row behind a slot of the current page. On the slab
// pages the void-count slots 19..34 answer the diameter count of the bar row
// above them.

#include <cstdint>

#include "lists/member_lists.h"

namespace vorn {

// The bar row above a slab void-count slot 19..34 (19 -> 1, 22 -> 15, 26 -> 16 …); 0 otherwise.
std::int32_t VoidCountRowSlot(std::int32_t slot);

std::int32_t BarRowDiaCount(const TMemberLists& m, std::int32_t slot);
// The multiplier of the rows that carry one (column and pedestal 10, 11;
// girder 10..12, 14..16); 0 for every other slot.
std::int32_t BarRowTimes(const TMemberLists& m, std::int32_t slot);
// Mode of the slot's bar row; the slab tie slots 35..42 can be set but read 0.
void SetBarRowMode(TMemberLists& m, std::int32_t slot, std::uint8_t mode);
std::uint8_t BarRowMode(const TMemberLists& m, std::int32_t slot);

// The void-slab flag of the mat slab or slab being edited.
bool IsVoidSlabEntry(const TMemberLists& m);

}  // namespace vorn
