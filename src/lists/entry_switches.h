#pragma once
// The switches of an entry that the list window shows in controls of their
// own: the calculation switches (コ "ckbCalCon", 型 "ckbCalKata", 土
// "ckbCalDo"), the formwork and concrete kinds ("cbKatawaku", "cbConcrete"),
// the sub-base item ("cbBelow" with the extras grid "sgrExtra"), the slab
// pages' bend and モチアミ boxes, and the defaults of a new entry.

#include <cstdint>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Gives the working record of a freshly stored entry its defaults (switches
// on, earthwork only where the member has it, the page's sub-base item and
// gravel bed from RangeMax.ListExtra, the void page's range letters and
// group captions) and shows them.
void InitNewListEntry(TMemberLists& m, TListView& view);

// which: 1 concrete, 2 formwork, 3 earthwork; value: the box's new state.
// Columns and pedestals have no earthwork, nor has a girder whose name does
// not begin with F: their 土 box is unticked again.
void SetCalcFlag(TMemberLists& m, TListView& view, std::int32_t which, std::uint8_t value);
void ShowCalcFlags(const TMemberLists& m, TListView& view);

void ShowFormKind(const TMemberLists& m, TListView& view);
void ShowConcreteKind(const TMemberLists& m, TListView& view);
void StoreFormKind(TMemberLists& m, TListView& view);
void StoreConcreteKind(TMemberLists& m, TListView& view);

// Mat-slab and slab pages only.
void ShowBendFlags(const TMemberLists& m, TListView& view);
void ShowMochiFlag(const TMemberLists& m, TListView& view);

}  // namespace vorn
