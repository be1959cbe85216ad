#pragma once
// Setting a footing member up and storing it: the next plan node of the
// footing name, the list entry, the specification page, the column above,
// and the finished line block merged into the totals of its name.

namespace vorn {

// Takes the first node of the floor, in node order, that bears CurMemberName,
// is not deleted and is not yet taken; marks it taken and sets the node
// values (rubble height, GL, bottom level, the name standing above it).
// False when no node is left.
bool FootingNode_Next();
// The list entry of CurMemberName into the footing work values (the last
// entry of that name wins) and the sub-base thicknesses. False when the list
// holds no entry of that name: the work values are then not the member's.
bool FootingLst_Load();
// Specification number of the floor, the page entry by the longest
// designated name, its ten grade rows and grade names.
void FootingSpec_Load();
// TopA and TopB from the column standing on the footing, widened by the
// pedestal specification's widening.
void FootingTop_Find();
// The earthwork option, name and heading, then the block's results into the
// totals record of its name; the block and its detail texts are appended.
void FootingMember_Store();

}  // namespace vorn
