#pragma once
// The curved part of a 角＋円柱 section: the circular segment over a chord
// with its rise, and the arc length, shared by the section quantities and
// the hoops.

namespace vorn {

// Area of the segment of chord w and rise r (0 when r <= 0); a rise beyond
// half the chord takes the larger part of the circle.
long double CircularSegment(long double w, long double r);

// Length of the arc of chord w and rise r; a rise below 0.001 is the chord.
long double ArcLength(long double w, long double r);

}  // namespace vorn
