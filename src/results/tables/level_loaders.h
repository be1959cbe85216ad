#pragma once
// The level loaders of the table print: each call reads the next rows of the
// level's table into one page-data record, skips the rows whose member kind
// and floor are not marked in the selection grid and marks the progress of
// the rows it takes.
//
// The print loop opens tbl_Name and the level's table (tbl_Lvl1 for level 1,
// tbl_Lvl2 for levels 2 to 4) and sets its index and range; `first` is true
// on the first call of a job. A record with EndFlag 1 means the level is done.
// A table error, a flag of Name.DB that is no digit, a level-1 row whose
// 明細区分2 gives no group, or a level-3/4 row of a member kind outside 1 to
// 15 in the Index1 order throws
// platform::db::EDatabaseError, which ends the job.

#include <optional>
#include <string>

#include "results/tables/level_page_data.h"
#include "results/tables/result_tables.h"
#include "results/tables/selection_grid.h"

namespace vorn {

struct TLevelSource {
  TPrtTables& Tables;
  TPrtSelectionGrid& Grid;
  std::string ProjectName;  // at the front of every title
};

// Group number G of 明細区分2: the last four characters of "0000" + the
// value's decimal text, of which the first two as a number; none when those
// two are no number ("0-" of -10 to -99). The loader refuses such a row.
std::optional<int> Lvl1GroupNumber(std::int32_t detail2);
// Line kind of a group number: 1 for 0, 2 for 1-19, 3 from 20, 0 below 0.
int Lvl1LineKind(int group);

void Lvl1_PageData(TLevelSource& source, bool first, TLvl1PageData& data);
void Lvl2_PageData(TLevelSource& source, bool first, TLvl2PageData& data);
void Lvl3_PageData(TLevelSource& source, bool first, TLvl3PageData& data);
void Lvl4_PageData(TLevelSource& source, bool first, TLvl4PageData& data);

}  // namespace vorn
