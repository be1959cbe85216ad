#pragma once
// Trigonometry whose result is stored as a float: a point on a circle and an
// angle from its tangent. The plan's geometry was designed in long double,
// whose sine, cosine and arc tangent are slow; these give the same float bits
// as the long-double evaluation written beside each, by computing in double
// and falling back to that evaluation when the double value lies too near a
// rounding boundary of the float to tell which side the long double lies on.
// Also the tests that tell when a single rounding in double gives the float
// a single rounding in long double gives (sums and scaled products).

#include <cmath>
#include <cstdint>
#include <cstring>

#include "grid/plane_geometry.h"

namespace vorn {

// True, with f = (float)v, when every value within `bound` of v rounds to the
// same float f (round to nearest, ties to even); false also when v is not
// finite, zero or beyond the plan's reach (|v| outside [1e-30, 1e30]). Here
// in the header: a plan paint asks it a few hundred thousand times.
inline bool SureFloat(double v, double bound, float& f) {
  const double a = std::fabs(v);
  if (!(a >= 1e-30 && a <= 1e30)) return false;
  const float g = static_cast<float>(a);
  std::uint32_t bits;
  std::memcpy(&bits, &g, sizeof bits);
  const std::uint32_t downBits = bits - 1, upBits = bits + 1;
  float down, up;
  std::memcpy(&down, &downBits, sizeof down);
  std::memcpy(&up, &upBits, sizeof up);
  // The midpoints to g's neighbours are exact in double; rounding is
  // monotone, so a - bound and a + bound, rounded, keep their side of them.
  const double below = (static_cast<double>(g) + down) / 2;
  const double above = (static_cast<double>(g) + up) / 2;
  if (!(a - bound > below && a + bound < above)) return false;
  f = v < 0 ? -g : g;
  return true;
}

// As SureFloat for n values under one bound, in fewer steps: true, with
// f[i] = (float)v[i], when every value within `bound` of each v[i] rounds to
// f[i], for a finite bound of at least 2^-52 |v[i]|. Then v[i] - 2 bound and
// v[i] + 2 bound, each rounded once in double, still lie beyond v[i] - bound
// and v[i] + bound, and rounding to float is monotone: where both round to
// one float, so does every value between. Their bits are compared, so a
// span about 0 (its ends' floats -0 and +0) is not taken; nor is a float not
// finite. Written without a jump, for the vector unit.
template <int N>
inline bool SureFloatsNear(const double (&v)[N], double bound, float (&f)[N]) {
  constexpr std::uint32_t kExponent = 0x7F800000;  // all set: not finite
  std::uint32_t differ = 0, notFinite = 0;
  for (int i = 0; i < N; ++i) {
    const float below = static_cast<float>(v[i] - 2 * bound), above = static_cast<float>(v[i] + 2 * bound);
    std::uint32_t belowBits, aboveBits;
    std::memcpy(&belowBits, &below, sizeof belowBits);
    std::memcpy(&aboveBits, &above, sizeof aboveBits);
    differ |= belowBits ^ aboveBits;
    notFinite |= (aboveBits & kExponent) == kExponent;
    f[i] = above;
  }
  return differ == 0 && notFinite == 0 && bound <= 0x1p1000;
}

// Whether d, the double nearest to an exact value, rounds to the float that
// value rounds to. It does unless d lies on the middle between two floats
// (the exact value may lie to either side of it): every such middle is a
// double, so no other rounding bound can lie between the value and d. Out of
// the normal floats' range it is not told (false), zero aside.
inline bool RoundsToFloatAsExact(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof d);
  // A double on the middle between two floats: of the 29 fraction bits a
  // float drops, the first set and the rest clear.
  constexpr std::uint64_t kDropped = (std::uint64_t{1} << 29) - 1, kMiddle = std::uint64_t{1} << 28;
  const double a = std::fabs(d);
  return a == 0.0 || (a >= 0x1p-126 && a < 0x1p127 && (bits & kDropped) != kMiddle);
}

// True, with f, when f is the float of the exact a + b (a and b exact in
// double) that a long double holding the sum rounded at most once gives:
// the double sum is exact (its rounding error, taken by the two-sum steps,
// is 0; then even on a midpoint between floats), or rounded once but not
// onto such a midpoint. False where only the long double can tell.
// Whether sum, a + b rounded in double, is exact: the two-sum steps' error is 0.
inline bool ExactDoubleSum(double a, double b, double sum) {
  const double bPart = sum - a;
  return (a - (sum - bPart)) + (b - bPart) == 0;
}

inline bool SureSum(double a, double b, float& f) {
  const double sum = a + b;
  if (!ExactDoubleSum(a, b, sum) && !RoundsToFloatAsExact(sum)) return false;
  f = static_cast<float>(sum);
  return true;
}

// (a + b) / 2 as a float, as the long double gives it: the halves are exact
// in double, and halving the long double's sum rounds nothing more (a float's
// sum stays far from the long double's smallest normal values).
inline float FloatMiddle(float a, float b) {
  float f;
  if (SureSum(0.5 * a, 0.5 * b, f)) return f;
  return static_cast<float>((static_cast<long double>(a) + b) / 2);
}

