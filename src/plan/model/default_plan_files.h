#pragma once
// The default framing plan of one floor built from the grid, written by the
// grid window for every floor when the plans are (re)initialised: "Fsz" n,
// "FszRa" n, "FszIron" n and "FszSR" n. "FszVer.vrn" is WriteFszVersion.

#include <cstdint>
#include <string>
#include <vector>

#include "plan/model/fsz_records.h"

namespace vorn {

// Node record of a grid point: its link, its moved position, rules 3, levels unset.
TFszColumnRec DefaultPlanNode(const TGridPointRec& point);
// Member record of item k of a street (end codes from the deleted neighbours).
TFszGBWRec DefaultPlanMember(const std::vector<TGridLineRec>& street, std::size_t k);

void WriteDefaultFloorPlan(const std::string& workDir, std::int32_t floor, const std::vector<TGridPointRec>& points,
                           const std::vector<std::vector<TGridLineRec>>& streets,
                           const std::vector<ShortString<6>>& streetNames);

}  // namespace vorn
