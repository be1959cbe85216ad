#pragma once
// Converters of older initial-value and specification files: they write the
// current files ("RangeMaxNew2.vrn", "ReinBarTypeNew2.vrn", "RangeBelowItem.vrn",
// "ShiyoTypeNew.vrn") beside the older ones of a folder and never delete or
// rename a file. They work through the program-wide records (RangeMax,
// BarKikaku, RangeBelow), which afterwards hold what was written. A folder
// that holds the current files is left alone on disk. File errors throw
// platform::fs::RecordFileError.

#include <string>

namespace vorn {

// TSecondMenu.MxRangeDataConvertForData: the work folder (ending in "/").
void MxRangeDataConvertForData(const std::string& workDir);
// TSecondMenu.MxRangeDataConvertForProg: the program folder's shared copy.
void MxRangeDataConvertForProg(const std::string& progDir);

}  // namespace vorn
