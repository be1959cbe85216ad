// The slab pass over one floor of 600 slabs (a grid of 30 by 20 bays on
// girders), run alone (range 部位別, スラブ) on a one-floor project, without
// and with bars (S1 a uniform D10 mesh, S2 strips of D13 end parts over a D10
// mesh with bent bars and shoulder bars). Reports the time per slab; the
// difference of the two is the bar steps' share.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/option_controls.h"
#include "calc/members/slab/slab_driver.h"
#include "fixtures/bar_rows.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "fixtures/member_bars.h"
#include "fixtures/grid_floor.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace {

using namespace vorn;

constexpr int kBaysX = 30;
constexpr int kBaysY = 20;
constexpr float kBay = 3.0f;

using test::TBenchFolder;

constexpr test::TGridFloor kGrid{kBaysX, kBaysY, kBay};

void AddGridFloor(test::TCalcProject& p, int floor) {
  test::AddGridGirders(p, floor, kGrid, "G1");
  TFszFile& plan = p.Plans[static_cast<std::size_t>(floor)];
  for (int j = 0; j < kBaysY; ++j)
    for (int i = 0; i < kBaysX; ++i) {
      TFszSlabRec r = test::BayOutline(kGrid, i, j);
      r.Name = (i + j) % 2 ? "S1" : "S2";
      plan.Slabs.push_back(r);
    }
}

void BM_SlabPassOverSixHundredSlabs(benchmark::State& state) {
  const bool bars = state.range(0) != 0;
  test::SetCalcProjectTables(1);
  TBenchFolder work;
  test::TCalcProject p(work.path, 1);
  TGirderLstRec g{};
  g.Name = "G1";
  g.WidthB = 0.3f;
  g.DepthB = 0.6f;
  p.Lists->GirderLists[1].push_back(g);
  p.Lists->NunoLists[1].emplace_back();
  for (const char* name : {"S1", "S2"}) {
    TSlabLstRec s{};
    s.Name = name;
    s.Thickness = 0.15f;
    s.CalcConcrete = s.CalcForm = 1;
    TVoidSlabLstRec c{};
    if (bars) test::GiveSlabBars(s, c, std::string(name) == "S2");
    p.Lists->SlabList.push_back(s);
    p.Lists->SlabVoidList.push_back(c);
  }
  AddGridFloor(p, 1);
  // The strip slabs complete with a plan opening as well.
  if (bars)
    for (TFszSlabRec& r : p.Plans[1].Slabs)
      if (r.Name == "S2") {
        r.OpenCount = 1;
        r.OpenName[0] = "1.2*0.8";
        r.OpenPos[0] = 5;
        r.OpenMulti[0] = 1;
      }
  p.Write();

  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  ResetCalcDrivers();
  InstallSlabDriver();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFlItems = {"基礎"};
  c.rgCalcType = 2;  // 部位別
  c.cbSection = 5;   // スラブ
  TDataCheck check;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  ResetCalcDrivers();
  state.counters["us_per_slab"] = benchmark::Counter(kBaysX * kBaysY / 1e6,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_SlabPassOverSixHundredSlabs)->ArgName("bars")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
