/*
 * Measures how far an arc stands above its chord, in long double until the end.
 */
#include "calc/core/arc_measure.h"

#include <cmath>

namespace vorn {

float ArcRise_Calc(float x1, float y1, float centreX, float centreY, float x2, float y2, float radius) {
  const float q = ArcAngleRatio(x1, y1, centreX, centreY, x2, y2, radius);
  if (q >= 0.5f) return radius;
  const long double r = radius;
  const long double pi = 3.14159265358979323846264338327950288L;
  // For q = 0.25 and r = 2 this is 2 - 2 cos 45° = 0.586.
  return static_cast<float>(r - r * std::cos(static_cast<long double>(q) * pi));
}

}  // namespace vorn
