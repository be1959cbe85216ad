// The program's start as a user meets it: the main window made on an
// existing data folder, shown, and the new project it starts once the
// message loop runs, until the window is ready for input.
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/shell/bench_shell

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../window_bench_home.h"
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
  const bench::TWindowBenchHome home;
  if (home.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  StartAndClose(home.path);  // the first start fills the data folder
  for (auto _ : state) StartAndClose(home.path);
}
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond);

}  // namespace
