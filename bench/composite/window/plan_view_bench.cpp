// One full repaint of the composite-member plan of a floor of 1000 members
// (a 20 x 20 grid of 6 m bays: 400 columns and 600 runs, every seventh a wall) in mode 1
// with the similar-member labels on, on an image the size of the plan view;
// and the hover of mode 1 for one mouse move on a floor of 500 members (a
// 15 x 15 grid: 225 columns and 275 runs).
// Run: build-release/bench/composite/window/bench_composite_window (ms per
// repaint, µs per mouse move).

#include <benchmark/benchmark.h>

#include "composite/window/edit/complex_hover.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "platform/gfx/bitmap.h"

namespace vorn {
namespace {

void AddMember(TComplexModel& m, std::int32_t kind, std::vector<GeomPoint> corners, const char* name) {
  auto& points = m.PointsOf(1);
  TComplexRec r{};
  r.Part = kind;
  r.Name = name;
  r.Level1 = 3.0f;
  r.Level2 = 3.0f;
  r.FirstPoint = static_cast<std::int32_t>(points.size());
  float cx = 0, cy = 0;
  for (const GeomPoint& p : corners) {
    TComplexPtRec pt{};
    pt.Corner = 1;
    pt.X = p.x;
    pt.Y = p.y;
    points.push_back(pt);
    cx += p.x / corners.size();
    cy += p.y / corners.size();
  }
  r.EndPoint = static_cast<std::int32_t>(points.size());
  r.CentreX = cx;
  r.CentreY = cy;
  m.MembersOf(1).push_back(r);
}

// A grid of n x n nodes with a column on each and `runCount` runs.
void BuildFloor(TComplexModel& m, int n = 20, int runCount = 600) {
  m.FloorCount = 1;
  m.CurFloor = 1;
  m.Resize();
  constexpr float bay = 6.0f, h = 0.3f;
  for (int i = 0; i < n; ++i) {
    TComplexBGRec g{};
    g.X = g.Y = i * bay;
    m.GridXList.push_back(g);
    m.GridYList.push_back(g);
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const float x = i * bay, y = j * bay;
      TComplexGXRec node{};
      node.X = x;
      node.Y = y;
      m.NodesOf(1).push_back(node);
      AddMember(m, 1, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, "C1");
    }
  }
  // 600 runs between neighbouring nodes, across then up; every seventh a wall.
  int runs = 0;
  for (int dir = 0; dir < 2; ++dir) {
    for (int i = 0; i + 1 < n; ++i) {
      for (int j = 0; j < n && runs < runCount; ++j, ++runs) {
        const float x = i * bay, y = j * bay;
        const bool wall = runs % 7 == 0;
        std::vector<GeomPoint> c = {{x + h, y - 0.15f}, {x + bay - h, y - 0.15f}, {x + bay - h, y + 0.15f},
                                    {x + h, y + 0.15f}};
        if (dir == 1) {
          for (GeomPoint& p : c) p = GeomPoint{p.y, p.x};
        }
        AddMember(m, wall ? 5 : 2, c, wall ? "W1" : "G1");
        TComplexGLRec line{};
        line.Row = runs;
        line.StColumn = dir == 0 ? i * n + j : j * n + i;
        line.EdColumn = dir == 0 ? (i + 1) * n + j : j * n + i + 1;
        m.SegmentsOf(1).push_back(line);
      }
    }
  }
  for (std::int32_t i = 0; i < 1000 && i < static_cast<std::int32_t>(m.MembersOf(1).size()); i += 10) {
    m.MembersOf(1)[static_cast<std::size_t>(i)].ColourMark = kMarkGrouped;
  }
}

void BM_DrawPlanView1000(benchmark::State& state) {
  TComplexModel m;
  BuildFloor(m);
  TComplexViewState v;
  CalcPlanExtent(m, v);
  CalcPlanScale(v, 1000, 700);
  m.EditMode = kComplexModeMashi;
  v.N4Checked = v.N5Checked = true;
  for (std::int32_t i = 400; i < 440; ++i) m.SimilarList.push_back(TSimilarRec{21, i});
  platform::gfx::TBitmap image(1000, 700);
  for (auto _ : state) {
    DrawPlanView(image.Canvas(), m, v);
    benchmark::DoNotOptimize(image.Pixel(500, 350));
  }
  state.counters["members"] = static_cast<double>(m.MembersOf(1).size());
}
BENCHMARK(BM_DrawPlanView1000)->Unit(benchmark::kMillisecond);

// HoverPickMember for one mouse move in mode 1 on 500 members: over a
// girder late in the scan (an early run, tested after the later ones), and
// over an empty bay (every girder is tested).
void BM_HoverPickMember500(benchmark::State& state) {
  TComplexModel m;
  BuildFloor(m, 15, 275);
  TComplexViewState v;
  CalcPlanExtent(m, v);
  CalcPlanScale(v, 1000, 700);
  m.EditMode = kComplexModeMashi;
  v.N9Checked = true;
  platform::gfx::TBitmap image(1000, 700);
  TPlanMouseLink link;
  link.Plan = &image.Canvas();
  const bool onGirder = state.range(0) == 1;
  // The second run (the first is a wall) lies along Y = 6 from x 0.3 to
  // 5.7; an empty bay's middle is (9, 9).
  const int px = v.Plan().ToPixelX(onGirder ? 3.0f : 9.0f);
  const int py = v.Plan().ToPixelY(onGirder ? 6.0f : 9.0f);
  for (auto _ : state) {
    HoverPickMember(m, v, link, px, py);
    benchmark::DoNotOptimize(m.HoverIndex);
  }
  state.counters["members"] = static_cast<double>(m.MembersOf(1).size());
}
BENCHMARK(BM_HoverPickMember500)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn
