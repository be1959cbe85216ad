#pragma once
// Trigonometry whose result is stored as a float: a point on a circle and an
// angle from its tangent. The plan's geometry was designed in long double,
// whose sine, cosine and arc tangent are slow; these give the same float bits
// as the long-double evaluation written beside each, by computing in double
// and falling back to that evaluation when the double value lies too near a
// rounding boundary of the float to tell which side the long double lies on.

#include "grid/plane_geometry.h"

namespace vorn {

// True, with f = (float)v, when every value within `bound` of v rounds to the
// same float f (round to nearest, ties to even); false also when v is not
// finite, zero or beyond the plan's reach (|v| outside [1e-30, 1e30]).
bool SureFloat(double v, double bound, float& f);

// The point at the angle theta (radians) on the circle of radius r about
// (cx, cy), as the long double gives it:
// {F(cx + r * cosl(theta)), F(cy + r * sinl(theta))}.
GeomPoint FloatCirclePoint(float cx, float cy, long double r, long double theta);
// The same in double only; false (p untouched) where it cannot be sure.
bool FloatCirclePointByDouble(float cx, float cy, long double r, long double theta, GeomPoint& p);

// atanl(q) / pi as a float, or 1 - atanl(q) / pi for `rest`; q >= 0.
float FloatAtanTurns(long double q, bool rest);
// The same in double only; false (f untouched) where it cannot be sure.
bool FloatAtanTurnsByDouble(long double q, bool rest, float& f);

}  // namespace vorn
