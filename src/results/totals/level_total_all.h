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
#include <optional>
#include <string>

#include "calc/core/calc_records.h"
#include "calc/core/record_list.h"
#include "platform/fs/record_stream.h"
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

// A level-2 file, read whole when constructed: a missing file holds no
// records; a file shorter or longer than its count is refused then, naming it,
// before any record is taken. Its records are taken one by one, so each is
// totalled while its copy is fresh.
class TLevel2File {
 public:
  explicit TLevel2File(const std::string& path);
  std::int32_t Count() const { return count_; }
  // Appends the next record to the list and returns the list's copy.
  TLevel2Rec& AddNextTo(TRecordList<TLevel2Rec>& list);

 private:
  std::optional<platform::fs::ByteReader> reader_;
  std::int32_t count_ = 0;
};

// The path of the level-2 file of (kind, floor) in the work folder.
std::string Level2FilePath(TotalKind kind, std::int32_t floor);

}  // namespace vorn
