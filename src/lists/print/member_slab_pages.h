#pragma once
// The basic-data pages of mat slabs and slabs: three heading rows and four
// rows per entry (thickness, flags and kinds, the bars of both directions
// with their substitution counts and bends, the end-setting bars, openings).

#include <cstdint>
#include <string>
#include <vector>

#include "lists/member_lists.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// Prints the list of kind 4 (mat slab) or 5 (slab); entries are loaded into
// the working records one by one. An empty list prints nothing.
void PrintSlabPages(TMemberLists& lists, TPlanPrintDevice& page, const std::vector<std::string>& concreteNames,
                    std::int32_t kind);

}  // namespace vorn
