#pragma once
// The decimal digits of a float value worked out in integers, for the number
// texts (printf's long-double conversion was most of their cost).

namespace vorn {

// The first 18 significant digits of a positive x as printf's "%.17Le" gives
// them (rounded half to even on x's exact binary value), into `digits`, and
// the count of digits before the point, when x is a float of moderate
// magnitude (2^-17 to 2^104, about 7.6e-6 to 2e31), worked out in integers.
// False, touching nothing, for any other x.
bool FloatDigits18(long double x, char digits[18], int& exponent);

}  // namespace vorn
