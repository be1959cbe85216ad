#pragma once
// Building the level-3 and level-4 totals from the level-2 files of the work
// folder (the calculation workspace's WorkDir) for floors 1..FloorCount.
//
// Failures: a level-2 file shorter or longer than its count says throws
// platform::fs::RecordFileError naming the file; a quantity text that is no
// number throws TCalcError naming the file, the member and the field. Either
// way Lvl_TotalAll leaves every table reset, so no caller goes on with half
// the totals.

#include <cstdint>
#include <string>

#include "calc/core/calc_records.h"
#include "calc/core/record_list.h"
#include "results/totals/total_kind.h"

namespace vorn {

// Frees Lvl2List1, loads the level-2 file of (kind, floor) into it (a missing
// file gives an empty list) and rebuilds that pair's level-3 cells. An empty
// text of a loaded record becomes "0.00" ("0.0" for welds) in the record.
void Lvl2_FileTotal(TotalKind kind, std::int32_t floor);

// Rebuilds every level-3 and level-4 table and the workspace's LossRates;
// afterwards the tables are in calculation order and Lvl2List1 holds kind 14
// of the top floor.
void Lvl_TotalAll();

// EarthExtraCount := number of extra items 4..10 whose grand total is not zero.
void EarthExtra_Count();

// "LossRateNew.vrn" of the work folder into LossRates[1..100] when IsLossRate
// is set; rates the file does not hold (missing or short file) are 0.
void LoadLossRates();

// Appends the records of a level-2 file to the list; a missing file adds none.
// A file shorter or longer than its count is refused before any record is
// added.
void ReadLevel2File(const std::string& path, TRecordList<TLevel2Rec>& list);

// The path of the level-2 file of (kind, floor) in the work folder.
std::string Level2FilePath(TotalKind kind, std::int32_t floor);

}  // namespace vorn
