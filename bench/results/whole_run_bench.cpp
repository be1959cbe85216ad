// A whole calculation run (range 全部, every member driver and the totals as
// the program installs them) over the bay-grid building of 10 x 8 bays a
// floor at 3, 10 and 30 floors: footings and columns on every node, girders
// on every segment, a slab or mat slab per bay, a wall with openings on one
// line, thickenings, slits, option entries of every kind and bars in every
// list. Reports the time per member, the time of the loading, of each
// member pass and of the totals per run, and the peak memory of the process.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "calc/core/section_kind.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/bench_folder.h"
#include "fixtures/whole_run.h"
#include "fixtures/whole_run_timing.h"

namespace {

using namespace vorn;

void BM_WholeRun(benchmark::State& state) {
  const test::TBayGrid building{static_cast<int>(state.range(0)), 10, 8, 6.0f};
  test::SetBayGridTables(building);
  test::TBenchFolder work, prog;
  // A child process writes the building: the composite export's plan model
  // would otherwise stand in the peak memory reported for the run.
  const pid_t writer = fork();
  if (writer == 0) {
    try {
      test::TCalcProject p(work.path, building.Floors);
      test::AddBayGridProject(p, building);
      test::WriteBayGridProject(p, building);
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  if (writer < 0 || waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the building could not be written");
    return;
  }
  test::TWholeRun run(work.path, prog.path);
  test::TWholeRunTiming timing;
  for (auto _ : state) {
    timing.BeginRun();
    if (run.Run() != TCalcRunEnd::Completed) state.SkipWithError("run did not complete");
  }
  const double members = test::BayGridMemberCount(building);
  const auto perRun = [&](double seconds) { return benchmark::Counter(seconds * 1e3 / state.iterations()); };
  state.counters["members"] = members;
  state.counters["us_per_member"] = benchmark::Counter(
      members / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ms_loading"] = perRun(timing.Loading);
  const char* names[] = {"", "footing", "pedestal", "column", "girder", "matslab", "slab", "wall",
                         "stair", "misc1", "misc2", "misc3"};
  for (std::int32_t kind = skFooting; kind <= skZatsu3; ++kind)
    state.counters[std::string("ms_") + names[kind]] = perRun(timing.Kinds[kind]);
  state.counters["ms_totals"] = perRun(timing.Totals);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeRun)->ArgName("floors")->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
