#pragma once
// The loader's project of three floors, written into a work folder through
// the calculation-project builder. Needs FloorCount 3 and the floor names set.

#include <string>

#include "fixtures/calc_project.h"

namespace vorn::test {

inline void WriteThreeFloorProject(const std::string& workDir, const TThreeFloorSizes& n = {}) {
  TCalcProject p(workDir, 3);
  AddThreeFloorLoaderData(p, n);
  p.Write();
}

}  // namespace vorn::test
