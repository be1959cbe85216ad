#pragma once
// The column driver of a floor: every column placed on the floor's plan
// with its section quantities and additional lines, the wall-joint
// deduction member, the common tail, C-HonsuNumberData<floor>.vrn and
// CAreaLen_<floor>.vrn (the summed column height). Per column: concrete,
// formwork, the two main-bar passes (主筋Ａ/Ｂ, then the additional rows
// 主筋Ｃ/Ｄ), head and foot reinforcement, hoops and ties, additional lines.

namespace vorn {

void ColumnCalcMain();

// Heading, earthwork option and the block's results into the totals record
// of its name, with the pressure welds of different-diameter pairs; the
// block and its detail texts are appended.
void ColumnTotals_Add();

// Puts the column driver into the calculation run's driver table (kind 3).
void InstallColumnDriver();

}  // namespace vorn
