#pragma once
// The direction from one plan point to another as a share of a turn, the way
// a member's outline takes it: not from an arc tangent of the two differences
// but as the arc swept on the circle through the point about the first one,
// from its point level with and right of the centre. A straight member's frame
// is turned by it, so its float (with the roundings of the start point, the
// chord and the root that it carries) is the one the frame is built on.

#include <cmath>
#include <limits>

#include "grid/float_trig.h"
#include "grid/plane_geometry.h"

namespace vorn {

// The share of a turn from c to q: with d = FloatDistance(c, q), 0 where d is
// 0, else ArcAngleRatio(F(c.x + d), c.y, c.x, c.y, q.x, q.y, d), the float
// c.x + d taken through the long double.
float ChordTurns(GeomPoint c, GeomPoint q);

// The same for q level with c or upright of it, where its float is sure
// without the chord's roots and arc tangent: false (turns untouched) for any
// other q and where it is not sure. Here in the header: a plan paint asks it
// for every straight member run, the most of them level or upright.
//
// Two facts of binary rounding carry it (u the unit of the rounding):
// (A) For floats a and b, the exact a + b and its roundings to double and to
//     long double round to one float. The exact sum fits a double unless one
//     term lies 29 binades or more below the other, |b| < 2^-28 |a|; then the
//     sum and both roundings lie within 2^-28 |a| + 2^-52 |a| of a, and every
//     middle between a and its neighbouring floats at least 2^-25 |a| away.
//     So F(c.x + d) and the float of any difference of floats are had in
//     double, as the long double gives them.
// (B) The root of x * x rounded is |x| (x * x (1 + e), |e| <= u, has a root
//     within |x| u / 2 of |x|, less than half of |x|'s unit; the squares of
//     differences of floats lie well within the double's normal range): the
//     distance of points level or upright is the float of the one
//     difference, F(|e|).
// With d = F(|e|), S = F(c.x + d) (the start, level with c) and the floats
// a1 = F(S - c.x), a2 = F(q.x - c.x) the quadrants are told by, the long
// double then takes these steps:
// - q the same point as c (c.y finite): d is 0, and so is the share.
// - q level right of c: a1 >= 0 and a2 = d > 0 in quadrant 1 (b1 and b2
//   zeros, c.y finite): of type 3 where a2 > a1, else 1. Where |S - q.x|
//   < 0.0019 (on its double, a difference of floats) the chord is taken as
//   0, and the root of r * r - 0 is d itself, which for 0.002 <= d <= 1e15
//   is neither below half a millimetre nor beyond Round3's range: the share
//   is atanl(+0) / pi, +0, or for type 3 1 less it, 1.
// - q level left of c, a1 <= d: the start lies at a1 >= 0 right of c
//   (quadrant 1, the zero vector's too) and q at a2 = -d, both level with
//   it: two quadrants apart, b2 == -b1, and a2 > -a1 is false: type 2, a
//   half turn, whatever the chord. (A start rounded up further, a1 > d, is
//   of type 3: a chord a little longer than the diameter, and a share a
//   little more than a half or a half, as its root tells.)
// - q upright of c (above: type 1 from quadrant 1 to 2; below: type 3 to 4):
//   with A = S - c.x and B = |q.y - c.y| as the long double holds them, the
//   half chord is h = sqrt(A^2 + B^2) / 2, below d, so the share is
//   atan(h / sqrt(d^2 - h^2)) / pi = asin(sqrt(1/2 + t)) / pi with
//   t = (A^2 + B^2 - 2 d^2) / (4 d^2), or 1 less it. That is
//   (pi / 4 + t + 2/3 t^3 + R) / pi, the slope 1 / sqrt(1 - 4 t^2) taken term
//   by term, |R| <= 2 |t|^5. Where A and B lie within 2^-12 d of d, |t| <=
//   2^-11: R is below 2^-54; A and B in double (one rounding, 2^-53, each)
//   move t by 2^-52.9; the double's steps for t (its differences with d
//   exact, Sterbenz's) and for the share add 2^-53.4; the long double's own
//   eight roundings, pi and its arc tangent (16 units) 2^-61: in all within
//   2^-52 of the long double's share, which SureFloat bounds by 2^-48. The
//   half chord, near d / sqrt2 >= 0.0014, is not taken as 0, nor is the root
//   of about the same size; its Round3 is not beyond range for d <= 1e15.
// The double path of ChordAngleRatio gives the long double's float wherever
// it decides, so these are the floats of the whole computation.
inline bool AxisChordTurns(GeomPoint c, GeomPoint q, float& turns) {
  constexpr float kShortest = 0.002f, kLongest = 1.0e15f;
  constexpr double kPi = 3.14159265358979323846;
  const double cx = c.x;
  if (q.y == c.y) {
    if (!std::isfinite(c.y)) return false;
    const double along = static_cast<double>(q.x) - cx;
    const float d = static_cast<float>(std::fabs(along));
    if (!(d <= std::numeric_limits<float>::max())) return false;  // not finite, or not a number
    if (d == 0) {
      turns = 0.0f;  // the same point
      return true;
    }
    const double s = static_cast<float>(cx + d);
    const float a1 = static_cast<float>(s - cx);
    if (along > 0) {
      if (!(std::fabs(s - q.x) < 0.0019 && d >= kShortest && d <= kLongest)) return false;
      turns = d > a1 ? 1.0f : 0.0f;
      return true;
    }
    if (!(a1 <= d)) return false;
    turns = 0.5f;
    return true;
  }
  if (q.x == c.x) {
    const double across = static_cast<double>(q.y) - c.y;
    const double b = std::fabs(across);
    const float d = static_cast<float>(b);
    if (!(d >= kShortest && d <= kLongest)) return false;
    const double r = d;
    const double a = static_cast<double>(static_cast<float>(cx + r)) - cx;
    if (!(std::fabs(a - r) <= 0x1p-12 * r && std::fabs(b - r) <= 0x1p-12 * r)) return false;
    if (a == r && b == r) {
      turns = across > 0 ? 0.25f : 0.75f;  // t = 0: the quarters themselves, floats
      return true;
    }
    const double t = ((a - r) * (a + r) + (b - r) * (b + r)) / (4 * r * r);
    const double share = (t + t * t * t * (2.0 / 3)) / kPi;
    return SureFloat(across > 0 ? 0.25 + share : 0.75 - share, 0x1p-48, turns);
  }
  return false;
}

// The share of a turn from c to q, as ChordTurns gives it.
inline float PointTurns(GeomPoint c, GeomPoint q) {
  float turns;
  if (AxisChordTurns(c, q, turns)) return turns;
  return ChordTurns(c, q);
}

}  // namespace vorn
