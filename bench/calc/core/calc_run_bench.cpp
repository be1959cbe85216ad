// A whole calculation run (range 全部) over 30 floors with 20 formula-option
// entries per kind: the run's own cost with the stair and misc-part drivers,
// which compute only option entries and misc files. Reports the time per
// applied option entry and per floor.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace {

using namespace vorn;

constexpr int kFloors = 30;
constexpr int kEntriesPerKind = 20;

using test::TBenchFolder;

void BM_RunThirtyFloorsOfOptionEntries(benchmark::State& state) {
  test::SetCalcProjectTables(kFloors);
  ResetCalcDrivers();
  TBenchFolder work;
  test::TCalcProject p(work.path, kFloors);
  for (int kind = skFooting; kind <= skZatsu3; ++kind)
    for (int i = 0; i < kEntriesPerKind; ++i) {
      TOptRec& e = p.AddOptEntry(kind, "E" + std::to_string(i), 1, kFloors);
      e.A = 1.5f;
      test::GiveOptionRows(e);
    }
  p.Write();
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFl = 0;
  TDataCheck check;
  int installed = 0;
  for (int kind = skFooting; kind <= skZatsu3; ++kind) installed += CalcDrivers().Installed(kind) ? 1 : 0;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  const double entries = static_cast<double>(installed) * kEntriesPerKind * kFloors;
  state.counters["us_per_option_entry"] =
      benchmark::Counter(entries / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ms_per_floor"] =
      benchmark::Counter(kFloors / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunThirtyFloorsOfOptionEntries)->Unit(benchmark::kMillisecond);

}  // namespace
