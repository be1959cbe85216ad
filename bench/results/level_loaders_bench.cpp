// The level-2 loader over a whole table: a ﾚﾍﾞﾙ2.DB of 30 floors and 9,000
// rows with every grid cell marked; each run opens Name.DB and ﾚﾍﾞﾙ2.DB,
// sets Index1 and the level-2 range, and loads every level-2 record.
#include <benchmark/benchmark.h>

#include <memory>

#include "level2_table_fixture.h"
#include "results/tables/level_loaders.h"

namespace {

void BM_LoadEveryLevel2Record(benchmark::State& state) {
  vorn::bench::TLevel2Table table(9000);
  vorn::TPrtSelectionGrid grid;
  grid.SetRowCount(31);
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 15; ++c) grid.SetCell(c, r, vorn::kMarkPrint);
  vorn::TLevelSource source{table.tables, grid, "試験物件"};
  auto data = std::make_unique<vorn::TLvl2PageData>();
  for (auto _ : state) {
    table.tables.tbl_Name.Open();
    auto& t = table.tables.tbl_Lvl2;
    t.Open();
    t.SetIndexName(vorn::kIndex1);
    t.SetRange({2, 0, 0, 0, 0}, {2, 9999, 9999, 9999, 9999});
    int records = 0;
    for (bool first = true;; first = false) {
      vorn::Lvl2_PageData(source, first, *data);
      if (data->EndFlag == 1) break;
      ++records;
    }
    benchmark::DoNotOptimize(records);
    state.counters["records"] = records;
    t.Close();
    table.tables.tbl_Name.Close();
  }
}
BENCHMARK(BM_LoadEveryLevel2Record)->Unit(benchmark::kMillisecond);

}  // namespace
