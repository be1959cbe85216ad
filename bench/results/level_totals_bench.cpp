// The totals of a large run as the calculation run and every print run build
// them: 450 level-2 files of 20 members, parsed and summed as text.
#include <benchmark/benchmark.h>

#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/prepare_level4_totals.h"
#include "results_project_bench.h"

namespace {

void BM_LvlTotalAll30Floors(benchmark::State& state) {
  vorn::bench::TLargeRun run;
  for (auto _ : state) {
    vorn::Lvl_TotalAll();
    benchmark::DoNotOptimize(vorn::LevelTotals().Lvl4GrandSum.Con.len);
  }
}
BENCHMARK(BM_LvlTotalAll30Floors)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The pattern-2 totals of the same run, in report order.
void BM_PrepareLevel4Totals30Floors(benchmark::State& state) {
  vorn::bench::TLargeRun run;
  for (auto _ : state) {
    vorn::PrepareLevel4Totals();
    benchmark::DoNotOptimize(vorn::LevelTotals().Lvl4GrandSum.Con.len);
  }
}
BENCHMARK(BM_PrepareLevel4Totals30Floors)->Unit(benchmark::kMillisecond);

}  // namespace
