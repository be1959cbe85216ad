#pragma once
// The merge of the projects' name records into the combined name record
// (Name.DB, ﾚｺｰﾄﾞ序数 1) and the sort of its bar and weld slots.
//
// Slot names are compared in a normalised form (MergeNameForm), so that
// "Fc21", "Ｆｃ２１" and " Fc21 " name one slot; a slot keeps the text that
// was written into it first. A name that finds neither its slot nor a free
// one turns the last slot into "その他", which collects every value without
// a slot of its own.

#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "results/tables/merge_tables.h"

namespace vorn {

inline constexpr const char* kOtherSlotName = "その他";

// Blanks trimmed at both ends, then half-width characters made full-width.
std::string MergeNameForm(std::string_view name);

// Goes to the project's name record (ﾚｺｰﾄﾞ序数 1); a table without one
// throws platform::db::EDatabaseError naming it.
void FindProjectNameRecord(platform::db::TTable& name);
// Goes to the combined name record, inserting an empty one when it is missing.
void FindCombinedNameRecord(platform::db::TTable& name);
// The combined name record in the edit state (inserted when missing), with ﾚｺｰﾄﾞ序数 1.
void EditCombinedNameRecord(platform::db::TTable& name);

// Merges the open project's name record into the combined one: the weights
// reset, the concrete and formwork names (looked for in all five slots), the
// bar and weld names (looked for up to the first free slot, which takes a new
// name), the areas added, 単位区分 taken over, the flags reset to "0".
void Name_DataSyukei(TMergeTables& m);
// Sorts the combined bar slots (with their two weights) and weld slots by
// name: named slots ascending, "その他" after them, empty slots last; a weld
// name that holds "/" after the plain ones.
void Name_Data_Sort(TMergeTables& m);

}  // namespace vorn
