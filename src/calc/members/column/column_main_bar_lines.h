#pragma once
// The main-bar lines of the column in hand from the groups of the pass
// (CMainBar_Split): through, stud-column, hooked single, single, hooked
// ending, ending, starting and upper-floor bars, in this order. Bars that
// continue from below are split by how each one meets its bar below: one
// line per lap length and one per size welded to, with the note of the
// welded size for the totals.

#include <string>

namespace vorn {

class TColumnBarLine;

// Performs TopFloorHookGroups, then writes the lines kind by kind.
void CMainBar_Lines();

// The closing of a group part that continues from below (its LowerBarDia
// slot): joints within the floor over the value of `f`, then one line per
// lap text and one per size below welded to.
void FloorJointGrouping(TColumnBarLine& line, std::string f, int slot);

}  // namespace vorn
