#pragma once
// The additional-part pages (追加) of the member lists: one printed row per
// formula line that has a result, with the concrete, formwork and rebar parts
// side by side (kind, formula, multiplier, " = " result, memo). An entry's
// rows may run over a page break; each page is a print job of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "lists/member_lists.h"
#include "lists/print/add_row_result.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// Prints the additional parts of `kind` (1..7). For columns, girders and
// pedestals the entries are those of CurFloor, which the caller makes equal
// to `floor` (the floor of the title). A list without any result starts no
// job. Lines that do not evaluate print "##.##" and are added to
// run.Failures; the command tells them once it ends. ListKind and
// EntryIndex are left at the last entry.
void PrintMemberAddData(TMemberLists& lists, TPlanPrintDevice& page, const std::vector<std::string>& concreteNames,
                        TAddPrintRun& run, std::int32_t floor, std::int32_t kind);

}  // namespace vorn
