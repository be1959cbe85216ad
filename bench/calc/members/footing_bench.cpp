// The footing pass through the run (range 部位別 基礎) on a 30-floor project
// with 400 footings and 50 strip-footing bases on floor 1. Without girder
// passes the strip bases of the work folder are computed on every floor.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/footing/footing_driver_install.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "fixtures/bar_rows.h"

namespace {

using namespace vorn;

constexpr int kFloors = 30;
constexpr int kFootings = 400;
constexpr int kStripBases = 50;

using test::TBenchFolder;

// Project files are written once before timing, so each iteration is one full RunCalculation over
// the same folder.
void BM_FootingPass(benchmark::State& state) {
  test::SetCalcProjectTables(kFloors);
  RangeBelow.Parts[0].Items[0] = 1;
  RangeBelow.Parts[0].Thickness[0] = 0.05f;
  YoboriPattern = 1;
  // The driver table outlives this function: clearing it first leaves the footing driver as the
  // sole one installed, and the reset at the end keeps it out of later benchmarks.
  ResetCalcDrivers();
  InstallFootingDriver();
  TBenchFolder work;
  test::TCalcProject p(work.path, kFloors);
  // Ten list entries, F1 to F10, take each of the five shapes twice, once with H2 zero and once
  // with 0.3: shape 1 comes from i = 0 and i = 5.
  for (int i = 0; i < 10; ++i) {
    p.Lists->FootingList.emplace_back();
    TFootingLstRec& f = p.Lists->FootingList.back();
    f.Name = "F" + std::to_string(i + 1);
    f.Shape = 1 + i % 5;
    f.SizeX = 2.0f + 0.1f * i;
    f.SizeY = 1.8f;
    f.SizeZ = 1.2f;
    f.H1 = 0.5f;
    f.H2 = i % 2 ? 0.3f : 0.0f;
    f.H3 = -1.6f;
    f.BelowKind = 1;
    f.CalcConcrete = f.CalcForm = f.CalcSoil = 1;
    f.BaseBarX = test::PitchRow(2, 200);
    f.BaseBarY = test::PitchRow(2, 200);
    f.SkirtBarX = test::PitchRow(1, 250);
    f.HoopBar = test::PitchRow(1, 2);
    // Must follow the PitchRow assignment, which would overwrite it.
    f.HoopBar.Mode = 0;
  }
  // Nodes form a 20 by 20 grid at 6 m, 40 per list entry; i = 399 is F10 at (114, 114).
  for (int i = 0; i < kFootings; ++i) p.AddNode(1, "F" + std::to_string(i % 10 + 1), (i % 20) * 6.0f, (i / 20) * 6.0f);
  p.Write();
  std::vector<TNBaseDataRec> bases(kStripBases);
  for (TNBaseDataRec& b : bases) {
    b.Name = "F1";
    b.Length = 5.0f;
    b.BarLength = 5.5f;
    b.GirderWidth = 0.4f;
    b.GirderDepth = 0.9f;
    b.GirderBottom = -1.0f;
    b.ExcavLength = 5.0f;
  }
  platform::fs::WriteCountedFile(platform::fs::JoinPath(work.path, "NBaseData.vrn"), bases);

  // RunCalculation takes no workspace argument, so ws must exist with its folders set before the
  // call.
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgCalcType = 2;
  c.cbSection = 0;
  c.cbCalcFl = 0;
  TDataCheck check;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  // 400 + 50 * 30 = 1900 members per run; dividing by 1e6 and inverting the rate gives
  // microseconds per member.
  const double members = kFootings + static_cast<double>(kStripBases) * kFloors;
  state.counters["us_per_footing"] =
      benchmark::Counter(members / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ResetCalcDrivers();
}
BENCHMARK(BM_FootingPass)->Unit(benchmark::kMillisecond);

}  // namespace
