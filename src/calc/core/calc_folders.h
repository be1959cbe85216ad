#pragma once
// The two folders the estimating rules work with: the project's work folder
// (the workspace's WorkDir) and the program folder (the workspace's ProgDir,
// or the program's data folder when the owner left it empty).

#include <string>

#include "calc/core/calc_workspace.h"

namespace vorn {

std::string CalcProgDir(const TCalcWorkspace& ws);

}  // namespace vorn
