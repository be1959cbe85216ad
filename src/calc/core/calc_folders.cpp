/*
 * Resolves the program folder anew at each call, so a later change of ProgDir takes effect.
 */
#include "calc/core/calc_folders.h"

#include "platform/fs/paths.h"

namespace vorn {

std::string CalcProgDir(const TCalcWorkspace& ws) {
  return ws.ProgDir.empty() ? platform::fs::DataFolder() : ws.ProgDir;
}

}  // namespace vorn
