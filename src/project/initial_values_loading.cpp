/*
 * Fills the program-wide initial values, with the work folder converted before it is read so that
 * its older files count; the program folder is converted only when the work folder yields no
 * RangeMax file.
 */
#include "project/initial_values_loading.h"

#include "app/initial_values_files.h"
#include "project/initial_value_converters.h"
#include "platform/fs/files.h"

namespace vorn {

namespace pfs = platform::fs;

void LoadInitialValuesOnHeaderClose(const std::string& workDir, const std::string& progDir) {
  SetRangeMaxDefaults(false);
  MxRangeDataConvertForData(workDir);
  if (!ReadRangeMaxFile(workDir)) {
    MxRangeDataConvertForProg(progDir);
    ReadRangeMaxFile(progDir);
    WriteRangeMaxFile(workDir);
  }
  if (!ReadBarKikakuFile(workDir) && ReadBarKikakuFile(progDir)) WriteBarKikakuFile(workDir);
  if (!ReadRangeBelowFile(workDir) && ReadRangeBelowFile(progDir)) WriteRangeBelowFile(workDir);
}

}  // namespace vorn
