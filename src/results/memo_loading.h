#pragma once
// The loaders of the result window, as plain functions on the calculation
// workspace: the level-1 and level-2 files of the kind and floor on show
// (CalcSection, CalcFloor) with BukkenMain.vrn, and one level-2 file in the
// report kind order with its level-3 cells re-totalled. The window shows
// what they load (memo_grids.h); the level-1 CSV reuses LoadMemoLevel1.

#include <cstdint>

namespace vorn {

// Appends the level-1 file of (CalcSection, CalcFloor) to Lvl1List, its
// level-2 files to Lvl2List1..4 (girders FG, FB, G, B; slabs S, Do), and
// reads BukkenMain.vrn into BukkenMainBuf. A missing level file leaves its
// list as it was; a missing or damaged BukkenMain.vrn and a level file
// shorter or longer than its count throw platform::fs::RecordFileError
// naming the file, with BukkenMainBuf and the lists unchanged.
void LoadMemoLevel1();

// The level-2 file stem of report kind index 0..14 (F, BC, R, FG, FB, C, G,
// B, S, W, STR, Z1, Z2, Z3, Do); "" otherwise.
const char* ReportKindStem(std::int32_t kind);

// Empties Lvl2List1, loads the level-2 file of report kind `kind` on `floor`
// into it and rebuilds that pair's level-3 concrete, formwork, rebar and weld
// cells (at zero when the file is missing); the tables are then in report
// order. An empty value counts 0.
void LoadLevel2Files(std::int32_t kind, std::int32_t floor);

}  // namespace vorn
