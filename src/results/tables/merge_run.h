#pragma once
// The merge of the projects chosen in the combined print dialog into fresh
// combined tables, before the combined table print.
//
// Every grid row with a project name and a folder text takes part, in grid
// order, merged into the combined tables of the table folder (refused without
// one). First each project's tables and "Print.ini" are copied into its
// temporary folder, its rebar output unit is compared with the first
// project's (Data_Check) and its tables are opened once; any refusal stops
// the merge before the combined tables are touched: a project that carries
// no result tables (the calculation makes none), whose folder cannot take
// the temporary copy, or whose archive cannot be read is refused with that
// cause. A temporary folder that a merge cut short left in any chosen
// project is removed before the first copy. Then the combined tables
// are made afresh, the names of all projects merged and sorted, and the level
// rows of each project added, its temporary folder removed after it.
//
// Whatever stops the merge (a message has told why), the tables are closed
// and every temporary folder is removed: nothing stays in a project folder,
// and the project's own files are only read.

#include <vector>

#include "results/combined/combined_projects.h"
#include "results/tables/merge_tables.h"

namespace vorn {

// True when the combined tables hold the merged projects.
bool Lvl_All_Merge(TMergeTables& m, const std::vector<TAllPrintRow>& gridRows);

}  // namespace vorn
