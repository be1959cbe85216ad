// The whole calculation of the bay-grid building as a process of its own, for
// timing from outside:
//   bench_whole_run_process write <folder> <floors>   writes the project
//   bench_whole_run_process run <folder> <floors>     runs range 全部 over it
// "run" exits 0 when the run completed.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "fixtures/bay_grid_project.h"
#include "fixtures/whole_run.h"
#include "platform/fs/files.h"
#include "platform/mem/huge_pages.h"
#include "platform/text/cp932.h"

int main(int argc, char** argv) {
  using namespace vorn;
  // As the program itself does at its start.
  platform::mem::PreferHugePagesForHeap(platform::mem::kProgramHeapBytes);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s write|run <folder> <floors>\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const std::string folder = platform::text::FromUtf8(argv[2]);
  const int floors = std::atoi(argv[3]);
  if (floors < 1 || floors > 99) {
    std::fprintf(stderr, "floors: 1 to 99\n");
    return 2;
  }
  const test::TBayGrid building{floors, 10, 8, 6.0f};
  test::SetBayGridTables(building);
  if (mode == "write") {
    try {
      platform::fs::ForceDirectories(folder);
      test::TCalcProject p(folder, floors);
      test::AddBayGridProject(p, building);
      test::WriteBayGridProject(p, building);
    } catch (const std::exception& e) {
      // Texts of the program are CP932; the terminal reads UTF-8.
      std::fprintf(stderr, "%s\n", platform::text::ToUtf8(e.what()).c_str());
      return 1;
    }
    std::printf("%d members\n", test::BayGridMemberCount(building));
    return 0;
  }
  if (mode != "run") {
    std::fprintf(stderr, "mode: write or run\n");
    return 2;
  }
  // On the heap, as the calculation window holds its workspace.
  const auto run = std::make_unique<test::TWholeRun>(folder, folder);
  return run->Run() == TCalcRunEnd::Completed ? 0 : 1;
}
