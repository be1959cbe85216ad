#pragma once
// The state that every part of the program shares while a project is open:
// the in-memory project records, the floor and bar tables, and the switches
// one window sets for the next. One instance each, zero at program start.
// Single-threaded: windows read and write these directly.

#include <cstdint>
#include <string>

#include "app/initial_values_records.h"
#include "app/input_condition.h"
#include "app/project_header_record.h"
#include "platform/text/short_string.h"

namespace vorn {

// Floors are numbered from 1 (the foundation level); the tables hold 1 ... 100.
inline constexpr int kMaxFloors = 100;

// The input initial values; BarNames and BarWeights below are its fields.
extern TRangeMaxRec RangeMax;
// Bar name / unit weight (kg/m) of bar rows 0 ... 100 (row 0 = no bar).
extern ShortString<4> (&BarNames)[101];
extern float (&BarWeights)[101];
// Formwork kind k (1 ... 100) at index k - 1.
extern ShortString<8> (&KataNames)[101];

// Input-processing settings (loaded from the program folder).
extern TInpCondRec InpCond;
// The project header.
extern TBukkenRec Bukken;

// Basement + above-ground + penthouse floors + 1; set by BuildFloorNames.
extern std::int32_t FloorCount;
// Name of floor k at index k (1 ... FloorCount); index 0 unused.
extern ShortString<10> FloorNames[101];
// The floor being edited or calculated.
extern std::int32_t CurFloor;
// Column and row of the grid cell being edited in the member-list and
// formula-entry windows (their size, bar and additional-formula grids).
extern std::int32_t EditCol;
extern std::int32_t EditRow;
// Member-list page kind, carried between the member-list and formula windows.
extern std::int32_t ListPageKind;
// Mode switch of the plane-geometry intersections; they reset it to 0.
extern std::int32_t GeomMode;
// Switch of the point-in-outline tests (0 or 9999); the tests reset it to 0.
extern std::int32_t OutlineTestMode;
// 1: the estimating-rules window is opened as the data check; 0: as the rules.
extern std::uint8_t DataCheckMode;
// Horizontal position unit of printed pages, set by each printing routine.
extern std::int32_t ReportPosUnit;
// Names of miscellaneous parts 1 ... 3.
extern ShortString<10> ZatsuNames[3];
// 1 when the project is a wall-type structure.
extern std::int32_t WallTypeMode;
// Bar grade per bar row 1 ... 100 (BarKikaku[row]).
extern TBarKikakuTable BarKikaku;
// Set when the user cancels a question during a calculation run.
extern std::uint8_t CalcAbortFlag;
// The user agreed to compute bars without a registered grade.
extern std::uint8_t KikakuNashiFlag;
// x1, y1, x2, y2 produced by SegmentExtend.
extern float ExtSegPoints[4];
// Switches of the framing-plan window's export and import passes.
extern std::uint8_t FszAutoExport;
extern std::uint8_t FszAutoImport;
extern std::uint8_t FszExportPending;
// Automatic-joint settings of list-added rebar ("JointString.vrn").
extern ShortString<5> JointStrings[3];
// Floor area in m2 of floor k at index k - 1.
extern float FloorAreas[100];
// Sub-base items of the input initial values.
extern TRangeBelowRec RangeBelow;
// Sub-base items appended while older below-slab codes are converted.
extern std::int32_t ConvBelowItemCount;

// Sets FloorCount := basement + aboveGround + penthouse + 1 and gives floors
// 1 ... FloorCount their standard names (基礎, B1F/1G, 1F/2G, ..., /RG or /PRG).
// A FloorCount above 100 names only the floors the table holds.
void BuildFloorNames(std::int32_t basement, std::int32_t aboveGround, std::int32_t penthouse);

// Loads "FloorName.vrn" and "KaiArea.vrn" of the given work folder into
// FloorNames and FloorAreas. A missing file leaves its table as it was;
// FloorCount is not changed. A present but damaged file throws
// platform::fs::RecordFileError and leaves the table as it was.
void LoadFloorTables(const std::string& workDir);

}  // namespace vorn
