// The member overview's 全部位印刷 全項目 on the bay-grid building, printed to
// the PDF printer as a user without a CUPS printer gets it: every kind and
// floor with its basic-data, rebar and additional-part pages, each page a
// PDF file in the data folder.
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/lists/print/bench_lists_print

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../../window_bench_home.h"
#include "fixtures/bay_grid_project.h"
#include "lists/member_lists.h"
#include "lists/print/member_print_commands.h"
#include "plan/model/plan_print_page.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"

namespace {

using namespace vorn;
namespace gfx = platform::gfx;

void BM_PrintAllMemberLists(benchmark::State& state) {
  const bench::TWindowBenchHome home;
  const int floors = static_cast<int>(state.range(0));
  const test::TBayGrid building{floors, 10, 8, 6.0f};
  test::SetBayGridTables(building);
  const std::string work = platform::fs::JoinPath(home.path, "work");
  platform::fs::ForceDirectories(work);
  {
    test::TCalcProject p(work, floors);
    test::AddBayGridProject(p, building);
    p.Write();
  }
  TMemberLists lists;
  lists.WorkDir = work;
  lists.FloorCount = floors;
  const std::vector<std::string> concrete{"Fc21", "Fc24"};
  gfx::SetPdfFilesWrittenHandler([](const std::string&, const std::vector<std::string>&) {});
  gfx::SetPdfWrittenHandler([](const std::string&) {});
  gfx::TPrinter printer;
  printer.UsePdf();
  std::size_t files = 0;
  for (auto _ : state) {
    const std::string pdfs = platform::fs::JoinPath(home.path, "print");
    state.PauseTiming();
    platform::fs::RemoveTree(pdfs);
    state.ResumeTiming();
    TPrinterPlanDevice page(printer, "リスト");
    TListPrintJob job{lists, page, concrete, {}};
    {
      gfx::TPdfNoticeScope scope;
      RunListPrint(job, TListPrintCommand::AllKindsAll, 0, 0);
    }
    state.PauseTiming();
    files = platform::fs::ListFiles(pdfs, "*.pdf").size();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(files);
  gfx::SetPdfFilesWrittenHandler(nullptr);
  gfx::SetPdfWrittenHandler(nullptr);
}
BENCHMARK(BM_PrintAllMemberLists)->ArgName("floors")->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
