#pragma once
// The CSV files of levels 1 and 2: per floor "<floor label>部位別階別詳細レベル１.csv"
// with the chosen formula lines of the chosen kinds, and one
// "部位別階別集計レベル２.csv" with every member of every kind and floor of the
// range. Both leave CalcSection and CalcFloor at the last pair they read.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// Kind 0: kinds 1..11. The lines are chosen by ReportOptions.ItemKinds.
// Returns the floors whose file a later floor of the range replaced (their
// labels give one file name), in range order, for the caller's message. A
// floor label that holds a control character is refused (TCalcError naming
// the floor) before any file is written.
std::vector<std::int32_t> Csv_Level1(std::int32_t kind, std::int32_t firstFloor, std::int32_t lastFloor);

void Csv_Level2(std::int32_t kind, std::int32_t firstFloor, std::int32_t lastFloor);

// The file label of a floor: its name cut to six bytes without splitting a
// double-byte character, then before its first "/".
std::string Level1FileLabel(std::int32_t floor);

}  // namespace vorn
