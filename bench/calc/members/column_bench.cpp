// The column pass through the run (range 部位別 柱) on a 30-floor project
// with 80 columns on each floor, framed by girders at their tops. Pedestals
// are not computed yet.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_main.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace {

using namespace vorn;

constexpr int kFloors = 30;
constexpr int kColumns = 80;

struct TBenchFolder {
  TBenchFolder() {
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    char* made = mkdtemp(pattern.data());
    path = made ? platform::text::FromUtf8(made) : std::string();
  }
  ~TBenchFolder() { platform::fs::RemoveTree(path); }
  std::string path;
};

void BM_ColumnPass(benchmark::State& state) {
  test::SetCalcProjectTables(kFloors);
  for (int f = 1; f <= kFloors; ++f) Bukken.KaiDaka[f] = 3.5f;
  ResetCalcDrivers();
  InstallColumnDriver();
  TBenchFolder work;
  test::TCalcProject p(work.path, kFloors);
  for (int f = 2; f <= kFloors; ++f) {
    for (int i = 0; i < 4; ++i) {
      p.Lists->ColumnLists[f].emplace_back();
      TColumnLstRec& c = p.Lists->ColumnLists[f].back();
      c.Name = "C" + std::to_string(i + 1);
      c.Shape = 1 + i;
      c.SizeX = 0.6f;
      c.SizeY = 0.6f;
      c.SizeZ = 0.4f;
      c.CalcConcrete = c.CalcForm = 1;
      p.Lists->ColumnHoopLists[f].emplace_back();
      p.Lists->ColumnAddLists[f].emplace_back();
    }
    p.Lists->GirderLists[f].emplace_back();
    p.Lists->GirderLists[f].back().Name = "G1";
    p.Lists->GirderLists[f].back().WidthA = 0.4f;
    p.Lists->GirderLists[f].back().DepthA = 0.8f;
    p.Lists->NunoLists[f].emplace_back();
    for (int i = 0; i < kColumns; ++i) {
      p.AddNode(f, "C" + std::to_string(i % 4 + 1), (i % 10) * 6.0f, (i / 10) * 6.0f).BottomLevel = 9999.0f;
      if (i > 0) p.AddMember(f, i - 1, i, "G1").EndCodeEd = "A";
    }
  }
  for (int i = 0; i < kColumns; ++i) p.AddNode(1, "", (i % 10) * 6.0f, (i / 10) * 6.0f);
  p.Write();
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgCalcType = 2;
  c.cbSection = 2;
  c.cbCalcFl = 0;
  TDataCheck check;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  state.counters["us_per_column"] = benchmark::Counter(
      kColumns * (kFloors - 1) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ResetCalcDrivers();
}
BENCHMARK(BM_ColumnPass)->Unit(benchmark::kMillisecond);

}  // namespace
