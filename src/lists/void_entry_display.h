#pragma once
// Showing a void-slab type on the void page: thickness and void former,
// range letters, and per group its caption, voids and the top and bottom
// bar lines.

#include <cstdint>
#include <string>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// The page steps of ShowListEntry for ListKind 8.
void ShowVoidEntry(TMemberLists& m, TListView& view);

// The bar text of a void bar line: "D" when no diameter is set or one lies
// outside the bar table, else the names of the set ones joined by "." (a
// first one not set leaves the text beginning with ".").
std::string VoidBarName(const std::int32_t (&dias)[4]);

// The counts of a void bar line joined the same way; empty when none is set.
std::string VoidCountText(const std::int32_t (&counts)[4]);

}  // namespace vorn
