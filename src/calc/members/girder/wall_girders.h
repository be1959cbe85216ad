#pragma once
// The wall girders (壁梁) over the openings of the floor's walls: every
// opening entered with a wall girder is a girder member of its own, as long
// as the opening and counted as often as the opening stands on that wall.

#include <string>
#include <vector>

namespace vorn {

// Walks the floor's wall runs and computes, for each opening entry of a
// run's first segment whose position code carries a wall-girder suffix,
// the girder of that name: concrete, formwork, bars, additional formulas and
// member texts headed "(壁梁) " + opening name. WallGirderPass is set by the
// caller. A wall girder its list does not hold is left out and its name
// added to `unlisted` (once).
void CalcWallGirders(std::vector<std::string>& unlisted);

}  // namespace vorn
