#include "plan/model/plan_view_transform.h"

#include <cmath>

#include "app/rounding.h"

namespace vorn {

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
    p.ScreenX = PlanToScreenX(m, PlanSum(p.X, p.DX));
    p.ScreenY = PlanToScreenY(m, PlanSum(p.Y, p.DY));
  }
}

}  // namespace vorn
