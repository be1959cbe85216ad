#pragma once
// The files of the input initial values: "RangeMaxNew2.vrn" (TRangeMaxRec,
// 1944 bytes), "ReinBarTypeNew2.vrn" (the bar grades, 100 x 11 bytes) and
// "RangeBelowItem.vrn" (TRangeBelowRec, 1350 bytes), each one whole block in
// the work folder and, as the shared copy, in the program folder. They are
// read into and written from the program-wide records (RangeMax, BarKikaku,
// RangeBelow).

#include <string>

namespace vorn {

inline constexpr const char kRangeMaxFile[] = "RangeMaxNew2.vrn";
inline constexpr const char kBarKikakuFile[] = "ReinBarTypeNew2.vrn";
inline constexpr const char kRangeBelowFile[] = "RangeBelowItem.vrn";

// Built-in defaults that every load starts from: bar rows 0 ... 9 with their
// unit weights, formwork kinds 1 ... 5, the older thickness values 0.05 and
// the sixth extra value 0. With `projectCreation` also no joint flags, no bar
// grades, the three fixed sub-base items in m3 and items 4 ... 10 empty.
void SetRangeMaxDefaults(bool projectCreation);

// Sub-base item names 1 ... 3 := 捨コン, 地業, ﾗｯﾌﾟﾙ; names 4 ... 10 emptied.
void ResetFixedBelowItemNames();

// The sub-base rows a folder starts with when it has no "RangeBelowItem.vrn"
// of its own: the fixed item names, every position emptied, then under each
// member position (基礎下 ... 壁下) 捨コン and 地業 with that position's older
// thickness values of RangeMax (blinding thickness, ListExtra 0 ... 4), and
// under 他１ ... 他３ 捨コン 0.05 and 地業 0.06. With `fixedUnits` the three
// fixed items are also set to m3; otherwise the units stay as they are.
void SetRangeBelowDefaults(bool fixedUnits);

// Each reads its file of `dir` (ending in "/") into the program-wide record
// when the file exists; false when it does not. A file of the wrong size
// throws platform::fs::RecordFileError and leaves the record as it was.
bool ReadRangeMaxFile(const std::string& dir);
bool ReadBarKikakuFile(const std::string& dir);
bool ReadRangeBelowFile(const std::string& dir);

// Each writes its file into `dir`, created anew; errors throw RecordFileError.
void WriteRangeMaxFile(const std::string& dir);
void WriteBarKikakuFile(const std::string& dir);
void WriteRangeBelowFile(const std::string& dir);
// All three.
void WriteInitialValueFiles(const std::string& dir);

}  // namespace vorn
