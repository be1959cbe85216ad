#pragma once
// Showing the current entry of the page: the prologue (position, number,
// floor, kinds and switches), the footing, girder and wall pages with the
// repairs of impossible values (sub-base item, shape, layers) in the working
// record, and the symbol labels of the additional formulas.

#include <cstdint>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Loads the entry at EntryIndex (on the pedestal page first kept inside the
// list) and shows it; `showName` writes its name into the name combo.
void ShowListEntry(TMemberLists& m, TListView& view, bool showName);

// Presses the shape button of `shape` on the footing (BitBtn5..9), column
// (BitBtn1..4) and pedestal (SpeedButton1..4) pages and releases the others.
void ShowShapeButton(const TMemberLists& m, TListView& view, std::int32_t shape);

// The sub-base item of the page: rounded into 1..15, else the page's default
// `fallback` is stored; "cbBelow" shows it and the extras grid's first rows
// (and the footing's third) show it, the gravel bed (and rubble) as size
// cells left-filled to `width` characters.
void ShowSubBase(TListView& view, float& below, float gravel, const float* rubble, float fallback, int width);

}  // namespace vorn
