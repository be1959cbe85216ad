// The level-2 table as the table print reads it: a ﾚﾍﾞﾙ2.DB of 10,000 rows
// (30 floors x 15 member kinds of 20 members, their level-3 and level-4
// totals, and more members to make up the count) is opened, which reads it
// through pxlib and builds its three indexes, and the level-2 range is
// scanned in floor order.
#include <benchmark/benchmark.h>

#include "level2_table_fixture.h"

namespace {

void BM_OpenLevel2TableAndScanLevel2(benchmark::State& state) {
  vorn::bench::TLevel2Table table;
  auto& t = table.tables.tbl_Lvl2;
  for (auto _ : state) {
    t.Open();
    t.SetIndexName(vorn::kIndex1);
    t.SetRange({2, 0, 0, 0, 0}, {2, 9999, 9999, 9999, 9999});
    double sum = 0;
    for (t.First(); !t.Eof(); t.Next()) sum += t.FieldByName("鉄筋01").AsFloat();
    benchmark::DoNotOptimize(sum);
    t.Close();
  }
}
BENCHMARK(BM_OpenLevel2TableAndScanLevel2)->Unit(benchmark::kMillisecond);

}  // namespace
