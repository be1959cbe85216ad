// The program's start as a user meets it: the main window made on an
// existing data folder, shown, and the new project it starts once the
// message loop runs, until the window is ready for input.
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/shell/bench_shell

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/fs/files.h"
#include "platform/ui/application.h"
#include "shell/second_menu.h"

namespace {

using namespace vorn;

void StartAndClose(const std::string& home) {
  auto menu = std::make_unique<TSecondMenu>(home);
  menu->Show();
  platform::ui::Application().ProcessMessages();
  benchmark::DoNotOptimize(menu->WorkDir);
}

void BM_MainWindowStart(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::ui::Application().Initialize();
  std::string pattern = "/tmp/vorn-bench-XXXXXX";
  const char* made = mkdtemp(pattern.data());
  if (!made) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string home = made;  // ASCII, so the same in CP932
  setenv("VORN_HOME", home.c_str(), 1);
  StartAndClose(home);  // the first start fills the data folder
  for (auto _ : state) StartAndClose(home);
  platform::fs::RemoveTree(home);
}
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond);

}  // namespace
