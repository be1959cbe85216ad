// One hover test of the member runs per mouse move over a full floor: 501
// lines of 151 girder segments each (every slot of the model in use), the
// pointer over empty plan so that every segment is tested.
#include <benchmark/benchmark.h>

#include <memory>

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_hover.h"
#include "plan/editor/plan_run_index.h"
#include "plan/model/fsz_model.h"

namespace vorn {
namespace {

constexpr int kSide = 100;

std::unique_ptr<TFszModel> FullFloor() {
  auto m = NewFszModel();
  for (int i = 0; i < kSide * kSide; ++i) {
    TFszColumnRec& n = m->Column[i];
    n.X = static_cast<float>(i % kSide);
    n.Y = static_cast<float>(i / kSide);
  }
  m->ColumnCount = kSide * kSide;
  m->GBWGroupnumber = kFszLineCapacity;
  for (int r = 0; r < kFszLineCapacity; ++r) {
    m->GBWMemberNum[r] = kFszSegmentCapacity;
    for (int s = 0; s < kFszSegmentCapacity; ++s) {
      const int a = (r % kSide) * kSide + s % (kSide - 1);
      TFszGBWRec& g = m->GBW[r][s];
      g.StColumn = g.ArcStNode = g.StColumnW = g.WArcStNode = a;
      g.EdColumn = g.ArcEdNode = g.EdColumnW = g.WArcEdNode = a + 1;
    }
  }
  m->CurPart = kPartGirders;
  m->SubMode = 1;
  m->ViewScale = 0.01f;
  m->ViewOriginX = 50;
  m->ViewOriginY = 1050;
  return m;
}

// One hover per iteration with the pointer at (x, y). Argument 0: every
// segment is tested, as before the run index; 1: only the segments the index
// gives near the pointer (built at the first hover).
void HoverAt(benchmark::State& state, int x, int y) {
  TPlanRunIndex::Enabled = state.range(0) != 0;
  auto m = FullFloor();
  TPlanEditorState st;
  TPlanHoverLink link;
  for (auto _ : state) {
    int px = x, py = y;
    HoverMemberRun(*m, st, link, px, py);
    benchmark::DoNotOptimize(m->SelRow);
  }
  TPlanRunIndex::Enabled = true;
}

// Above and left of the plan: nothing is met.
void BM_HoverMemberRunOnAFullFloor(benchmark::State& state) { HoverAt(state, 5, 5); }
BENCHMARK(BM_HoverMemberRunOnAFullFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// On the runs in the middle of the floor, half-way along a segment (x 50.5 m,
// y 50 m): five rows have a segment there, each is highlighted in turn as
// the scan met it.
void BM_HoverMemberRunOverTheRuns(benchmark::State& state) { HoverAt(state, 555, 550); }
BENCHMARK(BM_HoverMemberRunOverTheRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
