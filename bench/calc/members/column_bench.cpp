// The column and pedestal passes on a 30-floor project with 80 columns on
// each floor, framed by girders at their tops, and 80 footings F1 on floor 1
// with a pedestal under each floor-2 column.
//
// BM_ColumnDriver and BM_PedestalDriver call the drivers alone on the loaded
// project, floor by floor with their floor files: the figures per column
// and per pedestal. Their argument 1 gives every column and pedestal its
// bars (main bars of two sizes with additional rows, changing from floor to
// floor so that bars run through, end and start, hooks at the top,
// reinforcement, spiral or welded hoops, sub-hoops, diamond hoops and ties);
// /0 has none, so the difference is what the bar steps cost.
// BM_ColumnPass runs 部位別 柱; BM_ColumnPassAll and BM_PedestalPassAll run
// 全部 with only the column or only the pedestal driver installed, and
// BM_RunWithoutDrivers is the same 全部 run with no driver at all: its time
// (loading and the run's own files) is part of both, and subtracting it
// leaves the pass itself. BM_PedestalPassAll/0 has no footing under the
// pedestals (each node is taken and yields nothing); the difference to /80
// is what the 80 pedestals themselves cost, small beside the run's noise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "fixtures/bar_rows.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "fixtures/member_bars.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "spec/shiyo_page_records.h"

namespace {

using namespace vorn;

constexpr int kFloors = 30;
constexpr int kColumns = 80;
constexpr int kPedestals = kColumns;  // one under each floor-2 column

using test::TBenchFolder;

// `footings` of the floor-1 nodes carry F1, the rest have no name: the
// pedestals over those are taken and yield nothing.
void WriteProject(const std::string& dir, int footings, bool withBars = false) {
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
      if (withBars) test::GiveColumnBars(c, l.ColumnHoopLists[f].back(), l.ColumnAddLists[f].back(), f, i);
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
  if (withBars) test::GiveColumnBarSpecification(*p.Spec);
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

// The drivers alone on the loaded project, as the run calls them floor by
// floor (their floor files included): every column floor, or the pedestals
// computed with floor 1.
void DriverFloors(benchmark::State& state, int section, int from, int to, void (*driver)(), double members,
                  const char* heightsFile) {
  TBenchFolder work;
  WriteProject(work.path, kPedestals, state.range(0) != 0);
  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  ws.ShiyoSource = 2;
  if (!LoadShiyo({})) {
    state.SkipWithError("specification not loaded");
    return;
  }
  LoadLstData();
  LoadFramingPlans();
  BuildGasNames();
  // The joint rules the run takes from its options.
  JointStrings[0] = "13";
  JointStrings[1] = "6";
  JointStrings[2] = "7";
  ws.CalcRange = 1;
  ws.CalcSection = section;
  ws.PanelMinusMode = 1;
  for (auto _ : state) {
    for (int f = from; f <= to; ++f) {
      ws.CalcFloor = f;
      driver();
    }
  }
  // The heights of the first floor's members: zero would mean nothing was computed.
  std::ifstream heights(work.path + "/" + heightsFile + std::to_string(from) + ".vrn", std::ios::binary);
  float sum = 0;
  heights.read(reinterpret_cast<char*>(&sum), sizeof sum);
  if (!(sum > 0)) state.SkipWithError("no member computed");
  state.counters["us_per_member"] = benchmark::Counter(
      members / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ColumnDriver(benchmark::State& state) {
  DriverFloors(state, 3, 2, kFloors, ColumnCalcMain, kColumns * (kFloors - 1), "CAreaLen_");
}
void BM_PedestalDriver(benchmark::State& state) {
  DriverFloors(state, 2, 1, 1, BaseColumnCalcMain, kPedestals, "BCAreaLen_");
}

BENCHMARK(BM_ColumnDriver)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedestalDriver)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnPassAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedestalPassAll)->Arg(0)->Arg(kPedestals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWithoutDrivers)->Unit(benchmark::kMillisecond);

}  // namespace
