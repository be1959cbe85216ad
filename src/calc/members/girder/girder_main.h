#pragma once
// The girder pass of one floor (member kind 4): every girder, beam,
// foundation girder and foundation beam run of the floor's plan as one
// member, the deduction members that walls, mat slabs and slabs left against
// the girder classes, the shared tail and the girder files of the floor.

#include <string>
#include <vector>

namespace vorn {

void GirderCalcMain();

// Stirrups, auxiliary stirrups, web bars and ties, then the foundation-joint
// reinforcement of the girder in hand.
void GirderTransverseAndJointBars();
// The member list's additional formulas of the girder in hand, the rebar
// lines with the joint rules of its specification page.
void GirderAddedLines();

// Names of the last pass's girders that their list does not hold (not computed).
const std::vector<std::string>& UnlistedGirders();

}  // namespace vorn
