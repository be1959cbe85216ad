#include "grid/float_trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "grid/geometry_internal.h"

namespace vorn {

using geometry_internal::kPi;
using geometry_internal::kTwoPi;
using geometry_internal::ld;

namespace {

float F(ld v) { return static_cast<float>(v); }

// How far the double evaluation may lie from the long-double one, both taken
// around the exact value. We allow the library's double sine, cosine and arc
// tangent 2 units in the last place and its long-double ones 16 (both are
// within about 1), and count every rounding of the double evaluation at 2^-53
// of its value; each slack below is at least four times the sum.
//
// Circle point: theta and r rounded to double move the point by at most
// 2^-53 * r * (|theta| + 1); the cosine's error, the product and the sum add
// about r * 2^-51 + |v| * 2^-53; the long double adds r * 2^-60 + |v| * 2^-63.
constexpr double kCircleSlack = 0x1p-48;  // times r * (|theta| + 1) + |v|
// Frame point: as the circle point with r = |along| + |across|, and one more
// sum, whose rounding is at most 2^-53 of |o| + r.
constexpr double kFrameSlack = 0x1p-48;  // times r * (|theta| + 2) + |o| + |v|
// Arc tangent as a share of a half turn s: q rounded to double moves atan(q)
// by at most 2^-53 * q / (1 + q^2) <= 2^-53 * atan(q); with the arc tangent's
// error, pi in double and the division s is within 2^-50 * s of exact, the
// long double within 2^-57 * s; 1 - s adds one rounding of at most 2^-53.
constexpr double kAtanSlack = 0x1p-47;  // times s + |v|
constexpr double kPiDouble = 3.14159265358979323846;

}  // namespace

float FloatDistanceByLongDouble(float ax, float ay, float bx, float by) {
  const ld dx = static_cast<ld>(bx) - ax, dy = static_cast<ld>(by) - ay;
  return F(std::sqrt(dx * dx + dy * dy));
}

bool FloatCirclePointByDouble(float cx, float cy, long double r, long double theta, GeomPoint& p) {
  const double rd = static_cast<double>(r), t = static_cast<double>(theta);
  const double x = cx + rd * std::cos(t), y = cy + rd * std::sin(t);
  const double spread = std::fabs(rd) * (std::fabs(t) + 1.0);
  float fx, fy;
  if (!SureFloat(x, kCircleSlack * (spread + std::fabs(x)), fx)) return false;
  if (!SureFloat(y, kCircleSlack * (spread + std::fabs(y)), fy)) return false;
  p = GeomPoint{fx, fy};
  return true;
}

GeomPoint FloatCirclePoint(float cx, float cy, long double r, long double theta) {
  GeomPoint p;
  if (FloatCirclePointByDouble(cx, cy, r, theta, p)) return p;
  return GeomPoint{F(cx + r * std::cos(theta)), F(cy + r * std::sin(theta))};
}

const TFloatFrame::TQuarterTurns& TFloatFrame::QuarterTurns() {
  static const TQuarterTurns q = [] {
    TQuarterTurns t{};
    for (int k = 0; k < 3; ++k) {
      t.theta[k] = kTwoPi * (0.25L * static_cast<long double>(k + 1));
      t.cos[k] = std::cos(t.theta[k]);
      t.sin[k] = std::sin(t.theta[k]);
      // The one of them that is the true turn's 1 or -1 (the sine of the
      // quarter and three-quarter turns, the cosine of the half turn).
      const long double one = k == 1 ? -t.cos[k] : k == 0 ? t.sin[k] : -t.sin[k];
      const long double small = k == 1 ? t.sin[k] : t.cos[k];
      t.slip[k] = one == 1.0L ? static_cast<double>(std::fabs(small)) * (1 + 0x1p-50) : std::nan("");
    }
    return t;
  }();
  return q;
}

bool TFloatFrame::PlaceByDouble(long double along, long double across, GeomPoint& p) const {
  const double a = static_cast<double>(along), c = static_cast<double>(across);
  const double x = origin_.x + a * cos_ - c * sin_;
  const double y = origin_.y + a * sin_ + c * cos_;
  const double reach = (std::fabs(a) + std::fabs(c)) * spread_;
  float fx, fy;
  if (!SureFloat(x, kFrameSlack * (reach + std::fabs(origin_.x) + std::fabs(x)), fx)) return false;
  if (!SureFloat(y, kFrameSlack * (reach + std::fabs(origin_.y) + std::fabs(y)), fy)) return false;
  p = GeomPoint{fx, fy};
  return true;
}

GeomPoint TFloatFrame::PlaceTurned(long double along, long double across) {
  GeomPoint p;
  if (PlaceByDouble(along, across, p)) return p;
  if (!longTaken_) {
    longCos_ = std::cos(theta_);
    longSin_ = std::sin(theta_);
    longTaken_ = true;
  }
  return GeomPoint{F(origin_.x + along * longCos_ - across * longSin_),
                   F(origin_.y + along * longSin_ + across * longCos_)};
}

bool FloatAtanTurnsByDouble(long double q, bool rest, float& f) {
  const double share = std::atan(static_cast<double>(q)) / kPiDouble;
  const double v = rest ? 1.0 - share : share;
  return SureFloat(v, kAtanSlack * (std::fabs(share) + std::fabs(v)), f);
}

// With q = qd (1 + e), |e| <= qError, atan moves by at most |qd - q| over
// 1 + (the smaller of them)^2, which is at most 2 * qError * atan(q) (as
// q / (1 + q^2) <= atan(q), and (1 - qError)^-2 < 2): the share moves by at
// most 2 * qError of itself, added to the slack of a q given exactly.
bool FloatAtanTurnsNear(double qd, double qError, bool rest, float& f) {
  if (!(qd >= 0 && qd <= 1e300 && qError >= 0 && qError <= 0x1p-20)) return false;
  const double share = std::atan(qd) / kPiDouble;
  const double v = rest ? 1.0 - share : share;
  return SureFloat(v, (kAtanSlack + 2 * qError) * (std::fabs(share) + std::fabs(v)), f);
}

float FloatAtanTurns(long double q, bool rest) {
  float f;
  if (FloatAtanTurnsByDouble(q, rest, f)) return f;
  return rest ? F(1.0L - std::atan(q) / kPi) : F(std::atan(q) / kPi);
}

}  // namespace vorn
