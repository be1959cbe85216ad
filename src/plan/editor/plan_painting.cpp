#include "plan/editor/plan_painting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plan/editor/plan_paint_item_run.h"
#include "plan/editor/plan_paint_items.h"
#include "plan/editor/plan_paint_log.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;

TXYCheckState XYCheckState(const TFszModel& m) {
  TXYCheckState s;
  const bool plates = m.RPlateCount < 0, slabs = m.SlabCount < 0;
  if (!plates && !slabs) return s;
  s.Color = gfx::clRed;
  s.FontColor = gfx::clWhite;
  s.Caption = "?";
  s.Hint = plates && slabs ? "耐圧版とスラブチェック！" : plates ? "耐圧版チェック！" : "スラブチェック！";
  return s;
}

namespace {

// The fit, and the screen positions of the grid, points and nodes.
void FitPlan(TFszModel& m, TPlanEditorState& st, int width, int height) {
  StorePlanExtents(m, st);
  FszFitView(m, st, width, height);
  FszGridToScreen(m);
  FszPointsToScreen(m);
  FszNodesToScreen(m);
}

void PaintItems(TFszModel& m, TPlanDrawTarget& t, int width, int height,
                const std::function<void()>& invalidateRulers) {
  // Girder and wall ends cut by a node and the node itself share its outline.
  const TNodeOutlineMemo outlines;
  for (const TPaintItem& item : PlanPaintItems(m, width, height)) DrawPaintItem(m, t, item, invalidateRulers);
}

}  // namespace

TXYCheckState PaintFloorPlan(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                             const std::function<void()>& invalidateRulers) {
  // Whatever was edited is repainted: the hover finds the runs again.
  st.RunIndex.Drop();
  const bool rulers = static_cast<bool>(invalidateRulers);
  platform::gfx::TCanvasPixels after;
  TRecordChanges changes;
  const TPlanPaintMemo::TRepaint repaint = st.PaintMemo.Begin(m, st, t, width, height, rulers, after, changes);
  if (repaint == TPlanPaintMemo::TRepaint::PutBack) {
    if (rulers) invalidateRulers();
    return XYCheckState(m);
  }
  const bool keep = repaint != TPlanPaintMemo::TRepaint::Unkept;
  FitPlan(m, st, width, height);
  if (t.Canvas) {
    const gfx::TCanvasBatch batch(*t.Canvas);
    TPlanPaintLog* log = keep ? st.PaintMemo.Log() : nullptr;
    if (!log) {
      PaintItems(m, t, width, height, invalidateRulers);
    } else if (repaint == TPlanPaintMemo::TRepaint::Damage &&
               RepaintDamage(m, t, *log, changes, width, height, *st.PaintMemo.Before(), after, invalidateRulers)) {
      st.PaintMemo.NoteDamageRepaint();
    } else {
      TOutlineTapeScope outlines(st.PaintMemo.Outlines(), m);
      // The same floor in a box of another size, or with another tool,
      // selection or regions, has the kept paint's elements.
      if (st.PaintMemo.SameFloor()) {
        RepaintItemsKept(m, t, width, height, *log, invalidateRulers);
      } else {
        PaintItemsKept(m, t, PlanPaintItems(m, width, height), *log, invalidateRulers);
      }
      outlines.Finish();
    }
  }
  const TXYCheckState shown = XYCheckState(m);
  if (keep) st.PaintMemo.End(m, st, t);
  return shown;
}

}  // namespace vorn
