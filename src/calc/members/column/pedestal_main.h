#pragma once
// The pedestal driver (基礎柱): the twin of the column driver for the
// pedestals stored under the floor above, standing on footings or DummyN
// nodes of CalcFloor and reaching up to its foundation girders. Computes
// their section quantities, soil lines, main bars (two passes), foot
// reinforcement, hoops, ties and additional lines.

namespace vorn {

// The next free node of the floor above named CurMemberName with the
// footing below it, the pedestal's height from the footing top to the
// girder top (or its given top) and the part of the node height above it.
bool BaseColumnPlacement_Find();
// As ColumnTotals_Add, with the footing in the heading and every bar
// line's welds under its own size.
void BaseColumnTotals_Add();
void BaseColumnCalcMain();
void InstallPedestalDriver();

}  // namespace vorn
