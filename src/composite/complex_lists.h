#pragma once
// Loading and saving the lists of the composite-member window: the member
// lists and the opening list by kind, and the plan files of the composite
// export ("Complex" n, "ComplexPt" n, "ComplexGX" n, "ComplexGL" n,
// "ComplexBGX.vrn", "ComplexBGY.vrn"). A missing file is an empty list; a
// damaged one (shorter or longer than its count says) is refused with
// platform::fs::RecordFileError naming it, and the list it fed stays empty.

#include <cstdint>

#include "composite/complex_model.h"

namespace vorn {

// Kinds of LoadComplexLists.
inline constexpr std::int32_t kComplexListFootings = 1;
inline constexpr std::int32_t kComplexListColumns = 2;   // columns and pedestals
inline constexpr std::int32_t kComplexListGirders = 3;   // girders and strip-footing names
inline constexpr std::int32_t kComplexListMatSlabs = 4;
inline constexpr std::int32_t kComplexListSlabs = 5;
inline constexpr std::int32_t kComplexListWalls = 6;
inline constexpr std::int32_t kComplexListOpenings = 7;  // opening list and wall-girder names

// Reads the count table and the lists of one kind. Columns without
// "BColumnLstNew2.vrn" get one pedestal per column; girders without
// "NunoLst.vrn" the strip footing "なし"; openings without "TategWallG.vrn"
// get that file written with one empty name per opening type (none when
// "Tateg.vrn" is missing too).
void LoadComplexLists(TComplexModel& m, std::int32_t kind);
// All seven kinds in order.
void LoadAllComplexLists(TComplexModel& m);

// Plan files of every floor 1 ... FloorCount (the grid lines once).
void LoadComplexGX(TComplexModel& m);
void LoadComplexBG(TComplexModel& m);
void LoadComplexGL(TComplexModel& m);
// Members lose their pick mark as they are read.
void LoadComplexMembers(TComplexModel& m);
void LoadComplexPoints(TComplexModel& m);

// Each writes its files anew, all of them or none (a failed write leaves
// every file as it was and throws platform::fs::RecordFileError); inside a
// gathering platform::fs::FileSetScope they join its set.
// SaveComplexMembers writes the members and the points of every floor.
void SaveComplexMembers(const TComplexModel& m);
void SaveComplexPoints(const TComplexModel& m);
void SaveComplexGX(const TComplexModel& m);
void SaveComplexBG(const TComplexModel& m);
void SaveComplexGL(const TComplexModel& m);
// The four saves of a point move as one set.
void SaveComplexPlanFiles(const TComplexModel& m);

// "Complex" + floor + ".vrn" and the like.
std::string ComplexFloorFileName(const char* stem, std::int32_t floor);

}  // namespace vorn
