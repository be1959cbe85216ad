#pragma once
// The wall pass of one floor (member kind 7), the first member pass of every
// floor: each wall run of the floor's plan as one member, then every opening
// entered in bulk for the floor as a line of its own, the shared tail with
// the misc-kind files, and the wall files of the floor. It leaves the areas
// where walls meet girders, footings, pedestals and columns for those passes.

#include <string>
#include <vector>

namespace vorn {

void WallCalcMain();

// Wall names of the last pass that the wall list does not hold (not computed).
const std::vector<std::string>& UnlistedWalls();

// Puts the wall driver into the calculation run's driver table (kind 7);
// called once when the program starts.
void InstallWallDriver();

}  // namespace vorn
