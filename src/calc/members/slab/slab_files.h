#pragma once
// The slab calculation's own per-floor files, beside the level files of the
// result tail: the slab edges that rest on beams ("SlabSheetLen"), the
// floor's slab and slab-on-grade areas ("SAreaLen_", "DoAreaLen_") and the
// bar-count records ("S-HonsuNumberData").

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/core/reference_data_records.h"

namespace vorn {

// The floor's edge records, added by the edge analysis, written and emptied
// at the end of the floor.
std::vector<TSlabSheetLenRec>& SlabSheetLenList();

// Writes, for CalcFloor into the work folder, "S-HonsuNumberData",
// "SAreaLen_" (slabArea), "DoAreaLen_" (groundArea) and "SlabSheetLen", in
// this order, then empties SlabSheetLenList. A file that cannot be written
// throws platform::fs::RecordFileError.
void SlabFloorFiles_Write(float slabArea, float groundArea);

}  // namespace vorn
