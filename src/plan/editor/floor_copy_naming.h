#pragma once
// Member names of plan data copied between the foundation floor and an
// upper floor: footings become columns and back, foundation girders lose or
// gain their "F", slabs their "D"; mat slabs exist only on the foundation.

#include "plan/model/fsz_model.h"

namespace vorn {

// The foundation floor's plan becoming an upper floor's.
void ToUpperFloorNames(TFszModel& m);
// An upper floor's plan becoming the foundation floor's.
void ToFoundationFloorNames(TFszModel& m);

}  // namespace vorn
