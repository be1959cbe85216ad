// The girder calculation on the loader's three-floor project: set-up,
// placement and slope of every run (items per second = runs per second), and
// the whole girder pass of a floor.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/members/girder/geometry/line_member_placement.h"
#include "calc/members/girder/geometry/member_slope.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/member_work.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace {

using namespace vorn;

using test::TBenchFolder;

// Lays out every run of the floor; returns the number of runs.
std::int64_t PlaceFloor(TCalcWorkspace& ws, std::int32_t f) {
  ws.CalcFloor = f;
  LineWork().LineMemberMode = kLineGirder;
  std::int64_t runs = 0;
  const std::size_t n = ws.PlanMembers[f].Count();
  std::size_t s = 0;
  while (s < n) {
    std::size_t e = s;
    while (e + 1 < n && ws.PlanMembers[f][e].EdColumn < 0) ++e;
    ws.GirderRunElem = static_cast<std::int32_t>(s);
    LineWork().GirderRunEndIdx = static_cast<std::int32_t>(e);
    ws.GirderNode1 = RealNode(ws.PlanMembers[f][s].StColumn);
    ws.GirderNode2 = RealNode(ws.PlanMembers[f][e].EdColumn);
    GirderRunContext();
    if (GirderListLookup()) {
      GirderSpecLookup();
      GirderEndNodes();
      GirderEndFootings();
    }
    LineMemberPlacement();
    MemberSlopeGeometry();
    ++runs;
    s = e + 1;
  }
  return runs;
}

void BM_PlaceEveryGirderRun(benchmark::State& state) {
  test::SetCalcProjectTables(3);
  TBenchFolder work;
  {
    test::TCalcProject p(work.path);
    test::AddThreeFloorLoaderData(p);
    p.Write();
  }
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ShiyoSource = 2;
  LoadShiyo({});
  LoadLstData();
  LoadFramingPlans();
  std::int64_t runs = 0;
  for (auto _ : state) {
    for (std::int32_t f = 1; f <= 3; ++f) runs += PlaceFloor(ws, f);
  }
  state.SetItemsProcessed(runs);
}
BENCHMARK(BM_PlaceEveryGirderRun)->Unit(benchmark::kMillisecond);

// The whole girder pass of one floor, files included (time per floor).
void BM_GirderPassPerFloor(benchmark::State& state) {
  test::SetCalcProjectTables(3);
  TBenchFolder work;
  {
    test::TCalcProject p(work.path);
    test::AddThreeFloorLoaderData(p);
    p.Write();
  }
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ShiyoSource = 2;
  LoadShiyo({});
  LoadLstData();
  LoadFramingPlans();
  std::int32_t f = 1;
  for (auto _ : state) {
    ws.CalcSection = 4;
    ws.CalcFloor = f;
    GirderCalcMain();
    f = f % 3 + 1;
  }
}
BENCHMARK(BM_GirderPassPerFloor)->Unit(benchmark::kMillisecond);

}  // namespace
