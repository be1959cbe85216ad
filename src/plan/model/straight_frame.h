#pragma once
// The frame of a straight member run: the ends of its two sides at the end
// nodes, the side lines lengthened beyond them (the lines the end cuts
// shorten), the point of its name label and the middles of its sides, placed
// as the long double places them in a frame turned to the run's direction.
// A run level or upright (its frame turned by a whole number of quarter
// turns, the most of a floor's runs) has them in double where that is sure.

#include "grid/plane_geometry.h"

namespace vorn {

// How far the side lines reach beyond the end nodes.
inline constexpr float kExtendedFrame = 10.0f;

struct TStraightFrame {
  // Frame points 0, 3, 4 and 7: the right side's start and end, the left
  // side's end and start (right and left of the run from p1 to p2).
  GeomPoint side[4];
  // The same ends kExtendedFrame further out along the run.
  GeomPoint extended[4];
  // Frame point 8: on the axis, or labelShift beyond it, at the middle.
  GeomPoint label;
  // The middles of the right and the left side.
  GeomPoint middle[2];
};

// The frame of the run from p1 to p2 with its middle `mid`, turned by theta
// (a share of a full turn in [0, 1)), its axis `offset` to the left of the
// line between the nodes and `width` wide, in long double. A level frame
// keeps its sides' ends exactly level (theta 0) or upright (a quarter turn).
TStraightFrame StraightFrameByLongDouble(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float offset,
                                         float width, float labelShift);

// The same for a frame turned by 0, a quarter, a half or three quarters of a
// turn, in double only; false (frame untouched) for any other turn and where
// the double cannot be sure of every float.
bool AxisStraightFrameByDouble(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float offset,
                               float width, float labelShift, TStraightFrame& frame);

// The frame, in double where that is sure. Here in the header: a paint asks
// it for every straight run, and the frame is filled where the caller keeps it.
inline TStraightFrame StraightFrame(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float offset,
                                    float width, float labelShift) {
  TStraightFrame f;
  if (!AxisStraightFrameByDouble(p1, p2, mid, theta, offset, width, labelShift, f)) {
    f = StraightFrameByLongDouble(p1, p2, mid, theta, offset, width, labelShift);
  }
  return f;
}

}  // namespace vorn
