#pragma once
// Values that mark an empty slot or an unset value in records and tables.

#include <cstdint>

namespace vorn {

// An index or count slot that holds nothing.
inline constexpr std::int32_t kNoIndex = 9999;
// A float field that has not been set.
inline constexpr float kNotSet = 9999.0f;

}  // namespace vorn
