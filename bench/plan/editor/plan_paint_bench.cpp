// One full repaint of the plan box on a view-sized image: 10 000 nodes (a
// 100 x 100 lattice, every node a column) and 200 lines of 99 girder segments.
// Run with QT_QPA_PLATFORM=offscreen; the time per iteration is one repaint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_new_nodes.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_painting.h"
#include "plan/model/fsz_model.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/application.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"

namespace vorn {
namespace {

constexpr int kSide = 100;
constexpr float kSpan = 3.0f;

// The floor of side x side nodes (the bench's own of kSide x kSide by default).
std::unique_ptr<TFszModel> BigFloor(int side = kSide) {
  auto m = NewFszModel();
  CurFloor = 2;
  FloorCount = 3;
  TColumnLstRec c{};
  c.Name = "C1";
  c.Shape = 1;
  c.SizeX = c.SizeY = 0.6f;
  m->ColumnCache[2] = {c};
  TGirderLstRec g{};
  g.Name = "G1";
  g.WidthA = g.WidthB = g.WidthC = 0.35f;
  g.DepthB = 0.7f;
  m->GirderCache[2] = {g};
  m->GridXCount = m->GridYCount = side;
  for (int i = 0; i < side * side; ++i) {
    const float x = (i % side) * kSpan, y = (i / side) * kSpan;
    m->Lattice[i] = TGridBaseRec{x, y, 0, 0};
    m->Points[i] = TGridPointRec{};
    m->Points[i].X = x;
    m->Points[i].Y = y;
    TFszColumnRec& n = m->Column[i];
    n = TFszColumnRec{};
    n.X = x;
    n.Y = y;
    n.Name = "C1";
    n.FaceRuleX = n.FaceRuleY = 3;
    n.BottomLevel = n.GLLevel = 9999.0f;
  }
  m->PointCount = m->ColumnCount = side * side;
  for (int r = 0; r < 2 * side; ++r) {
    for (int s = 0; s < side - 1; ++s) {
      const int a = r < side ? r * side + s : s * side + (r - side);
      const int b = r < side ? a + 1 : a + side;
      TFszLineRec l{};
      l.StColumn = l.ArcSt = a;
      l.EdColumn = l.ArcEd = b;
      m->Line[r][s] = l;
      TFszGBWRec& w = m->GBW[r][s];
      w = TFszGBWRec{};
      w.StColumn = w.ArcStNode = w.StColumnW = w.WArcStNode = a;
      w.EdColumn = w.ArcEdNode = w.EdColumnW = w.WArcEdNode = b;
      w.Name = "G1";
      w.TopLevelSt = w.TopLevelEd = w.WallHeightSt = w.WallHeightEd = 9999.0f;
      w.GFaceRule = w.WFaceRule = 3;
    }
    m->LineSegCount[r] = m->GBWMemberNum[r] = side - 1;
  }
  m->LineCount = m->GBWGroupnumber = 2 * side;
  m->CurPart = kPartGirders;
  return m;
}

// Mode of BM_PaintFloorPlan: a segment split by a new node, and put back.
constexpr std::int64_t kSplitMode = 14;

// Splits the middle segment of the middle line at a new node in its middle.
void SplitMiddle(TFszModel& m) {
  const std::int32_t row = kSide / 2, seg = kSide / 2;
  const TFszColumnRec& a = m.Column[m.GBW[row][seg].StColumn];
  const TFszColumnRec& b = m.Column[m.GBW[row][seg].EdColumn];
  SplitPlanSegment(m, row, seg, {NewPlanNode(m, (a.X + b.X) / 2, (a.Y + b.Y) / 2)});
}

// Puts back what SplitMiddle changed, from the floor before it.
void PutBackMiddle(TFszModel& m, const TFszModel& before) {
  const std::int32_t row = kSide / 2, node = before.ColumnCount;
  std::copy(std::begin(before.Line[row]), std::end(before.Line[row]), std::begin(m.Line[row]));
  std::copy(std::begin(before.GBW[row]), std::end(before.GBW[row]), std::begin(m.GBW[row]));
  std::copy(std::begin(before.SlabSR[row]), std::end(before.SlabSR[row]), std::begin(m.SlabSR[row]));
  std::copy(std::begin(before.RPlateSR[row]), std::end(before.RPlateSR[row]), std::begin(m.RPlateSR[row]));
  std::copy(std::begin(before.SlabSRDetail[row]), std::end(before.SlabSRDetail[row]), std::begin(m.SlabSRDetail[row]));
  std::copy(std::begin(before.RPlateSRDetail[row]), std::end(before.RPlateSRDetail[row]),
            std::begin(m.RPlateSRDetail[row]));
  m.LineSegCount[row] = before.LineSegCount[row];
  m.GBWMemberNum[row] = before.GBWMemberNum[row];
  m.Column[node] = before.Column[node];
  m.Points[node] = before.Points[node];
  m.RubbleHeight[node] = before.RubbleHeight[node];
  m.NodeIron[node] = before.NodeIron[node];
  m.ColumnCount = before.ColumnCount;
  m.PointCount = before.PointCount;
}

// Argument 0: every member end computes its node's outline afresh, and every
// repaint is computed, as before either was kept; 1: the node outlines kept
// for the paint; 2: all kept, one node moved between repaints (what an edit
// costs: only the damage is drawn); 3: all kept, nothing changed between
// repaints; 4: all kept, the box one pixel wider or narrower between repaints
// (what a zoom costs: every element drawn and kept element by element, the
// outlines given back from the last repaint); 5: as 4 with the plan zoomed
// in, a box of 2000 x 1400 of which the image shows the top-left quarter; 6:
// as 4 with the outlines computed again; 7: all kept, every repaint the first
// of its floor (nothing of an earlier repaint is there to be used: the paint
// is computed and kept); 8: as 7 with the outlines not kept; 9: all kept,
// one member edited between repaints (a girder segment in the middle of the
// floor renamed, and back); 10: all kept, the selection moved between two
// members between repaints (the one marked, the other's mark cleared, with
// the selection fields and the panel's heading); 11: all kept, the tool
// switched between two tools of the part between repaints (the beam-top
// tool, which draws girders with a set level otherwise, and the name tool:
// the elements computed afresh, the outlines given back); 12: all kept, a
// slab region edited between repaints (its name, level and an edge's
// outer-end flag: the outlines given back); 13: all kept, the second repaint
// of a floor after its first (the first, not timed, starts from the member
// state of a program just started, the second from what the first left: no
// record changed, it is drawn as the damage of an edit is, its elements
// computed on from the kept state while the carried state differs); 14: all
// kept, a node added in the middle of a girder segment in the middle of the
// floor, splitting it, and the floor put back, between repaints (on a floor
// of 99 x 99 nodes: a member refers to a node it passes as the node's number
// less 10,000, which leaves the last two node numbers without such a
// reference). As in the plan box, the image is filled with the background
// before each repaint.
void BM_PaintFloorPlan(benchmark::State& state) {
  const auto mode = state.range(0);
  TNodeOutlineMemo::Enabled = mode != 0;
  TPlanPaintMemo::Enabled = mode >= 2;
  TOutlineTape::Enabled = mode != 6 && mode != 8;
  const int side = mode == kSplitMode ? kSide - 1 : kSide;
  auto m = BigFloor(side);
  const auto before = mode == kSplitMode ? BigFloor(side) : nullptr;
  TPlanEditorState st;
  platform::gfx::TBitmap image(1000, 700);
  TPlanDrawTarget t;
  t.Canvas = &image.Canvas();
  if (mode == 11) {
    // Girders of every tenth line with a beam-top level, which the beam-top tool shows.
    t.PartItemIndex = 1;
    for (int r = 0; r < 2 * kSide; r += 10) m->GBW[r][0].TopLevelSt = -0.1f;
  }
  if (mode == 12) {
    m->SlabCount = 1;
    m->SlabRegion[0] = TFszSlabRec{};
    m->SlabRegion[0].Name = "S1";
    m->SlabRegion[0].Level = kRegionLevelNotSet;
  }
  std::int64_t paints = 0;
  const int zoom = mode == 5 ? 2 : 1;
  int width = 1000 * zoom;
  auto repaint = [&] {
    if (mode == 2) m->Column[kSide * kSide / 2].X += (paints++ % 2 == 0 ? 0.01f : -0.01f);
    if (mode == 4 || mode == 5 || mode == 6) width = 1000 * zoom - (paints++ % 2 == 0 ? 1 : 0);
    if (mode == 7 || mode == 8) st.PaintMemo.Drop();
    if (mode == 9) m->GBW[kSide / 2][kSide / 2].Name = paints++ % 2 == 0 ? "G2" : "G1";
    if (mode == 11) m->SubMode = paints++ % 2 == 0 ? 3 : 1;
    if (mode == 12) {
      const bool odd = paints++ % 2 == 0;
      TFszSlabRec& r = m->SlabRegion[0];
      r.Name = odd ? "S2" : "S1";
      r.Level = odd ? -0.05f : kRegionLevelNotSet;
      m->SlabSRDetail[kSide / 2][kSide / 2].OuterEnd = odd ? 1 : 0;
    }
    if (mode == 10) {
      const std::int32_t row = kSide / 2 + static_cast<std::int32_t>(paints++ % 2), seg = kSide / 2;
      m->GBW[row][seg].Status = -2;
      m->GBW[row ^ 1][seg].Status = 0;
      m->SelRow = row;
      m->SelSeg = m->SelRunStSeg = m->SelRunEdSeg = seg;
      m->TipText = "G1 " + std::to_string(row);
    }
    if (mode == kSplitMode) {
      if (paints++ % 2 == 0) {
        SplitMiddle(*m);
      } else {
        PutBackMiddle(*m, *before);
      }
    }
    platform::gfx::TCanvas& c = image.Canvas();
    c.Brush = platform::gfx::TBrush{kPlanBackground, platform::gfx::bsSolid};
    c.FillRect(platform::gfx::TRect{0, 0, 1000, 700});
    benchmark::DoNotOptimize(PaintFloorPlan(*m, st, t, width, 700 * zoom));
  };
  // Mode 13: the first repaint of the floor, not timed, from the member
  // state of a program just started.
  auto first = [&] {
    state.PauseTiming();
    st.PaintMemo.Drop();
    MemberRun = TMemberRunState{};
    NodeShape = TNodeShape{};
    repaint();
    state.ResumeTiming();
  };
  // The first repaint of a floor starts from the member state no repaint of
  // it left, the second from what the first left: from the third on, the
  // repaints of an unchanged floor are the same.
  repaint();
  repaint();
  const std::int64_t given = TOutlineTape::PaintsGivenBack, calls = TOutlineTape::CallsGivenBack;
  for (auto _ : state) {
    if (mode == 13) first();
    repaint();
  }
  // Repaints given outlines back, and the outline calls given back to each.
  state.counters["given"] = static_cast<double>(TOutlineTape::PaintsGivenBack - given);
  state.counters["calls"] = benchmark::Counter(static_cast<double>(TOutlineTape::CallsGivenBack - calls),
                                               benchmark::Counter::kAvgIterations);
  // Of the repaints, those that drew only the damage.
  state.counters["damage"] = benchmark::Counter(static_cast<double>(st.PaintMemo.DamageRepaints()),
                                                benchmark::Counter::kAvgIterations);
  TNodeOutlineMemo::Enabled = true;
  TPlanPaintMemo::Enabled = true;
  TOutlineTape::Enabled = true;
}
BENCHMARK(BM_PaintFloorPlan)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

// A scroll by a few pixels: the plan box of 2000 x 1400 in a scroll box that
// shows about a quarter of it, moved 3 pixels right and 2 down and back
// between repaints (what the repaint costs: the pixels still shown are moved,
// the strips uncovered drawn).
void BM_ScrollFloorPlan(benchmark::State& state) {
  auto m = BigFloor();
  TPlanEditorState st;
  platform::ui::Application().Initialize();
  platform::ui::TForm form{"ScrollBench"};
  platform::ui::TScrollBox box{&form};
  platform::ui::TPaintBox plan{&box};
  form.SetBounds(0, 0, 1040, 740);
  box.SetBounds(0, 0, 1020, 720);
  plan.SetBounds(0, 0, 2000, 1400);
  plan.SetColor(kPlanBackground);
  plan.OnPaint = [&](platform::ui::TObject*) {
    TPlanDrawTarget t;
    t.Canvas = &plan.Canvas();
    benchmark::DoNotOptimize(PaintFloorPlan(*m, st, t, plan.Width(), plan.Height()));
  };
  form.Show();
  platform::ui::Application().ProcessMessages();
  std::int64_t paints = 0;
  auto scroll = [&] {
    const bool back = paints++ % 2 == 0;
    box.SetHorzScrollPos(back ? 500 : 503);
    box.SetVertScrollPos(back ? 300 : 302);
    plan.Canvas();  // paints the part now visible
  };
  scroll();
  scroll();
  for (auto _ : state) scroll();
  state.counters["scrolls"] = static_cast<double>(st.PaintMemo.Scrolls());
}
BENCHMARK(BM_ScrollFloorPlan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
