// The composite export of a 30-floor plan with 300 nodes per floor: a column
// (a footing on floor 1) on every node and a girder on every segment.
// Target: one export of all floors in under 200 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "grid/grid_file.h"
#include "plan/model/composite_export.h"
#include "plan/model/composite_plan_files.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/floor_reset.h"
#include "plan/model/plan_grid_copy.h"

namespace vorn {
namespace {

constexpr int kX = 15, kY = 20, kFloors = 30;
constexpr float kSpan = 6.0f;

void WriteGrid(const std::string& dir) {
  auto g = std::make_unique<TGridModel>();
  g->XLineCount = kX;
  g->YLineCount = kY;
  g->PointCount = kX * kY;
  for (int i = 0; i < kX * kY; ++i) {
    const float x = (i % kX) * kSpan, y = (i / kX) * kSpan;
    g->BasePoints[i] = TGridBaseRec{x, y, 0, 0};
    g->Points[i] = TGridPointRec{};
    g->Points[i].X = x;
    g->Points[i].Y = y;
  }
  g->StreetCount = kX + kY;
  for (int r = 0; r < kY; ++r) {
    g->StreetItemCounts[r] = kX - 1;
    for (int k = 0; k < kX - 1; ++k) g->StreetItems[r][k] = TGridLineRec{0, 0, r * kX + k, r * kX + k + 1, 0, 0, 0, 0, 0, 0, 0, 0};
    g->StreetNames[r] = "Y" + std::to_string(r + 1);
  }
  for (int c = 0; c < kX; ++c) {
    g->StreetItemCounts[kY + c] = kY - 1;
    for (int k = 0; k < kY - 1; ++k) {
      g->StreetItems[kY + c][k] = TGridLineRec{0, 0, c + k * kX, c + (k + 1) * kX, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    g->StreetNames[kY + c] = "X" + std::to_string(c + 1);
  }
  for (int c = 0; c + 1 < kX; ++c) g->XSpans[c] = kSpan * 1000;
  for (int r = 0; r + 1 < kY; ++r) g->YSpans[r] = kSpan * 1000;
  TGridFile::Write(dir + "/Grid.vrn", *g);
}

struct Project {
  std::string dir;
  std::unique_ptr<TFszModel> model = NewFszModel();

  Project() {
    char pattern[] = "/tmp/vorn-bench-XXXXXX";
    dir = mkdtemp(pattern);
    WriteGrid(dir);
    FloorCount = kFloors;
    Bukken.Kaisu1 = 0;
    for (int f = 1; f <= kFloors; ++f) FloorNames[f] = std::to_string(f) + "F";
    TFszModel& m = *model;
    m.WorkDir = dir;
    for (int f = 1; f <= kFloors; ++f) {
      CurFloor = f;
      ClearPlanData(m);
      ResetFloorToGrid(m);
      for (int i = 0; i < m.ColumnCount; ++i) m.Column[i].Name = f == 1 ? "F1" : "C1";
      for (int r = 0; r < m.GBWGroupnumber; ++r) {
        for (int s = 0; s < m.GBWMemberNum[r]; ++s) m.GBW[r][s].Name = f == 1 ? "FG1" : "G1";
      }
      SaveFloorPlan(m);
    }
    LoadPlanGridCopy(m);
    CurFloor = 1;
    LoadFloorPlan(m);
  }
  ~Project() { std::filesystem::remove_all(dir); }
};

// /0: the export again over its own files (the plan window opens on a
// project whose plans nobody changed; files whose bytes stay are left alone).
// /1: every composite file is written: they are removed (untimed) before each export.
void BM_RegenerateAllFloors(benchmark::State& state) {
  Project p;
  const bool writeAll = state.range(0) == 1;
  CurFloor = 1;
  LoadFloorPlan(*p.model);
  RegenerateAllFloors(*p.model);
  for (auto _ : state) {
    if (writeAll) {
      state.PauseTiming();
      for (const auto& e : std::filesystem::directory_iterator(p.dir)) {
        if (e.path().filename().string().rfind("Complex", 0) == 0) std::filesystem::remove(e.path());
      }
      state.ResumeTiming();
    }
    CurFloor = 1;
    LoadFloorPlan(*p.model);
    RegenerateAllFloors(*p.model);
  }
  // Members exported on the top floor (nodes and girder runs).
  state.counters["members"] = static_cast<double>(ReadComplexFile<TComplexRec>(p.dir + "/Complex30.vrn").size());
}
BENCHMARK(BM_RegenerateAllFloors)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
