#include "results/tables/table_amount.h"

#include <cmath>
#include <limits>

namespace vorn {

namespace {

using Wide = __int128;

// n / d rounded to the nearest integer, ties to even; d > 0.
std::int64_t DivideHalfEven(Wide n, Wide d) {
  Wide q = n / d;
  Wide r = n % d;  // same sign as n
  if (r < 0) {
    r = -r;
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) --q;
  } else if (2 * r > d || (2 * r == d && (q & 1) != 0)) {
    ++q;
  }
  constexpr Wide kMax = std::numeric_limits<std::int64_t>::max();
  constexpr Wide kMin = std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q > kMax ? kMax : q < kMin ? kMin : q);
}

}  // namespace

TTblAmount TTblAmount::FromDouble(double value) {
  if (std::isnan(value)) return {};
  // nearbyint keeps the default rounding of the floating-point unit: to nearest, ties to even.
  const double scaled = std::nearbyint(value * kScale);
  constexpr double kLimit = 9.2e18;  // below 2^63, so the conversion is defined
  if (scaled >= kLimit) return FromRaw(static_cast<std::int64_t>(kLimit));
  if (scaled <= -kLimit) return FromRaw(-static_cast<std::int64_t>(kLimit));
  return FromRaw(static_cast<std::int64_t>(scaled));
}

TTblAmount AmountMul(TTblAmount a, TTblAmount b) {
  return TTblAmount::FromRaw(DivideHalfEven(static_cast<Wide>(a.Raw) * b.Raw, TTblAmount::kScale));
}

TTblAmount AmountDiv(TTblAmount a, TTblAmount b) {
  if (b.Raw == 0) return {};
  Wide n = static_cast<Wide>(a.Raw) * TTblAmount::kScale;
  Wide d = b.Raw;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return TTblAmount::FromRaw(DivideHalfEven(n, d));
}

}  // namespace vorn
