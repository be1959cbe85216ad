#pragma once
// Girder names of the member lists, for the wall-girder pick list of the
// opening-type table. Only the names are needed, so the girder file is read
// by its record size and the name at the head of each record.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// Names of the girder entries of floors 1 ... floorCount (index floor - 1),
// each floor's entries in file order. The number per floor is entry
// 100 + floor of "SecNumLstNew2.vrn" (all zero when it is missing); the
// names come from "GirderLstNew2.vrn", floor 1 first. Missing files or
// missing records give fewer names, never an error.
std::vector<std::vector<std::string>> LoadWallGirderNames(const std::string& workDir, std::int32_t floorCount);

// Every name of all floors once, sorted.
std::vector<std::string> WallGirderPickList(const std::vector<std::vector<std::string>>& perFloor);

}  // namespace vorn
