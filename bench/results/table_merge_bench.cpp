// The merge of the combined table print: 10 calculated projects, each with a
// ﾚﾍﾞﾙ2.DB of about 9,000 level-2 rows (plus their level-3 and level-4
// totals), a name record and Print.ini, merged into fresh combined tables in
// a program folder of their own, as "集計表印刷" of the combined print
// dialog runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/bench_folder.h"
#include "level2_table_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "results/tables/merge_run.h"
#include "results/tables/result_table_layouts.h"

namespace {

namespace fs = vorn::platform::fs;

constexpr int kProjects = 10;
constexpr int kRowsEach = 9000 + 30 * 15 + 15 + 30 + 1;

// One project folder: the level table of the fixture, a name record with
// two bar names, Print.ini (rebar in m) and the name file.
class TMergeProject {
 public:
  explicit TMergeProject(int n) : table_(kRowsEach) {
    auto& name = table_.tables.tbl_Name;
    name.Open();
    name.Insert();
    name.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
    name.FieldByName("単位区分").SetAsString("0");
    name.FieldByName("ｺﾝｸﾘｰﾄ名称1").SetAsString("Fc21");
    name.FieldByName("鉄筋名称01").SetAsString("D10");
    name.FieldByName("単位重量01").SetAsFloat(0.560);
    name.FieldByName("鉄筋名称02").SetAsString(n % 2 ? "D13" : "D16");
    name.FieldByName("単位重量02").SetAsFloat(n % 2 ? 0.995 : 1.560);
    name.FieldByName("建築面積").SetAsFloat(100 + n);
    name.Post();
    name.Close();
    fs::WriteFile(fs::JoinPath(table_.Folder(), "Print.ini"), "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n");
    fs::WriteFile(fs::JoinPath(table_.Folder(), "物件名.Txt"), "物件" + std::to_string(n) + "\r\n");
  }
  std::string GridFolder() const { return table_.Folder() + "/"; }

 private:
  vorn::bench::TLevel2Table table_;
};

void BM_MergeTenProjects(benchmark::State& state) {
  std::vector<std::unique_ptr<TMergeProject>> projects;
  std::vector<vorn::TAllPrintRow> rows;
  for (int n = 0; n < kProjects; ++n) {
    projects.push_back(std::make_unique<TMergeProject>(n));
    rows.push_back({"物件" + std::to_string(n), projects.back()->GridFolder()});
  }
  const vorn::test::TBenchFolder prog;
  if (prog.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  vorn::TMergeTables m;
  m.TableFolder = prog.path;
  for (auto _ : state) {
    if (!vorn::Lvl_All_Merge(m, rows)) state.SkipWithError("the merge refused");
  }
  // VORN_BENCH_KEEP=<folder> keeps the combined tables there, to compare the
  // output of two builds byte for byte.
  if (const char* keep = std::getenv("VORN_BENCH_KEEP")) {
    fs::ForceDirectories(keep);
    for (const char* file : {vorn::kNameTableFile, vorn::kLvl2TableFile})
      fs::CopyFile(fs::JoinPath(prog.path, file), fs::JoinPath(keep, file));
  }
}
BENCHMARK(BM_MergeTenProjects)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
