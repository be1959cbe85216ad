#include "plan/model/straight_frame.h"

#include <algorithm>
#include <cmath>

#include "grid/float_trig.h"

namespace vorn {

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// The run's axes for a frame turned by a whole number of quarter turns:
// along the run x for the unturned frame and the half turn, y for the
// others; the offsets along count forward for the first two turns, the
// offsets across for the unturned frame and the three-quarter turn.
struct TAxes {
  bool alongX;
  double origin[2];  // the middle's coordinates along and across
  double sign[2];    // the signs of the offsets along and across
  TAxes(GeomPoint mid, int quarters)
      : alongX(quarters % 2 == 0),
        origin{alongX ? mid.x : mid.y, alongX ? mid.y : mid.x},
        sign{quarters < 2 ? 1.0 : -1.0, quarters == 0 || quarters == 3 ? 1.0 : -1.0} {}
};

// The floats of the sums where every step was exact in double, so in the
// long double too, and the long double's products of the small cosine or
// sine cannot move a sum: for sums on or next to the middle between two
// floats, where the slack cannot tell. The long double's half length of a
// level or upright run is then the double's (the root of a square rounded
// once is the number squared). With the small value's products at most
// slip * M (M the largest of the other coordinate's offsets), each of the
// long double's two sums keeps its exact value where slip * M lies within
// 2^-66 of the origin's coordinate (unless that is 0) and of the sum, a
// quarter of the long double's unit there (the unit below a power of two is
// half the one above). False (f untouched) where that is not so, also for a
// sum of 0 (the test of the move is strict), whose sign the long double's
// steps would tell. Out of line: the sums of most frames are sure by the
// slack.
[[gnu::noinline]] bool ExactAxisSums(GeomPoint p1, GeomPoint p2, const TAxes& axes, double slip, float o, float w,
                                     float labelShift, float (&f)[8]) {
  const double dx = static_cast<double>(p1.x) - p2.x, dy = static_cast<double>(p1.y) - p2.y;
  if (dx != 0 && dy != 0) return false;
  const double half = std::sqrt(dx * dx + dy * dy) / 2, reach = half + kExtendedFrame;
  const double right = static_cast<double>(o) - w / 2.0, left = static_cast<double>(o) + w / 2.0;
  const double label = static_cast<double>(o) + labelShift;
  bool exact = ExactDoubleSum(p1.x, -static_cast<double>(p2.x), dx) &&
               ExactDoubleSum(p1.y, -static_cast<double>(p2.y), dy) && ExactDoubleSum(half, kExtendedFrame, reach);
  exact = exact && ExactDoubleSum(o, -w / 2.0, right) && ExactDoubleSum(o, w / 2.0, left) &&
          ExactDoubleSum(o, labelShift, label);
  const double offsets[8] = {-half, half, -reach, reach, 0, right, left, label};
  // The largest offsets across and along, which the small value multiplies.
  const double moved[2] = {0x1p66 * slip * std::max({std::fabs(right), std::fabs(left), std::fabs(label)}),
                           0x1p66 * slip * reach};
  double sums[8];
  for (int i = 0; i < 8 && exact; ++i) {
    const int axis = i < 5 ? 0 : 1;
    const double origin = axes.origin[axis], offset = axes.sign[axis] * offsets[i];
    sums[i] = origin + offset;
    exact = ExactDoubleSum(origin, offset, sums[i]) && moved[axis] < std::fabs(sums[i]) &&
            (origin == 0 || moved[axis] < std::fabs(origin));
  }
  if (!exact) return false;
  for (int i = 0; i < 8; ++i) f[i] = static_cast<float>(sums[i]);
  return true;
}

}  // namespace

// Every point placed by the frame turned by theta.
TStraightFrame StraightFrameByLongDouble(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float o,
                                         float w, float labelShift) {
  const long double half = LongDoubleDistance(p1, p2) / 2;
  TFloatFrame frame(mid, kTwoPi * theta);
  auto place = [&frame](long double lx, long double ly) { return frame.Place(lx, ly); };
  const long double right = static_cast<long double>(o) - w / 2.0L, left = static_cast<long double>(o) + w / 2.0L;
  TStraightFrame f;
  f.side[0] = place(-half, right);
  f.side[1] = place(half, right);
  f.side[2] = place(half, left);
  f.side[3] = place(-half, left);
  f.extended[0] = place(-half - kExtendedFrame, right);
  f.extended[1] = place(half + kExtendedFrame, right);
  f.extended[2] = place(half + kExtendedFrame, left);
  f.extended[3] = place(-half - kExtendedFrame, left);
  // Exactly horizontal or vertical runs keep their sides exactly straight.
  if (theta == 0.0L) {
    f.side[1].y = f.side[0].y;
    f.side[2].y = f.side[3].y;
  } else if (theta == 0.25L) {
    f.side[1].x = f.side[0].x;
    f.side[2].x = f.side[3].x;
  }
  f.label = place(0, static_cast<long double>(o) + labelShift);
  for (int k = 0; k < 2; ++k) {
    const GeomPoint a = f.side[k == 0 ? 0 : 3], b = f.side[k == 0 ? 1 : 2];
    f.middle[k] = GeomPoint{FloatMiddle(a.x, b.x), FloatMiddle(a.y, b.y)};
  }
  return f;
}

