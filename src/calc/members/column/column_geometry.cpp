/*
 * Derives the circle from a chord and its rise, then takes area or arc length from the half angle
 * at the centre.
 */
#include "calc/members/column/column_geometry.h"

#include <cmath>

namespace vorn {

namespace {
constexpr long double kPi = 3.14159265358979323846L;
}  // namespace

long double CircularSegment(long double w, long double r) {
  if (r <= 0) return 0;
  const long double g = w / 2;
  // Chord 0.8 and rise 0.2 give radius 0.5 and an area of about 0.112.
  const long double R = (g * g + r * r) / (2 * r);
  if (r < g) return std::atan(g / (R - r)) * R * R - g * (R - r);
  if (r > g) return kPi * R * R - (std::atan(g / (r - R)) * R * R - g * (r - R));
  return r * r * kPi / 2;
}

long double ArcLength(long double w, long double r) {
  if (std::fabs(r) < 0.001L) return w;
  const long double R = (w * w / 4 + r * r) / (2 * r);
  // A half circle is handled apart, as the divisor below would be zero.
  if (R == r) return R * kPi;
  if (R > r) return 2 * R * std::atan((w / 2) / (R - r));
  return 2 * kPi * R - 2 * R * std::atan((w / 2) / (r - R));
}

}  // namespace vorn
