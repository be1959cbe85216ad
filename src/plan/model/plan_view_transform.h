#pragma once
// The view transform of the framing plan: plan metres (x right, y up) to
// device pixels (y down) with the plan window's origin and scale (pixels per
// millimetre). Every rounding here is half-to-even on the product held in
// single precision, so the screen, the printer and the tests agree to the
// pixel.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "app/rounding.h"
#include "grid/float_trig.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_extents.h"

namespace vorn {

// The nearest integer to v, halves to the even neighbour, v taken as float32.
// Every pixel coordinate of a plan is rounded here (inline, with the mappings
// below: a full paint of a large floor asks millions of times).
inline std::int32_t PlanRnd(long double v) {
  const float f = static_cast<float>(v);
  // A float well inside the int range is rounded in double: adding and
  // taking away 1.5 * 2^52 leaves the whole number nearest to it, halves to
  // the even neighbour, in the round-to-nearest mode the program never
  // leaves (Round relies on it too). No floor and no jump: the fractions of a
  // plan's pixels are as good as random, and a mispredicted jump costs more
  // than the rest of the mapping.
  if (std::fabs(f) < 1.0e9f) {
    constexpr double kShift = 6755399441055744.0;
    return static_cast<std::int32_t>((static_cast<double>(f) + kShift) - kShift);
  }
  return static_cast<std::int32_t>(Round(f));
}

// v * scale * 1000 as the single-precision product the mapping rounds: of
// the exact product, which extended precision holds. In double the product
// of the two floats is exact and its thousandfold rounded once, which rounds
// to the same float but on the middle between two (a full paint asks this
// hundreds of thousands of times).
inline float PlanScaled(float scale, float v) {
  const double d = static_cast<double>(v) * scale * 1000.0;
  if (RoundsToFloatAsExact(d)) return static_cast<float>(d);
  return static_cast<float>(static_cast<long double>(v) * scale * 1000.0L);
}

// a + b rounded to float once, as extended precision gives it.
inline float PlanSum(float a, float b) {
  float f;
  if (SureSum(a, b, f)) return f;
  return static_cast<float>(static_cast<long double>(a) + b);
}

// A plan mapping as plain values: `Scale` pixels per millimetre and the pixel
// of plan point (0, 0). The framing plan, the composite-member plan and its
// section view each keep one.
struct TPlanTransform {
  float Scale = 0;
  std::int32_t OriginX = 0;
  std::int32_t OriginY = 0;

  // x = Rnd(x * scale * 1000) + originX; y = originY - Rnd(y * scale * 1000).
  std::int32_t ToPixelX(float x) const { return PlanRnd(PlanScaled(Scale, x)) + OriginX; }
  std::int32_t ToPixelY(float y) const { return OriginY - PlanRnd(PlanScaled(Scale, y)); }
  // A length in metres as pixels: Rnd(len * scale * 1000).
  std::int32_t ToPixels(float len) const { return PlanRnd(PlanScaled(Scale, len)); }
  // n points at once, px[i] = ToPixelX(x[i]) and py[i] = ToPixelY(y[i]) (a
  // full paint maps hundreds of thousands: in double, four or two points at
  // a time without a jump, a group that holds a value only the long double
  // or Round can map mapped point by point).
  void ToPixels(const float* x, const float* y, std::size_t n, std::int32_t* px, std::int32_t* py) const;
  // The plan position of a pixel, unrounded. False at scale 0 (a plan without
  // extent), where no pixel stands for a position: callers treat it as a miss.
  bool PixelToMetres(int px, int py, float& x, float& y) const;
};

// Maps points 0 ... count-1 through view.ToPixels a stretch at a time:
// at(i, x, y) gives point i's plan position, put(i, px, py) takes its pixel.
template <class At, class Put>
void MapPlanPoints(const TPlanTransform& view, std::size_t count, At at, Put put) {
  constexpr std::size_t kStretch = 256;
  float x[kStretch], y[kStretch];
  std::int32_t px[kStretch], py[kStretch];
  for (std::size_t from = 0; from < count; from += kStretch) {
    const std::size_t n = count - from < kStretch ? count - from : kStretch;
    for (std::size_t k = 0; k < n; ++k) at(from + k, x[k], y[k]);
    view.ToPixels(x, y, n, px, py);
    for (std::size_t k = 0; k < n; ++k) put(from + k, px[k], py[k]);
  }
}

// The screen positions of `count` records: pos(record, x, y) gives a
// record's plan position, its ScreenX and ScreenY take the pixel.
template <class Rec, class Pos>
void RecordsToScreen(const TPlanTransform& view, Rec* records, std::size_t count, Pos pos) {
  MapPlanPoints(
      view, count, [&](std::size_t i, float& x, float& y) { pos(records[i], x, y); },
      [&](std::size_t i, std::int32_t px, std::int32_t py) {
        records[i].ScreenX = px;
        records[i].ScreenY = py;
      });
}

// Pixels per millimetre that fit a plan of spanX x spanY metres into a box of
// width x height with a tenth and 50 pixels kept free: the smaller of the
// two candidates (the vertical one when equal); a span of 0 gives 0.
float FitPlanScale(float spanX, float spanY, int width, int height);

// The scale of FitPlanScale for the range and the origin that centres it.
TPlanTransform FitPlanView(const TPlanExtents& e, int width, int height);

// The model's current origin and scale.
inline TPlanTransform ViewTransformOf(const TFszModel& m) {
  return TPlanTransform{m.ViewScale, m.ViewOriginX, m.ViewOriginY};
}

// Pixel x / y of a plan coordinate with the model's current origin and scale:
// x = Rnd(x * scale * 1000) + originX, y = originY - Rnd(y * scale * 1000).
inline std::int32_t PlanToScreenX(const TFszModel& m, float x) { return ViewTransformOf(m).ToPixelX(x); }
inline std::int32_t PlanToScreenY(const TFszModel& m, float y) { return ViewTransformOf(m).ToPixelY(y); }
// A length in metres as pixels: Rnd(len * scale * 1000).
inline std::int32_t PlanToPixels(const TFszModel& m, float len) { return ViewTransformOf(m).ToPixels(len); }

// The origin pixel that centres the plan's range (which always holds the
// origin) in a box of width x height at `scale` pixels per millimetre; the
// plan box and the plan print both place the plan this way.
void CentredPlanOrigin(const TPlanExtents& e, long double scale, int width, int height, std::int32_t& originX,
                       std::int32_t& originY);

// Screen x/y of every lattice point of the grid copy.
void FszGridToScreen(TFszModel& m);
// Screen x/y of every plan point from its moved position (X + DX, Y + DY);
// the point's pixel offsets are added only when it is drawn.
void FszPointsToScreen(TFszModel& m);

}  // namespace vorn
