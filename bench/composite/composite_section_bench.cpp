// One pick of a named girder line for the vertical section: the girder run
// and the section model over 30 floors, 20 nodes on the run, a column at
// every node and a girder and a wall between every two nodes on every floor.
// Run: build-release/bench/composite/bench_composite (ms per pick).

#include <benchmark/benchmark.h>

#include "composite/composite_section_model.h"
#include "composite/composite_section_run.h"
#include "section_plan.h"

namespace vorn {
namespace {

constexpr std::int32_t kFloors = 30;
constexpr std::int32_t kNodes = 20;
constexpr float kSpan = 6.0f;

test::SectionPlan Building() {
  test::SectionPlan s(kFloors, std::vector<float>(kFloors, 3.5f));
  s.m.StoryHeight[1] = 0;
  for (std::int32_t n = 0; n < kNodes; ++n) s.Node(kSpan * static_cast<float>(n), 0);
  for (std::int32_t n = 0; n + 1 < kNodes; ++n) s.SegmentEverywhere(0, "Y1", n, n + 1);
  for (std::int32_t f = 1; f <= kFloors; ++f) {
    for (std::int32_t n = 0; n < kNodes; ++n) s.Column(f, f == 1 ? "F1" : "C1", n, 0.3f, f == 1 ? -1.5f : 3.5f);
    for (std::int32_t n = 0; n + 1 < kNodes; ++n) {
      const GeomPoint a{kSpan * static_cast<float>(n) + 0.3f, 0}, b{kSpan * static_cast<float>(n + 1) - 0.3f, 0};
      s.Band(f, 2, f == 1 ? "FG1" : "G1", 0, a, b, 0.4f, 0, 0);
      s.m.MembersOf(f).back().FirstSeg = n;
      s.Band(f, 5, "W1", 0, a, b, 0.2f, 9999, 9999);
      s.m.MembersOf(f).back().FirstSeg = n;
    }
  }
  s.Pick(5, 0);
  return s;
}

void BM_SectionPick30Floors20Nodes(benchmark::State& state) {
  test::SectionPlan s = Building();
  TComplexModel& m = s.m;
  for (auto _ : state) {
    BuildGirderRun(m);
    BuildSectionModel(m, 1, kFloors);
    benchmark::DoNotOptimize(m.SectionMembers.data());
  }
  std::size_t parts = 0;
  for (const auto& floor : m.SectionMembers) parts += floor.size();
  state.counters["parts"] = static_cast<double>(parts);
}
BENCHMARK(BM_SectionPick30Floors20Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
