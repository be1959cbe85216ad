#pragma once
// The per-floor plan files of the work folder: save and load of the floor held
// in the model (floor CurFloor), the version file "FszVer.vrn" and the
// conversion of plan data written before the version file existed.
//
// Files of floor n: "Fsz" n (TFszFile), "FszIron" n (wall end bars per node),
// "FszRa" n (rubble heights per node), "FszSR" n and "FszSRDetail" n (per
// segment: slabs, then mat slabs), "FixAll" n (count + openings),
// "FszSlabLoc" n and "FszRPlateLoc" n (region outline tables).

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn {

// Writes the floor CurFloor and "FszVer.vrn". Warns about earthwork on slabs
// and mat slabs of floors above ground, rebuilds stale regions first, fills
// the girder names along the runs, and drops openings whose wall segment has
// no wall (telling the user how many). File errors throw RecordFileError.
void SaveFloorPlan(TFszModel& m);

// Reads the floor CurFloor into the model, the nodes of the floor above, and
// rewrites the two location files. Converts older plan data first when
// "FszVer.vrn" is missing. A damaged file (a count beyond a capacity, a length
// that does not match) refuses the floor with a message and leaves the model
// as it was; the result is then false.
bool LoadFloorPlan(TFszModel& m);

// Conversion of every floor's older below-region codes and rubble heights
// (runs inside LoadFloorPlan when "FszVer.vrn" is absent).
void ConvertOlderPlanData(TFszModel& m);

// Below-region code of one named region of older plan data. `rowR` is the
// sub-base row of the region's list entry; appends a 他 row to RangeBelow
// when no row of the same shape exists (ConvBelowItemCount counts them).
std::int32_t ConvertBelowCode(TFszModel& m, std::int32_t oldCode, std::int32_t rowR);

void WriteFszVersion(const std::string& workDir);
bool HasFszVersion(const std::string& workDir);

}  // namespace vorn
