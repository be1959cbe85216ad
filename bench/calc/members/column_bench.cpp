// The column and pedestal passes through the run on a 30-floor project with
// 80 columns on each floor, framed by girders at their tops, and 80 footings
// F1 on floor 1 with a pedestal under each floor-2 column.
//
// BM_ColumnPass runs 部位別 柱; BM_ColumnPassAll and BM_PedestalPassAll run
// 全部 with only the column or only the pedestal driver installed, and
// BM_RunWithoutDrivers is the same 全部 run with no driver at all: its time
// (loading and the run's own files) is part of both, and subtracting it
// leaves the pass itself. BM_PedestalPassAll/0 has no footing under the
// pedestals (each node is taken and yields nothing); the difference to /80
// is what the 80 pedestals themselves cost.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace {

using namespace vorn;

constexpr int kFloors = 30;
constexpr int kColumns = 80;
constexpr int kPedestals = kColumns;  // one under each floor-2 column

struct TBenchFolder {
  TBenchFolder() {
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    char* made = mkdtemp(pattern.data());
    path = made ? platform::text::FromUtf8(made) : std::string();
  }
  ~TBenchFolder() { platform::fs::RemoveTree(path); }
  std::string path;
};

// `footings` of the floor-1 nodes carry F1, the rest have no name: the
// pedestals over those are taken and yield nothing.
void WriteProject(const std::string& dir, int footings) {
  test::SetCalcProjectTables(kFloors);
  for (int f = 1; f <= kFloors; ++f) Bukken.KaiDaka[f] = 3.5f;
  test::TCalcProject p(dir, kFloors);
  TMemberLists& l = *p.Lists;
  l.FootingList.emplace_back();
  l.FootingList.back().Name = "F1";
  l.FootingList.back().Shape = 1;
  l.FootingList.back().SizeX = l.FootingList.back().SizeY = 2.0f;
  l.FootingList.back().H1 = 0.5f;
  l.FootingList.back().CalcSoil = 1;
  for (int f = 1; f <= kFloors; ++f) {
    l.GirderLists[f].emplace_back();
    l.GirderLists[f].back().Name = f == 1 ? "FG1" : "G1";
    l.GirderLists[f].back().WidthA = 0.4f;
    l.GirderLists[f].back().DepthA = 0.8f;
    l.NunoLists[f].emplace_back();
    if (f == 1) l.NunoLists[f].back().StripFootingName = "なし";
  }
  for (int f = 2; f <= kFloors; ++f) {
    for (int i = 0; i < 4; ++i) {
      l.ColumnLists[f].emplace_back();
      TColumnLstRec& c = l.ColumnLists[f].back();
      c.Name = "C" + std::to_string(i + 1);
      c.Shape = 1 + i;
      c.SizeX = 0.6f;
      c.SizeY = 0.6f;
      c.SizeZ = 0.4f;
      c.CalcConcrete = c.CalcForm = 1;
      l.ColumnHoopLists[f].emplace_back();
      l.ColumnAddLists[f].emplace_back();
    }
    for (int i = 0; i < kColumns; ++i) {
      p.AddNode(f, "C" + std::to_string(i % 4 + 1), (i % 10) * 6.0f, (i / 10) * 6.0f).BottomLevel = 9999.0f;
      if (i > 0) p.AddMember(f, i - 1, i, "G1").EndCodeEd = "A";
    }
  }
  for (int i = 0; i < kColumns; ++i) {
    TFszColumnRec& n = p.AddNode(1, i < footings ? "F1" : "", (i % 10) * 6.0f, (i / 10) * 6.0f);
    n.BottomLevel = -1.5f;
    n.GLLevel = 9999.0f;
    if (i > 0) {
      TFszGBWRec& g = p.AddMember(1, i - 1, i, "FG1");
      g.EndCodeEd = "A";
      g.TopLevelEd = 0;
    }
  }
  p.Write();
}

void RunPass(benchmark::State& state, std::int32_t calcType, void (*install)(), double members,
             int footings = kPedestals) {
  ResetCalcDrivers();
  TBenchFolder work;
  WriteProject(work.path, footings);
  if (install) install();
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgCalcType = calcType;
  c.cbSection = 2;
  c.cbCalcFl = 0;
  TDataCheck check;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  if (members > 0)
    state.counters["us_per_member"] = benchmark::Counter(
        members / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ResetCalcDrivers();
}

void BM_ColumnPass(benchmark::State& state) { RunPass(state, 2, InstallColumnDriver, kColumns * (kFloors - 1)); }
void BM_ColumnPassAll(benchmark::State& state) { RunPass(state, 0, InstallColumnDriver, kColumns * (kFloors - 1)); }
void BM_PedestalPassAll(benchmark::State& state) {
  RunPass(state, 0, InstallPedestalDriver, static_cast<double>(state.range(0)), static_cast<int>(state.range(0)));
}
void BM_RunWithoutDrivers(benchmark::State& state) { RunPass(state, 0, nullptr, 0); }

BENCHMARK(BM_ColumnPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnPassAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedestalPassAll)->Arg(0)->Arg(kPedestals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWithoutDrivers)->Unit(benchmark::kMillisecond);

}  // namespace
