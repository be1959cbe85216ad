#pragma once
// The plan's copy of the grid ("Grid.vrn"): line counts, lattice points,
// spans and grid-line names. The floor's own points and lines come from its
// plan file; the lattice is what the composite export hands on as the grid
// lines and what the import of the composite editor's moves changes.

#include "grid/grid_model.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// Reads "Grid.vrn" of the model's work folder into `grid` and the model's
// grid copy. False (with a message through the model) when the file is
// missing or damaged; nothing changes then.
bool ReadPlanGrid(TFszModel& m, TGridModel& grid);

// Puts the line counts, lattice, spans and names of the grid into the model.
void SetPlanGridCopy(TFszModel& m, const TGridModel& grid);

// The grid copy of the plan window: "VEGrid.vrn" (the grid as the composite
// editor moved it) when it exists, else "Grid.vrn" through ReadPlanGrid.
bool LoadPlanGridCopy(TFszModel& m);

}  // namespace vorn
