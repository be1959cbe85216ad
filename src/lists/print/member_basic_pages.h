#pragma once
// The basic-data pages (基本データ) of the member lists: one table row per
// footing, column, pedestal, girder or wall (walls with their bars), and the
// four-row entries of mat slabs and slabs with their bars, end settings and
// openings. Each page is a print job of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "lists/member_lists.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// Prints the list of `kind` (for columns, girders and pedestals the list of
// `floor`). Each entry is loaded into the working records first (ListKind :=
// kind, CurFloor := floor for the per-floor kinds, EntryIndex := the entry),
// so they are left at the last entry printed. `concreteNames` are the concrete
// kinds 1, 2, ... An empty list, a floor outside the lists and a kind without
// a basic-data page print nothing.
void PrintMemberBasicData(TMemberLists& lists, TPlanPrintDevice& page,
                          const std::vector<std::string>& concreteNames, std::int32_t floor,
                          std::int32_t kind);

}  // namespace vorn
