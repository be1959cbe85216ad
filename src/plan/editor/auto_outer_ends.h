#pragma once
// The automatic outer ends of the slab and mat-slab parts: a segment is an
// outer end (its girder anchorage is taken) exactly when one named region
// of the part has it in its outline.

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn {

// For part 3 (mat slabs) or 4 (slabs): BorderCount of every segment = the
// number of named regions it bounds (as digits), OuterEnd = 1 where that
// is 1, else 0. Other parts are left alone.
void SetOuterEndsAutomatically(TFszModel& m, std::int32_t part);

}  // namespace vorn
