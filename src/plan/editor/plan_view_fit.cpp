/*
 * Keeps the plan's range in the editor state, turns it into the scale and origin held by the
 * model, and uses those to convert nodes to pixels and pixels back to metres, so the range must be
 * stored before the fit, and the fit made before either conversion.
 */
#include "plan/editor/plan_view_fit.h"

#include <algorithm>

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
  // The fit uses the range last stored: nodes moved since then do not count until StorePlanExtents
  // runs again.
  TPlanExtents e;
  e.MinX = st.PlanMinX;
  e.MaxX = st.PlanMaxX;
  e.MinY = st.PlanMinY;
  e.MaxY = st.PlanMaxY;
  e.ExtentX = st.PlanExtentX;
  e.ExtentY = st.PlanExtentY;
  const TPlanTransform t = FitPlanView(e, width, height);
  m.ViewScale = t.Scale;
  m.ViewOriginX = t.OriginX;
  m.ViewOriginY = t.OriginY;
}

void FszNodesToScreen(TFszModel& m) {
  const std::size_t count = static_cast<std::size_t>(std::clamp(m.ColumnCount, 0, kFszNodeCapacity));
  RecordsToScreen(ViewTransformOf(m), m.Column, count, [](const TFszColumnRec& c, float& x, float& y) {
    x = PlanSum(c.X, c.SetBackX);
    y = PlanSum(c.Y, c.SetBackY);
  });
}

bool PlanPixelToMetres(const TFszModel& m, int px, int py, float& x, float& y) {
  return ViewTransformOf(m).PixelToMetres(px, py, x, y);
}

}  // namespace vorn
