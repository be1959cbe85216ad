#pragma once
// Length and rise of a circular arc of the plan, as the member calculations
// measure them. The length is the plane geometry's ArcLength_Calc.

#include "grid/plane_geometry.h"

namespace vorn {

// The rise of the arc over its chord: with q = ArcAngleRatio of the same seven
// values (the share of a full turn swept counter-clockwise from the first
// point to the second), r - r cos(q pi) for q < 0.5, else r.
float ArcRise_Calc(float x1, float y1, float centreX, float centreY, float x2, float y2, float radius);

}  // namespace vorn
