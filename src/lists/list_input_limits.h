#pragma once
// What the member-list editor accepts into an entry: a size in metres, and a
// bar row's count or pitch. A record whose values lie outside did not come
// from the editor (a damaged or foreign list file).

#include <cstdint>

namespace vorn {

inline constexpr float kListSizeMin = -99.99f;
inline constexpr float kListSizeMax = 99.99f;
inline constexpr std::int32_t kListBarValueMax = 30000;

}  // namespace vorn
