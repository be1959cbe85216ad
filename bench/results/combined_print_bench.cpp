// The combined print (異物件統合印刷 → 印刷実行) of several calculated copies
// of the bay-grid building, printed to the PDF printer as a user without a
// CUPS printer gets it: the projects read, checked and added, then the
// summary, the page by member kind and the rebar pages, each a PDF file.
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/results/bench_results --benchmark_filter=CombinedPrint

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../window_bench_home.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/whole_run.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "results/combined/combined_run.h"

namespace {

using namespace vorn;
namespace gfx = platform::gfx;

class TQuietMessages : public TAllPrintMessages {
 public:
  void Warn(const std::string& text) override { told.push_back(text); }
  void Tell(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

void BM_CombinedPrint(benchmark::State& state) {
  const bench::TWindowBenchHome bench;
  const std::string& home = bench.path;
  if (home.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const int projects = static_cast<int>(state.range(0));
  const test::TBayGrid building{3, 10, 8, 6.0f};
  std::vector<TAllPrintRow> rows;
  for (int i = 1; i <= projects; ++i) {
    test::SetBayGridTables(building);
    const std::string folder = platform::fs::JoinPath(home, "p" + std::to_string(i));
    platform::fs::ForceDirectories(folder);
    {
      test::TCalcProject p(folder, building.Floors);
      test::AddBayGridProject(p, building);
      p.Write();
    }
    const auto run = std::make_unique<test::TWholeRun>(folder, home);
    if (run->Run() != TCalcRunEnd::Completed) {
      state.SkipWithError("the calculation run did not complete");
      return;
    }
    const std::string name = "物件" + std::to_string(i);
    platform::fs::WriteFile(platform::fs::JoinPath(folder, "物件名.Txt"), name + "\r\n");
    rows.push_back({name, folder + "/"});
  }
  gfx::SetPdfWrittenHandler([](const std::string&) {});
  gfx::Printer().UsePdf();
  TProgramReportPrinter pdf;
  TQuietMessages messages;
  for (auto _ : state) {
    if (!RunAllPrint(rows, pdf, messages)) {
      state.SkipWithError(messages.told.empty() ? "refused" : messages.told.back().c_str());
      break;
    }
  }
  gfx::SetPdfWrittenHandler(nullptr);
}
BENCHMARK(BM_CombinedPrint)->ArgName("projects")->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
