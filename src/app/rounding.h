#pragma once
// The two integer conversions of the program's arithmetic. Intermediate values
// are long double (the 80-bit type the calculations were designed for).
// A value beyond the 64-bit range gives the nearest end of the range and a
// value that is no number gives 0: a damaged input never reaches a
// conversion whose result is undefined.

#include <cstdint>

namespace vorn {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t Round(long double x);

// Integer part, toward zero (2.9 -> 2, -2.9 -> -2).
std::int64_t Trunc(long double x);

// Fractional part, with the sign of x.
long double Frac(long double x);

}  // namespace vorn
