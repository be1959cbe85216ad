#pragma once
// Showing a column or pedestal entry: the link box, sizes, the bar grid with
// its multiplier column, the hoop shapes (an older single shape code is
// rewritten in two parts), the tie-bar range, the pedestal's top and
// main-bar rise, and the hoop sheet.

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// The page steps of ShowListEntry for ListKind 2 and 7.
void ShowColumnEntry(TMemberLists& m, TListView& view, bool showName);

}  // namespace vorn
