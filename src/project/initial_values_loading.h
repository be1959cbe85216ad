#pragma once
// Loading of the input initial values when the header window closes: the
// built-in defaults, the converters, then the work folder's files or the
// shared copies of the program folder, whose work copies are written so that
// a new project holds its own files from then on.

#include <string>

namespace vorn {

void LoadInitialValuesOnHeaderClose(const std::string& workDir, const std::string& progDir);

}  // namespace vorn
