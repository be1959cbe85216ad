#pragma once
// The structural-slit lists: slit lengths by slit type and wall (horizontal
// and vertical apart) and dowel-bar counts by bar size and floor, printed
// on list sheets and written as CSV files, from the wall calculation's
// WallSlitLength<f>.vrn (with WallSlitLengthOpt<f>.vrn when present) and
// WallSlitLengthtmp<f>.vrn files.

#include <cstdint>
#include <string>
#include <vector>

#include "results/pages/report_device.h"

namespace vorn {

// "<label>スリット長集計.csv" per floor of the range. Returns the floors whose
// file a later floor replaced (one label); a label holding a control
// character is refused (TCalcError naming the floor) before any file is written.
std::vector<std::int32_t> Csv_SlitLength(std::int32_t firstFloor, std::int32_t lastFloor);
// printOnly false: "スリット長総集計.csv" of both directions; true: the table of
// `direction` over all floors left in SlitLengthTable().
void Csv_SlitLengthTotal(bool printOnly, std::int32_t direction);
// "<label>スリット長及び差し筋本数詳細.csv" per floor; returns the replaced floors as above.
std::vector<std::int32_t> Csv_SlitDowel();
void Csv_SlitDowelTotal();

// The slit-length sheets of both directions over all floors (the range is not
// used); a direction without slits prints no sheet.
void SlitLength_Print(TReportDevice& device, std::int32_t firstFloor, std::int32_t lastFloor);
// The dowel sheets: 36 floors down, 12 bar sizes across (more on further sheets).
void SlitDowel_Print(TReportDevice& device);

// The file label of a floor: its name up to its first "/".
std::string ListFloorLabel(std::int32_t floor);

}  // namespace vorn
