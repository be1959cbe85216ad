#include "plan/model/plan_view_transform.h"

#include <cmath>

#include "app/rounding.h"

namespace vorn {

namespace {

// v * scale * 1000 as the single-precision product the mapping rounds.
float Scaled(float scale, float v) { return static_cast<float>(static_cast<long double>(v) * scale * 1000.0L); }

}  // namespace

std::int32_t PlanRnd(long double v) {
  const float f = static_cast<float>(v);
  // Every pixel coordinate is rounded here: a float well inside the int range
  // is rounded in double, halves to the even neighbour as Round does (exact:
  // a float is a double, and so is its distance to the whole number below).
  if (std::fabs(f) < 1.0e9f) {
    const double d = f;
    double r = std::floor(d);
    const double frac = d - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<std::int32_t>(r);
  }
  return static_cast<std::int32_t>(Round(f));
}

std::int32_t TPlanTransform::ToPixelX(float x) const { return PlanRnd(Scaled(Scale, x)) + OriginX; }

std::int32_t TPlanTransform::ToPixelY(float y) const { return OriginY - PlanRnd(Scaled(Scale, y)); }

std::int32_t TPlanTransform::ToPixels(float len) const { return PlanRnd(Scaled(Scale, len)); }

bool TPlanTransform::PixelToMetres(int px, int py, float& x, float& y) const {
  const long double f = static_cast<long double>(Scale) * 1000.0L;
  if (f == 0.0L) return false;
  x = static_cast<float>((px - OriginX) / f);
  y = static_cast<float>((OriginY - py) / f);
  return true;
}

float FitPlanScale(float spanX, float spanY, int width, int height) {
  const long double aw = width - width / 10 - 50;
  const long double ah = (height - height / 10) - 50;
  const float sx = spanX > 0 ? static_cast<float>(aw / (spanX * 1000.0L)) : 0.0f;
  const float sy = spanY > 0 ? static_cast<float>(ah / (spanY * 1000.0L)) : 0.0f;
  return sx < sy ? sx : sy;
}

TPlanTransform FitPlanView(const TPlanExtents& e, int width, int height) {
  TPlanTransform t;
  t.Scale = FitPlanScale(e.ExtentX, e.ExtentY, width, height);
  CentredPlanOrigin(e, t.Scale, width, height, t.OriginX, t.OriginY);
  return t;
}

TPlanTransform ViewTransformOf(const TFszModel& m) { return TPlanTransform{m.ViewScale, m.ViewOriginX, m.ViewOriginY}; }

std::int32_t PlanToScreenX(const TFszModel& m, float x) { return ViewTransformOf(m).ToPixelX(x); }

std::int32_t PlanToScreenY(const TFszModel& m, float y) { return ViewTransformOf(m).ToPixelY(y); }

std::int32_t PlanToPixels(const TFszModel& m, float len) { return ViewTransformOf(m).ToPixels(len); }

void CentredPlanOrigin(const TPlanExtents& e, long double scale, int width, int height, std::int32_t& originX,
                       std::int32_t& originY) {
  originX = width / 2 - PlanRnd(scale * e.ExtentX * 1000.0L / 2) + PlanRnd(std::fabs(e.MinX) * scale * 1000.0L);
  originY = height / 2 + PlanRnd(scale * e.ExtentY * 1000.0L / 2) - PlanRnd(std::fabs(e.MinY) * scale * 1000.0L);
}

void FszGridToScreen(TFszModel& m) {
  const long double n = static_cast<long double>(m.GridXCount) * m.GridYCount;
  for (std::int32_t i = 0; i < n && i < kFszNodeCapacity; ++i) {
    TGridBaseRec& p = m.Lattice[i];
    p.ScreenX = PlanToScreenX(m, p.X);
    p.ScreenY = PlanToScreenY(m, p.Y);
  }
}

void FszPointsToScreen(TFszModel& m) {
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) {
    TGridPointRec& p = m.Points[i];
    p.ScreenX = PlanToScreenX(m, static_cast<float>(static_cast<long double>(p.X) + p.DX));
    p.ScreenY = PlanToScreenY(m, static_cast<float>(static_cast<long double>(p.Y) + p.DY));
  }
}

}  // namespace vorn
