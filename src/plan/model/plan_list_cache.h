#pragma once
// The plan's read-only copies of the member lists and the opening types,
// loaded from the project's list files by kind: 1 footings, 2 columns and
// pedestals, 3 girders and strip footings, 4 mat slabs, 5 slabs and voids,
// 6 walls, 7 opening types (with the composite editor's "FX" openings).

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn {

// Refreshes the caches of one kind from the work folder. A missing list file
// leaves its cache empty (or derived: pedestals from columns, strip footings
// "なし"); a damaged file throws platform::fs::RecordFileError.
void LoadPlanListNames(TFszModel& m, std::int32_t kind);

}  // namespace vorn
