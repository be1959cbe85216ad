#pragma once
// The wall runs of the floor: the chains of segments of one plan line from a
// wall start node to the first wall end node, as the wall pass and the
// wall-girder pass walk them.

#include <functional>

namespace vorn {

// Marks every segment of CalcFloor's plan unvisited, then for each run sets
// RunStartIdx, RunEndIdx, RunStartNode, RunEndNode (and WallRunElem,
// WallNode1, WallNode2) with LineMemberMode 2 and calls `each` for a run
// whose first segment carries a wall name and is not deleted.
void WallRuns_Walk(const std::function<void()>& each);

}  // namespace vorn
