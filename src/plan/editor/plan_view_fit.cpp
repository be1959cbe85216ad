#include "plan/editor/plan_view_fit.h"

#include "plan/model/plan_extents.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

void StorePlanExtents(const TFszModel& m, TPlanEditorState& st) {
  const TPlanExtents e = FszPlanExtents(m);
  st.PlanMinX = e.MinX;
  st.PlanMaxX = e.MaxX;
  st.PlanMinY = e.MinY;
  st.PlanMaxY = e.MaxY;
  st.PlanExtentX = e.ExtentX;
  st.PlanExtentY = e.ExtentY;
}

void FszFitView(TFszModel& m, const TPlanEditorState& st, int width, int height) {
  const long double aw = width - width / 10 - 50;
  const long double ah = (height - height / 10) - 50;
  const float sx = st.PlanExtentX > 0 ? static_cast<float>(aw / (st.PlanExtentX * 1000.0L)) : 0.0f;
  const float sy = st.PlanExtentY > 0 ? static_cast<float>(ah / (st.PlanExtentY * 1000.0L)) : 0.0f;
  m.ViewScale = sx < sy ? sx : sy;
  TPlanExtents e;
  e.MinX = st.PlanMinX;
  e.MaxX = st.PlanMaxX;
  e.MinY = st.PlanMinY;
  e.MaxY = st.PlanMaxY;
  e.ExtentX = st.PlanExtentX;
  e.ExtentY = st.PlanExtentY;
  CentredPlanOrigin(e, m.ViewScale, width, height, m.ViewOriginX, m.ViewOriginY);
}

void FszNodesToScreen(TFszModel& m) {
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    TFszColumnRec& c = m.Column[i];
    c.ScreenX = PlanToScreenX(m, static_cast<float>(static_cast<long double>(c.X) + c.SetBackX));
    c.ScreenY = PlanToScreenY(m, static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY));
  }
}

bool PlanPixelToMetres(const TFszModel& m, int px, int py, float& x, float& y) {
  const long double f = static_cast<long double>(m.ViewScale) * 1000.0L;
  if (f == 0.0L) return false;
  x = static_cast<float>((px - m.ViewOriginX) / f);
  y = static_cast<float>((m.ViewOriginY - py) / f);
  return true;
}

}  // namespace vorn
