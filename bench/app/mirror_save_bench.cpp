// 上書保存 of a large project after a small edit: the work copy mirrored onto
// the project folder (MirrorFolder mode 2), where every file but the edited
// one is the same already. A save compares each file's size and time, then
// its bytes, and writes only the edited one.
//
//   build-release/bench/app/bench_app --benchmark_filter=MirrorSave
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/folder_transfer.h"
#include "platform/fs/files.h"

namespace {

namespace fs = vorn::platform::fs;

// A project of 500 files, 21.6 MB: 480 small record files of 8 KB and 20
// level tables of 880 KB, as a calculated project of a few floors holds.
void WriteProject(const std::string& folder) {
  fs::ForceDirectories(folder);
  for (int i = 0; i < 500; ++i) {
    const std::size_t size = i < 480 ? 8 * 1024 : 880 * 1024;
    fs::WriteFile(folder + "/File" + std::to_string(i) + ".vrn", std::string(size, static_cast<char>('a' + i % 26)));
  }
}

void BM_MirrorSaveAfterOneEdit(benchmark::State& state) {
  char pattern[] = "/tmp/vorn-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string root = made, work = root + "/P/Tmp", project = root + "/P";
  WriteProject(work);
  vorn::MirrorFolder(work, project, vorn::kMirrorSave);
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::WriteFile(work + "/File7.vrn", std::string(8 * 1024, static_cast<char>('A' + edit++ % 26)));
    state.ResumeTiming();
    if (!vorn::MirrorFolder(work, project, vorn::kMirrorSave)) state.SkipWithError("the save failed");
  }
  fs::RemoveTree(root);
}
BENCHMARK(BM_MirrorSaveAfterOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
