#pragma once
// The mat-slab driver of the calculation run (kind 5): every named mat slab
// (耐圧版) of CalcFloor through the slab steps on the mat-slab side, merged
// into the per-name totals; then the run's result tail and the mat slab's
// per-floor files. The run calls it after the walls and before the slabs;
// the girder pass takes the girder deductions it leaves (RPlateBeamDeduct).

namespace vorn {

// RPlateCalcMain: computes the mat slabs of CalcFloor. A region whose
// outline names a member the floor does not have stops the run after
// telling the user (CalcAbortFlag), with nothing of that floor written.
void RPlateCalcMain();

// Puts the mat-slab driver into the run's driver table.
void InstallRPlateDriver();

}  // namespace vorn
