#pragma once
// The option controls of the list pages that set one field of the working
// record: shapes, STR shape, wall layers, bend and モチアミ flags, the strip
// footing, the sub-base setting with its explanation, and the pedestal's top
// and main-bar rise (with their use for every pedestal of the floor).

#include <cstdint>
#include <string>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Shape 1..5 (footing) or 1..4 (column, pedestal) of the current page.
void StoreShape(TMemberLists& m, std::int32_t shape);
void StoreStrShape(TMemberLists& m, std::int32_t item);
void StoreWallLayers(TMemberLists& m, std::int32_t item);
// which: 0 短辺ベンド, 1 長辺ベンド, 2 短辺逆ベンド, 3 長辺逆ベンド of the current slab page.
void StoreBendFlag(TMemberLists& m, std::int32_t which, bool on);
void StoreMochiFlag(TMemberLists& m, bool on);
// The strip footing under the girder, cut to 6 bytes.
void StoreStripFooting(TMemberLists& m, const std::string& name);
// The sub-base setting item + 1 of the pages that have one.
void StoreSubBaseItem(TMemberLists& m, std::int32_t item);
// The explanation of the 15 sub-base settings from the initial values.
std::string SubBaseHelpText();

// The pedestal's top ("RadioGroup1", "Edit2") and main-bar rise
// ("rgMainBarH", "edMainBarH"). `item` 0 is "not set" (9999.0); otherwise
// the edit's number ("0" put into an empty edit). A text that is no number
// shows the conversion error, a negative rise "マイナス値は入力できません！"
// (its edit then shows "0"); the stored value stays. True when stored.
bool PedestalTopChosen(TMemberLists& m, TListView& view, std::int32_t item);
bool PedestalRiseChosen(TMemberLists& m, TListView& view, std::int32_t item);
// Leaving the group or the edit: while the value is set, the edit's number;
// false after its message.
bool PedestalTopLeave(TMemberLists& m, TListView& view);
bool PedestalRiseLeave(TMemberLists& m, TListView& view);
// A number typed into the edit and left another way than by Enter: taken as
// Enter takes it, whatever the group shows, without moving on; false after
// its message.
bool PedestalTopTyped(TMemberLists& m, TListView& view);
bool PedestalRiseTyped(TMemberLists& m, TListView& view);
// Enter in the edit: the number whatever the group shows, shown with three
// decimals, then the focus to 登録.
void PedestalTopEnter(TMemberLists& m, TListView& view);
void PedestalRiseEnter(TMemberLists& m, TListView& view);
// After the question, every pedestal of the floor takes the value.
void ApplyPedestalTopToFloor(TMemberLists& m, TListView& view);
void ApplyPedestalRiseToFloor(TMemberLists& m, TListView& view);

}  // namespace vorn
