#pragma once
// The weld entry of a pressure-weld size pair in the run's 57-entry weld
// table (GasNames, GasUsed of the workspace; BuildGasNames fills it).

#include <cstdint>
#include <string_view>

namespace vorn {

// The weld entry of a pair name such as "D16/D19": the first entry equal to
// it (marked used); otherwise the highest entry not yet used, which takes
// the name (cut to 10 bytes) and is marked used; 0 when all 57 are used.
std::int32_t GasJoint_IndexOf(std::string_view pairName);

}  // namespace vorn