// The distance between two points as a float, the long double's own:
// F(sqrtl(dx * dx + dy * dy)) of the long-double differences.
float FloatDistanceByLongDouble(float ax, float ay, float bx, float by);
// The long double's distance itself, sqrtl(dx * dx + dy * dy), not rounded.
inline long double LongDoubleDistance(GeomPoint a, GeomPoint b) {
  const long double dx = static_cast<long double>(a.x) - b.x, dy = static_cast<long double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The same in double only; false (d untouched) where it cannot be sure.
// Each difference rounded at most once (2^-53 of it), the squares and their
// sum once each, the root once: as both terms are positive, the double's
// root lies within 3.1 * 2^-53 of the exact one, and the long double's
// within 3.1 * 2^-64; 2^-50 of it covers both (no square falls below the
// normal doubles: distinct floats lie at least 2^-149 apart). A double sum
// of 0 comes only from equal points, whose long-double distance is +0 too.
// Here in the header: every corner of every outline takes a distance.
inline bool FloatDistanceByDouble(float ax, float ay, float bx, float by, float& d) {
  const double dx = static_cast<double>(bx) - ax, dy = static_cast<double>(by) - ay;
  const double sum = dx * dx + dy * dy;
  if (sum == 0) {
    d = 0.0f;
    return true;
  }
  const double v = std::sqrt(sum);
  return SureFloat(v, 0x1p-50 * v, d);
}

// The distance as the long double gives it, in double where that is sure.
inline float FloatDistance(float ax, float ay, float bx, float by) {
  float d;
  if (FloatDistanceByDouble(ax, ay, bx, by, d)) return d;
  return FloatDistanceByLongDouble(ax, ay, bx, by);
}

// The point at the angle theta (radians) on the circle of radius r about
// (cx, cy), as the long double gives it:
// {F(cx + r * cosl(theta)), F(cy + r * sinl(theta))}.
GeomPoint FloatCirclePoint(float cx, float cy, long double r, long double theta);
// The same in double only; false (p untouched) where it cannot be sure.
bool FloatCirclePointByDouble(float cx, float cy, long double r, long double theta, GeomPoint& p);

// Points given along and across a frame turned by theta (radians) about its
// origin, as the long double places them with cs = cosl(theta) and
// sn = sinl(theta): {F(ox + along * cs - across * sn),
// F(oy + along * sn + across * cs)}. The cosine and sine are taken once.
class TFloatFrame {
 public:
  // Here in the header: made out of line, the long doubles passed in and
  // the cosine and sine set and read back through memory stall the
  // processor (a member's outline makes one for every run).
  TFloatFrame(GeomPoint origin, long double theta) : origin_(origin), theta_(theta) {
    // Unturned (cosl and sinl of a zero are 1 and that zero, exactly) or
    // turned by a quarter turn (their values kept): the long-double placing
    // is a few plain operations and is taken at once. The double path keeps
    // the long double's cosine and sine, rounded: its slack covers them.
    long double cs = 0, sn = 0;
    bool known = false;
    if (theta == 0) {
      cs = 1.0L;
      sn = theta;
      known = true;
    } else {
      const TQuarterTurns& q = QuarterTurns();
      for (int k = 0; k < 3; ++k) {
        if (theta == q.theta[k]) {
          cs = q.cos[k];
          sn = q.sin[k];
          known = true;
        }
      }
    }
    longCos_ = cs;
    longSin_ = sn;
    longTaken_ = longOnly_ = known;
    const double t = static_cast<double>(theta);
    cos_ = known ? static_cast<double>(cs) : std::cos(t);
    sin_ = known ? static_cast<double>(sn) : std::sin(t);
    spread_ = std::fabs(t) + 2.0;
  }
  // Here in the header for the frames placed in long double alone (a
  // member's frame mostly): its few operations, not a call passing the long
  // doubles through memory.
  GeomPoint Place(long double along, long double across) {
    if (longOnly_) {
      return GeomPoint{static_cast<float>(origin_.x + along * longCos_ - across * longSin_),
                       static_cast<float>(origin_.y + along * longSin_ + across * longCos_)};
    }
    return PlaceTurned(along, across);
  }
  // The same in double only; false (p untouched) where it cannot be sure.
  bool PlaceByDouble(long double along, long double across, GeomPoint& p) const;
  // For the quarter, half and three-quarter turn (quarters 1, 2, 3), where
  // the long double's cosine or sine kept for it is the true turn's 1 or -1
  // exactly: a bound on the other, the true turn's 0 (about 2^-65, 2^-64 and
  // 2^-62: those turns as long doubles miss the true ones by so much). Not a
  // number where that is not so. The frames of level and upright members
  // may then be placed as turned by exactly those turns, the products of
  // the small value counted apart.
  static double QuarterTurnSlip(int quarters) { return QuarterTurns().slip[quarters - 1]; }

 private:
  // The long double's cosine and sine of the quarter, half and three-quarter
  // turns (2 pi times 0.25, 0.5, 0.75 as long doubles): the directions of
  // upright and level members, taken once.
  struct TQuarterTurns {
    long double theta[3], cos[3], sin[3];
    double slip[3];
  };
  static const TQuarterTurns& QuarterTurns();
  // Place for a frame of any other turn.
  GeomPoint PlaceTurned(long double along, long double across);

  GeomPoint origin_;
  long double theta_;
  double cos_, sin_, spread_;
  bool longTaken_ = false;
  bool longOnly_ = false;  // the long double's cosine and sine are at hand
  long double longCos_ = 0, longSin_ = 0;
};

// atanl(q) / pi as a float, or 1 - atanl(q) / pi for `rest`; q >= 0.
float FloatAtanTurns(long double q, bool rest);
// The same in double only; false (f untouched) where it cannot be sure.
bool FloatAtanTurnsByDouble(long double q, bool rest, float& f);
// The same for a long-double q known only as a double qd within qError * qd
// of it (qError at most 2^-20); false (f untouched) where it cannot be sure.
bool FloatAtanTurnsNear(double qd, double qError, bool rest, float& f);

}  // namespace vorn
