#include "app/rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vorn {

namespace {

// A whole number as int64, saturated at the range's ends. 2^63 is exact in
// long double; every whole number below it in magnitude converts exactly.
std::int64_t ToInt64(long double whole) {
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if (std::isnan(whole)) return 0;
  if (whole >= kTwo63) return std::numeric_limits<std::int64_t>::max();
  if (whole < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t Round(long double x) {
  // rint follows the current rounding mode; the program never changes it from
  // round-to-nearest-even, but make the intent independent of that.
  long double r = std::rint(x);
  long double diff = x - std::trunc(x);
  if (std::fabs(diff) == 0.5L) {
    long double lower = std::floor(x);
    r = (std::fmod(lower, 2.0L) == 0.0L) ? lower : lower + 1.0L;
  }
  return ToInt64(r);
}

std::int64_t Trunc(long double x) { return ToInt64(std::trunc(x)); }

long double Frac(long double x) { return x - std::trunc(x); }

}  // namespace vorn
