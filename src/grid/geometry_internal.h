#pragma once
// Constants shared by the plane-geometry sources.

namespace vorn::geometry_internal {

using ld = long double;

inline constexpr ld kPi = 3.14159265358979323846264338327950288L;
inline constexpr ld kTwoPi = 6.283185307179586477L;

}  // namespace vorn::geometry_internal
