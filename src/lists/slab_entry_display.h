#pragma once
// Showing a mat-slab or slab entry: bend and モチアミ boxes, the section text
// and the void rows, thickness, sub-base, the bar grid of four positions with
// its void-count rows, the end settings and the openings.

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// The page steps of ShowListEntry for ListKind 4 and 5.
void ShowSlabEntry(TMemberLists& m, TListView& view, bool showName);

// Shows (true) or hides the void rows of the slab bar grid and their
// captions; the short-direction tie row stays.
void ShowVoidRows(TListView& view, bool show);

}  // namespace vorn
