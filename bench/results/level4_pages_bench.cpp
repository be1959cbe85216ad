// Every level-4 page of a large run drawn on a recording page, as one print
// run draws them after its totals: summary, item tables and rebar, by kind
// and by floor.
#include <benchmark/benchmark.h>

#include "results/pages/level4_item_pages.h"
#include "results/pages/level4_summary_page.h"
#include "results/pages/page_frame.h"
#include "results/pages/rebar_pages.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results_project_bench.h"

namespace {

void BM_Level4Pages30Floors(benchmark::State& state) {
  vorn::bench::TLargeRun run;
  for (auto _ : state) {
    vorn::Lvl_TotalAll();
    vorn::TRecordingReportDevice device(7016, 4961);
    vorn::MemoPageCount = 0;
    for (std::uint8_t mode : {0, 1}) {
      vorn::Lvl4KaiMode = mode;
      vorn::Lvl4Sum_Print(device);
      if (mode == 0)
        vorn::Lvl4Bui_Print(device);
      else
        vorn::Lvl4Kai_Print(device);
      vorn::Lvl4ReBar_Print(device);
    }
    benchmark::DoNotOptimize(device.Pages);
  }
}
BENCHMARK(BM_Level4Pages30Floors)->Unit(benchmark::kMillisecond);

}  // namespace