// A frame turned by a whole number of quarter turns has the long double's
// cosine and sine 1 or -1 exactly and within slip <= 2^-60 of 0
// (TFloatFrame::QuarterTurnSlip; unturned: 1 and 0 exactly). Each
// coordinate of a point is then the origin's plus or minus one of its
// offsets, the offset along the run for one coordinate (with the extended and
// the label point, five: -h, h, -h - 10, h + 10 and 0 for the half length h)
// and across it for the other (three: o - w / 2, o + w / 2 and the label's),
// the other offset times the small cosine or sine added. Eight sums in
// double, each taken where every value within the slack rounds to one float,
// or, for sums on the middle between two floats, where all is exact.
//
// With u = 2^-53, A = h + 10 (at least every offset along), C = |o| +
// |w| / 2 + |labelShift| (at least every offset across) and S = A + C + the
// origin's two coordinates' magnitudes (at least every |v|), the double's
// sum v lies from the long double's within
// - u |v|, the double's rounding of the sum;
// - 4.3u A for an offset along: h in double within 3.1u h of the exact half
//   length, in long double within 3.1 * 2^-64 h (as FloatDistanceByDouble),
//   and the offsets beyond the nodes rounded once more in each;
// - 2.1u C for an offset across, rounded once in each;
// - 2^-59 (A + C) for the long double's products of the other offset and the
//   small cosine or sine;
// - 2^-63 (|origin| + |v|) for its roundings of the two sums;
// together within 6.5u S: the slack is 2^-47 S, and 2^-52 |v| at least.
bool AxisStraightFrameByDouble(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float o, float w,
                               float labelShift, TStraightFrame& frame) {
  int quarters;
  if (theta == 0.0L) {
    quarters = 0;
  } else if (theta == 0.25L) {
    quarters = 1;
  } else if (theta == 0.5L) {
    quarters = 2;
  } else if (theta == 0.75L) {
    quarters = 3;
  } else {
    return false;
  }
  const double slip = quarters == 0 ? 0.0 : TFloatFrame::QuarterTurnSlip(quarters);
  if (!(slip <= 0x1p-60)) return false;
  const TAxes axes(mid, quarters);
  const double dx = static_cast<double>(p1.x) - p2.x, dy = static_cast<double>(p1.y) - p2.y;
  const double half = std::sqrt(dx * dx + dy * dy) / 2, reach = half + kExtendedFrame;
  const double right = static_cast<double>(o) - w / 2.0, left = static_cast<double>(o) + w / 2.0;
  const double label = static_cast<double>(o) + labelShift;
  const double slack = 0x1p-47 * (reach + std::fabs(static_cast<double>(o)) + std::fabs(w) / 2.0 +
                                  std::fabs(labelShift) + std::fabs(axes.origin[0]) + std::fabs(axes.origin[1]));
  // The five coordinates along (back and ahead by the half length, by the
  // reach beyond the nodes, and the middle's) and the three across (the
  // right side's, the left side's, the label's), each as its float.
  const double along = axes.origin[0], across = axes.origin[1];
  const double sums[8] = {along - axes.sign[0] * half,   along + axes.sign[0] * half,
                          along - axes.sign[0] * reach,  along + axes.sign[0] * reach,
                          along,                         across + axes.sign[1] * right,
                          across + axes.sign[1] * left,  across + axes.sign[1] * label};
  float c[8];
  if (!SureFloatsNear(sums, slack, c) && !ExactAxisSums(p1, p2, axes, slip, o, w, labelShift, c)) return false;
  const bool alongX = axes.alongX;
  // Points 0 to 3 the sides' ends, 4 to 7 the same further out, 8 the
  // label's: which of the coordinates along and across each takes.
  static constexpr int kAlong[9] = {0, 1, 1, 0, 2, 3, 3, 2, 4};
  static constexpr int kAcross[9] = {5, 5, 6, 6, 5, 5, 6, 6, 7};
  GeomPoint points[9];
  if (alongX) {
    for (int i = 0; i < 9; ++i) points[i] = GeomPoint{c[kAlong[i]], c[kAcross[i]]};
  } else {
    for (int i = 0; i < 9; ++i) points[i] = GeomPoint{c[kAcross[i]], c[kAlong[i]]};
  }
  std::copy(points, points + 4, frame.side);
  std::copy(points + 4, points + 8, frame.extended);
  frame.label = points[8];
  // Both sides' ends share their coordinates along, each side its one across
  // (whose middle is itself).
  const float middleAlong = FloatMiddle(c[0], c[1]);
  frame.middle[0] = alongX ? GeomPoint{middleAlong, c[5]} : GeomPoint{c[5], middleAlong};
  frame.middle[1] = alongX ? GeomPoint{middleAlong, c[6]} : GeomPoint{c[6], middleAlong};
  return true;
}

}  // namespace vorn
