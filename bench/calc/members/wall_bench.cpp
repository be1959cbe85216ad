// The whole wall pass of one floor, files included, on the loader's
// three-floor project (time per floor).

#include <benchmark/benchmark.h>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/members/wall/wall_main.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"

namespace {

using namespace vorn;

// The messages of the pass (walls of no height in the load fixture) are not timed.
struct TSilentDialog : TCalcDialog {
  bool ConfirmYesCancel(const std::string&) override { return true; }
  void ShowInformation(const std::string&) override {}
  void ShowProgressLines(const std::vector<std::string>&, bool) override {}
};

void BM_WallPassPerFloor(benchmark::State& state) {
  test::SetCalcProjectTables(3);
  test::TBenchFolder work;
  {
    test::TCalcProject p(work.path);
    test::AddThreeFloorLoaderData(p);
    p.Write();
  }
  TSilentDialog dialog;
  SetCalcDialog(&dialog);
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ShiyoSource = 2;
  LoadShiyo({});
  LoadLstData();
  LoadFramingPlans();
  LoadComplexData({});
  std::int32_t f = 1;
  for (auto _ : state) {
    ws.CalcSection = 7;
    ws.CalcFloor = f;
    WallCalcMain();
    f = f % 3 + 1;
  }
  SetCalcDialog(nullptr);
}
BENCHMARK(BM_WallPassPerFloor)->Unit(benchmark::kMillisecond);

}  // namespace
