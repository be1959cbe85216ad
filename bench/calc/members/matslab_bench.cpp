// The mat-slab pass over floor 1 of 100 mat slabs (a grid of 10 by 10 bays
// of 4 m on foundation girders) with 400 footings, four in each bay: two
// inside, two across the bay's corner. The footing deduction is on, so each
// mat slab tests every footing of the floor for its concrete, its 捨コン and
// 地業 and its excavation. Reports the time per mat slab and per footing
// tested.

#include <benchmark/benchmark.h>

#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/option_controls.h"
#include "calc/members/matslab/matslab_driver.h"
#include "fixtures/bench_folder.h"
#include "fixtures/calc_project.h"
#include "fixtures/grid_floor.h"

namespace {

using namespace vorn;

constexpr int kBays = 10;
constexpr float kBay = 4.0f;
constexpr int kMatSlabs = kBays * kBays;
constexpr int kFootings = 4 * kMatSlabs;
// Deduction calls per mat slab: concrete, 捨コン, 地業, excavation.
constexpr int kDeductions = 4;

constexpr test::TGridFloor kGrid{kBays, kBays, kBay};

void AddGridFloor(test::TCalcProject& p) {
  test::AddGridGirders(p, 1, kGrid, "FG1");
  TFszFile& plan = p.Plans[1];
  for (int j = 0; j < kBays; ++j)
    for (int i = 0; i < kBays; ++i) {
      TFszSlabRec r = test::BayOutline(kGrid, i, j);
      r.Name = "R1";
      r.BelowCode = 1;
      plan.RPlates.push_back(r);
    }
  // Four footings a bay at its quarter points: F1 (1.0 m) inside, F2 (2.2 m)
  // across the bay's inner corner.
  for (int j = 0; j < kBays; ++j)
    for (int i = 0; i < kBays; ++i)
      for (int q = 0; q < 4; ++q) {
        const float x = i * kBay + (q % 2 ? 3.0f : 1.0f), y = j * kBay + (q / 2 ? 3.0f : 1.0f);
        TFszColumnRec& n = p.AddNode(1, q == 0 || q == 3 ? "F1" : "F2", x, y);
        n.BottomLevel = -0.4f;
        n.GLLevel = 9999.0f;
      }
}

void BM_MatSlabPassWithFootingDeduction(benchmark::State& state) {
  test::SetCalcProjectTables(1);
  RangeBelow.Parts[0].Items[0] = 1;
  RangeBelow.Parts[0].Thickness[0] = 0.05f;
  RangeBelow.Parts[0].Items[1] = 2;
  RangeBelow.Parts[0].Thickness[1] = 0.1f;
  test::TBenchFolder work;
  test::TCalcProject p(work.path, 1);
  TGirderLstRec g{};
  g.Name = "FG1";
  g.WidthB = 0.4f;
  g.DepthB = 1.2f;
  p.Lists->GirderLists[1].push_back(g);
  p.Lists->NunoLists[1].emplace_back();
  TSlabLstRec r{};
  r.Name = "R1";
  r.Thickness = 0.4f;
  r.CalcConcrete = 1;
  p.Lists->RPlateList.push_back(r);
  TVoidSlabLstRec earth{};
  earth.Flag0 = 1;  // 土
  p.Lists->RPlateVoidList.push_back(earth);
  for (const auto& [name, size] : {std::pair{"F1", 1.0f}, {"F2", 2.2f}}) {
    TFootingLstRec f{};
    f.Name = name;
    f.Shape = 1;
    f.SizeX = f.SizeY = size;
    f.H1 = 0.5f;
    f.H3 = -0.4f;
    p.Lists->FootingList.push_back(f);
  }
  p.Spec->Cell(0, 0, 0).F.BlindingDepth = 0.1f;
  p.Spec->Cell(0, 0, 0).F.SubBaseDepth = 0.2f;
  AddGridFloor(p);
  p.Write();

  TCalcWorkspace ws;
  ws.WorkDir = work.path;
  ws.ProgDir = work.path;
  ResetCalcDrivers();
  InstallRPlateDriver();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.cbCalcFlItems = {"基礎"};
  c.rgCalcType = 2;  // 部位別
  c.cbSection = 4;   // 耐圧版
  c.cbRMinusF = true;
  TDataCheck check;
  for (auto _ : state) {
    if (RunCalculation(c, check) != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  ResetCalcDrivers();
  const auto perRun = [](double n) {
    return benchmark::Counter(n / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  };
  state.counters["us_per_mat_slab"] = perRun(kMatSlabs);
  state.counters["us_per_footing_tested"] = perRun(static_cast<double>(kMatSlabs) * kFootings * kDeductions);
}
BENCHMARK(BM_MatSlabPassWithFootingDeduction)->Unit(benchmark::kMillisecond);

}  // namespace
