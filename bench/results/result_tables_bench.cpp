// The level-2 table as the table print reads it: a ﾚﾍﾞﾙ2.DB of 10,000 rows
// (30 floors x 15 member kinds of 20 members, their level-3 and level-4
// totals, and more members to make up the count) is opened, which reads it
// through pxlib and builds its three indexes, and the level-2 range is
// scanned in floor order.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "platform/fs/files.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/result_tables.h"

namespace {

class TLevel2Table {
 public:
  TLevel2Table() {
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    vorn::Prt_OpenTables(tables, folder_);
    auto& t = tables.tbl_Lvl2;
    t.Open();
    int ordinal = 0;
    auto add = [&](int level, int floor, int kind, int no) {
      t.Insert();
      t.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(++ordinal);
      t.FieldByName("集計ﾚﾍﾞﾙ").SetAsInteger(level);
      t.FieldByName("階区分").SetAsInteger(floor);
      t.FieldByName("部材区分").SetAsInteger(kind);
      t.FieldByName("Ｎｏ").SetAsInteger(no);
      t.FieldByName("名称").SetAsString("G" + std::to_string(no));
      for (int nn = 1; nn <= 20; ++nn) t.FieldByName(vorn::NumberedFieldName("鉄筋", 2, nn)).SetAsFloat(nn * 1.25);
      t.Post();
    };
    const int levelTwoRows = 10000 - 30 * 15 - (15 + 30 + 1);
    for (int i = 0; i < levelTwoRows; ++i) add(vorn::kLevelMemberRow, 1 + i % 30, 1 + (i / 30) % 15, 1 + i / 450);
    for (int f = 1; f <= 30; ++f)
      for (int k = 1; k <= 15; ++k) add(vorn::kLevelFloorKind, f, k, 0);
    for (int k = 1; k <= 15; ++k) add(vorn::kLevelTotal, vorn::kAllCode, k, vorn::kAllCode);
    for (int f = 1; f <= 30; ++f) add(vorn::kLevelTotal, f, vorn::kAllCode, vorn::kAllCode);
    add(vorn::kLevelTotal, vorn::kAllCode, vorn::kAllCode, vorn::kAllCode);
    t.Close();
  }
  ~TLevel2Table() { vorn::platform::fs::RemoveTree(folder_); }

  vorn::TPrtTables tables;

 private:
  std::string folder_;
};

void BM_OpenLevel2TableAndScanLevel2(benchmark::State& state) {
  TLevel2Table table;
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
