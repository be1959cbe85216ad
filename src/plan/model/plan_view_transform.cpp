#include "plan/model/plan_view_transform.h"

#include <cmath>

#include "app/rounding.h"

namespace vorn {

namespace {

// x * scale * 1000 as the single-precision product the mapping rounds.
float Scaled(const TFszModel& m, float v) {
  return static_cast<float>(static_cast<long double>(v) * m.ViewScale * 1000.0L);
}

}  // namespace

std::int32_t PlanRnd(long double v) { return static_cast<std::int32_t>(Round(static_cast<float>(v))); }

std::int32_t PlanToScreenX(const TFszModel& m, float x) { return PlanRnd(Scaled(m, x)) + m.ViewOriginX; }

std::int32_t PlanToScreenY(const TFszModel& m, float y) { return m.ViewOriginY - PlanRnd(Scaled(m, y)); }

std::int32_t PlanToPixels(const TFszModel& m, float len) { return PlanRnd(Scaled(m, len)); }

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
