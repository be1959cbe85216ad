#pragma once
// The import of the composite-member editor's point move: grid-line
// positions, node positions and girder arc data from the composite plan
// files are taken back into the grid copy ("VEGrid.vrn") and into the plan of
// every floor.

#include "plan/model/fsz_model.h"

namespace vorn {

// Nothing happens without "Grid.vrn". A grid-line or node file that holds
// fewer records than the grid has lines or the floor has nodes moves only the
// lines and nodes it has records for; segment records that name no segment of
// the floor are ignored. Floors without a plan file are left alone. File
// errors throw platform::fs::RecordFileError before the floor at hand is
// written; floors already written keep their changes. Leaves CurFloor at
// FloorCount.
void ApplyComplexToPlan(TFszModel& m);

}  // namespace vorn
