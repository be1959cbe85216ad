#pragma once
// The girder pass of one floor (member kind 4): every girder, beam,
// foundation girder and foundation beam run of the floor's plan as one
// member, the deduction members that walls, mat slabs and slabs left against
// the girder classes, the shared tail and the girder files of the floor.

#include <string>
#include <vector>

namespace vorn {

void GirderCalcMain();

// Names of the last pass's girders that their list does not hold (not computed).
const std::vector<std::string>& UnlistedGirders();

// What the girder pass does not compute yet, for the run's end message.
inline constexpr const char kGirderNotComputed[] = "梁(鉄筋・壁梁)";

}  // namespace vorn
