// ﾚﾍﾞﾙ2.DB of 9,000 rows (127 fields, 1,088 bytes a row) written and read
// by the table layer: the file from the table in memory, the table from the
// file, and the whole road of a program that fills a new table row by row
// and closes it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "level2_table_fixture.h"
#include "platform/db/paradox_file.h"

namespace {

using vorn::platform::db::ReadTableFile;
using vorn::platform::db::TTableImage;
using vorn::platform::db::WriteTableFile;

constexpr int kRows = 9000;

std::string Level2Path(vorn::bench::TLevel2Table& table) { return table.tables.tbl_Lvl2.FilePath(); }

void BM_WriteLevel2Table(benchmark::State& state) {
  vorn::bench::TLevel2Table table(kRows);
  const TTableImage image = ReadTableFile(Level2Path(table));
  std::vector<std::uint32_t> order(image.RecordCount());
  std::iota(order.begin(), order.end(), 0u);
  const std::string path = Level2Path(table) + ".copy";
  for (auto _ : state) WriteTableFile(path, image, order);
  state.counters["rows"] = static_cast<double>(image.RecordCount());
}
BENCHMARK(BM_WriteLevel2Table)->Unit(benchmark::kMillisecond);

void BM_ReadLevel2Table(benchmark::State& state) {
  vorn::bench::TLevel2Table table(kRows);
  const std::string path = Level2Path(table);
  std::size_t rows = 0;
  for (auto _ : state) {
    const TTableImage image = ReadTableFile(path);
    rows = image.RecordCount();
    benchmark::DoNotOptimize(image.Records.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadLevel2Table)->Unit(benchmark::kMillisecond);

// The fixture's own work: an empty table opened, 9,000 rows inserted with
// their key and 25 values each, and closed, which writes the file.
void BM_FillAndCloseLevel2Table(benchmark::State& state) {
  for (auto _ : state) {
    vorn::bench::TLevel2Table table(kRows);
    benchmark::DoNotOptimize(&table);
  }
}
BENCHMARK(BM_FillAndCloseLevel2Table)->Unit(benchmark::kMillisecond);

}  // namespace
