#include "plan/editor/plan_painting.h"

#include <algorithm>

#include "grid/window/grid_drawing.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_labels.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Calls of the run walk per row: bounds a malformed row.
constexpr std::int32_t kMaxRunCalls = 100000;

void DrawGrid(gfx::TCanvas& c, const TFszModel& m, int width, int height) {
  c.Pen = gfx::TPen();
  c.Pen.Color = kGridLineColor;  // the grid window's grid colour, RGB(120, 139, 226)
  c.Pen.Style = gfx::psDot;
  for (std::int32_t i = 0; i < m.GridXCount && i < kFszNodeCapacity; ++i) {
    c.MoveTo(m.Lattice[i].ScreenX, 0);
    c.LineTo(m.Lattice[i].ScreenX, height);
  }
  for (std::int32_t k = 0; k < m.GridYCount; ++k) {
    const long long i = static_cast<long long>(k) * m.GridXCount;
    if (i < 0 || i >= kFszNodeCapacity) break;
    c.MoveTo(0, m.Lattice[i].ScreenY);
    c.LineTo(width, m.Lattice[i].ScreenY);
  }
}

std::int32_t Rows(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszLineCapacity); }
std::int32_t Segs(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszSegmentCapacity); }

void WalkRuns(TFszModel& m, TPlanDrawTarget& t) {
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
    const std::int32_t count = Segs(m.GBWMemberNum[r]);
    std::int32_t s = 0;
    for (std::int32_t calls = 0; s < count && calls < kMaxRunCalls; ++calls) {
      const std::int32_t run = FindDrawGBWRun(m, t, r, s);
      s = std::max(s + 1, run % 1000 + 1);
    }
  }
}

void DrawMemberOutlines(TFszModel& m, TPlanDrawTarget& t) {
  const std::int32_t part = m.CurPart;
  m.CurPart = kPartWalls;
  WalkRuns(m, t);
  m.StripFootingPass = 0;
  m.CurPart = kPartGirders;
  WalkRuns(m, t);
  m.StripFootingPass = 1;
  WalkRuns(m, t);
  m.StripFootingPass = 0;
  m.CurPart = part;
}

}  // namespace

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

TXYCheckState PaintFully(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                         const std::function<void()>& invalidateRulers) {
  StorePlanExtents(m, st);
  FszFitView(m, st, width, height);
  FszGridToScreen(m);
  FszPointsToScreen(m);
  FszNodesToScreen(m);
  if (!t.Canvas) return XYCheckState(m);
  gfx::TCanvas& c = *t.Canvas;
  // Girder and wall ends cut by a node and the node itself share its outline.
  const TNodeOutlineMemo outlines;

  DrawGrid(c, m, width, height);

  c.Pen = gfx::TPen();
  c.Pen.Color = gfx::clWhite;
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  for (std::int32_t r = 0; r < Rows(m.LineCount); ++r) {
    for (std::int32_t s = 0; s < Segs(m.LineSegCount[r]); ++s) DrawFszLineSegment(c, m, r, s);
  }
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) DrawFszPoint(c, m, i);

  if (invalidateRulers) invalidateRulers();

  c.Pen = gfx::TPen();
  c.Pen.Color = kPlanSilver;
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
    for (std::int32_t s = 0; s < Segs(m.GBWMemberNum[r]); ++s) DrawFszGBWSegment(c, m, r, s);
  }
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) DrawFszNode(c, m, i);

  c.Pen = gfx::TPen();
  c.Brush.Color = gfx::clBlack;
  c.Brush.Style = gfx::bsSolid;
  DrawMemberOutlines(m, t);

  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) DrawFszColumn(m, t, i);

  if (m.CurPart == kPartMatSlabs) DrawRPlateLabels(m, t);
  if (m.CurPart == kPartSlabs) DrawSlabLabels(m, t);
  return XYCheckState(m);
}

}  // namespace

TXYCheckState PaintFloorPlan(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                             const std::function<void()>& invalidateRulers) {
  // Whatever was edited is repainted: the hover finds the runs again.
  st.RunIndex.Drop();
  const bool rulers = static_cast<bool>(invalidateRulers);
  if (st.PaintMemo.Replay(m, st, t, width, height, rulers)) {
    if (rulers) invalidateRulers();
    return XYCheckState(m);
  }
  const bool keep = st.PaintMemo.Begin(m, st, t, width, height, rulers);
  const TXYCheckState shown = PaintFully(m, st, t, width, height, invalidateRulers);
  if (keep) st.PaintMemo.End(m, st, t);
  return shown;
}

}  // namespace vorn
