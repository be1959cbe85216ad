#include "app/rounding.h"

#include <cfenv>
#include <cmath>

namespace vorn {

std::int64_t Round(long double x) {
  // rint follows the current rounding mode; the program never changes it from
  // round-to-nearest-even, but make the intent independent of that.
  long double r = std::rint(x);
  long double diff = x - std::trunc(x);
  if (std::fabs(diff) == 0.5L) {
    long double lower = std::floor(x);
    r = (std::fmod(lower, 2.0L) == 0.0L) ? lower : lower + 1.0L;
  }
  return static_cast<std::int64_t>(r);
}

std::int64_t Trunc(long double x) { return static_cast<std::int64_t>(std::trunc(x)); }

long double Frac(long double x) { return x - std::trunc(x); }

}  // namespace vorn
