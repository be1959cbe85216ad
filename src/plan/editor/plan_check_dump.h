#pragma once
// A dump of the floor's model for checking by eye: the nodes (part 1), the
// girder or wall runs with their node references (parts 2 and 5), or the
// outline nodes of the slab regions (other parts). Three columns a row, at
// most kPlanCheckRows rows.

#include <array>
#include <string>
#include <vector>

#include "plan/model/fsz_model.h"

namespace vorn {

inline constexpr int kPlanCheckRows = 10000;
using TPlanCheckRow = std::array<std::string, 3>;

std::vector<TPlanCheckRow> PlanCheckRows(const TFszModel& m);

}  // namespace vorn
