#pragma once
// The slab driver of the calculation run (kind 6): every named slab region
// of CalcFloor through the outline, specification, list, quantity and bar
// steps, merged into the per-name totals; then the run's result tail and the
// slab's own per-floor files.

namespace vorn {

// SlabCalcMain: computes the slabs of CalcFloor. A region whose outline
// names a member the floor does not have stops the run after telling the
// user (CalcAbortFlag), with nothing of that floor written.
void SlabCalcMain();

// Puts the slab driver into the run's driver table.
void InstallSlabDriver();

}  // namespace vorn
