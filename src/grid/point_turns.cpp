/*
 * Computes the general case that PointTurns falls back on when AxisChordTurns cannot decide the
 * share.
 */
#include "grid/point_turns.h"

#include "grid/float_trig.h"

namespace vorn {

float ChordTurns(GeomPoint c, GeomPoint q) {
  const float d = FloatDistance(c.x, c.y, q.x, q.y);
  if (d == 0.0f) return 0.0f;
  return ArcAngleRatio(static_cast<float>(static_cast<long double>(c.x) + d), c.y, c.x, c.y, q.x, q.y, d);
}

}  // namespace vorn
