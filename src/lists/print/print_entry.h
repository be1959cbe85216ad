#pragma once
// How the member-list pages read their entries: through the working records,
// as the list window shows them, and the floor names of their titles.

#include <cstdint>
#include <string>

#include "lists/member_lists.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// The start of a print routine: ListKind := kind and, for the per-floor
// kinds, CurFloor := floor. False (nothing to print) for a per-floor kind
// on a floor outside the lists and for an empty list; else the page is
// turned to landscape.
bool StartListPrint(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind);

// Loads entry i of `kind` into the working records, as the list window
// would: ListKind := kind, CurFloor := floor for the per-floor kinds,
// EntryIndex := i.
void LoadEntryForPrint(TMemberLists& m, std::int32_t floor, std::int32_t kind, std::int32_t i);

// Name of the loaded entry of the kind.
std::string LoadedEntryName(TMemberLists& m, std::int32_t kind);

// FloorNames of the floor; empty outside the table.
std::string FloorNameText(std::int32_t floor);

}  // namespace vorn
