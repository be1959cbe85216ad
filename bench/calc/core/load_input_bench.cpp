// Loading a three-floor project's input into the calculation workspace:
// specification, member lists, plans and composite data (target: under 50 ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "../../../tests/calc/core/three_floor_project.h"
#include "fixtures/bench_folder.h"

namespace {

using namespace vorn;

using test::TBenchFolder;

void BM_LoadThreeFloorProject(benchmark::State& state) {
  BuildFloorNames(0, 2, 0);  // 基礎, 1F, 2F
  TBenchFolder work;
  test::WriteThreeFloorProject(work.path);
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  ws.ShiyoSource = 2;
  for (auto _ : state) {
    LoadShiyo({});
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData({});
    benchmark::DoNotOptimize(ws.PlanMembers[3].Count());
  }
}
BENCHMARK(BM_LoadThreeFloorProject)->Unit(benchmark::kMillisecond);

}  // namespace
