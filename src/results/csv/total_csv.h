#pragma once
// The CSV files of the level-3 and level-4 totals: 部位別集計レベル３.csv (per
// member kind, floors as lines), 階別集計レベル３.csv (per floor, member kinds as
// lines), and 部位別総集計.csv or 階別総集計.csv (the building, by Lvl4KaiMode).

#include <cstdint>

namespace vorn {

// Kind 0: the sections of calculation kinds 1..11; 1..11: that kind's only.
void Csv_Level3Bui(std::int32_t kind, std::int32_t firstFloor, std::int32_t lastFloor);
void Csv_Level3Kai(std::int32_t firstFloor, std::int32_t lastFloor);
// Uses the tables as the caller left them (after its Lvl_TotalAll).
void Csv_Level4();

}  // namespace vorn
