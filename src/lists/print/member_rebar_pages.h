#pragma once
// The rebar pages (鉄筋) of the member lists: footings (one row per entry),
// columns and pedestals (main bars, ties with their multipliers and the hoop
// sheets, each cell an upper and a lower line) and girders (three rows per
// entry: outer end, centre, inner end). Each page is a print job of its own.

#include <cstdint>

#include "lists/member_lists.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// Prints the rebar page of `kind` (1, 2, 3 or 7; for columns, girders and
// pedestals the list of `floor`). Each entry is loaded into the working
// records first, so ListKind, CurFloor and EntryIndex are left at the last
// entry printed; nothing else in the lists or working records changes. An
// empty list, a floor outside the lists and another kind print nothing.
void PrintMemberRebarData(TMemberLists& lists, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind);

// The texts of a hoop block of a column or pedestal hoop sheet: the bar with
// its count or pitch and legs ("D13@100 (2,3)"), and the correction lengths
// ("0.25×4   0.50×2"). Both empty for a block without a diameter.
std::string HoopCellText(std::int32_t kind, const THoopLine& hoop);
std::string HoopCorrectionText(const THoopLine& hoop);

}  // namespace vorn
