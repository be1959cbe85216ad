// One VE point move over 30 floors of 300 nodes (a 20 x 15 grid of 6 m
// bays, a column at every node and a girder between every two neighbours
// along X on every floor): a rectangle round a block of 4 x 3 nodes moved
// 0.5 m in X and back on the next iteration, every file of the move written
// to a temporary work folder (under $TMPDIR when set, else /tmp). The second
// benchmark times the move's save alone: the commit of the set of files the
// move writes.
// Run: build-release/bench/composite/window/bench_composite_window (ms per move).

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "composite/window/edit/ve_move.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "section_plan.h"

namespace vorn {
namespace {

constexpr std::int32_t kFloors = 30;
constexpr std::int32_t kColumns = 20, kRows = 15;
constexpr float kSpan = 6.0f;

test::SectionPlan Building(const std::string& dir) {
  test::SectionPlan s(kFloors, std::vector<float>(kFloors, 3.5f));
  s.m.WorkDir = dir;
  for (std::int32_t r = 0; r < kRows; ++r)
    for (std::int32_t c = 0; c < kColumns; ++c) s.Node(kSpan * static_cast<float>(c), kSpan * static_cast<float>(r));
  for (std::int32_t r = 0; r < kRows; ++r)
    for (std::int32_t c = 0; c + 1 < kColumns; ++c) s.SegmentEverywhere(r, "Y", r * kColumns + c, r * kColumns + c + 1);
  for (std::int32_t f = 1; f <= kFloors; ++f) {
    for (std::int32_t n = 0; n < kColumns * kRows; ++n) s.Column(f, "C1", n, 0.3f, 3.5f);
    for (std::int32_t r = 0; r < kRows; ++r) {
      for (std::int32_t c = 0; c + 1 < kColumns; ++c) {
        const float y = kSpan * static_cast<float>(r);
        s.Band(f, 2, "G1", r, {kSpan * static_cast<float>(c) + 0.3f, y}, {kSpan * static_cast<float>(c + 1) - 0.3f, y},
               0.4f, 0, 0);
        s.m.MembersOf(f).back().FirstSeg = c;
      }
    }
  }
  return s;
}

void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string BenchFolderPattern() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-ve-bench-XXXXXX";
}

void BM_VeMove30Floors300Nodes(benchmark::State& state) {
  std::string pattern = BenchFolderPattern();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  test::SectionPlan s = Building(pattern);
  TComplexModel& m = s.m;
  m.CurFloor = 1;
  float dX = 0.5f;
  for (auto _ : state) {
    // Nodes 5 ... 8 along X on rows 5 ... 7, moved there and back.
    const float x1 = 29.0f, x2 = 49.0f, y1 = 29.0f, y2 = 43.0f;
    m.TestOutline = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    benchmark::DoNotOptimize(MoveVePoints(m, dX, 0, {}));
    dX = -dX;
  }
  platform::fs::RemoveTree(pattern);
}
BENCHMARK(BM_VeMove30Floors300Nodes)->Unit(benchmark::kMillisecond);

void BM_VeMoveSave30Floors300Nodes(benchmark::State& state) {
  std::string pattern = BenchFolderPattern();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  test::SectionPlan s = Building(pattern);
  TComplexModel& m = s.m;
  m.CurFloor = 1;
  float dX = 0.5f;
  std::int64_t files = 0;
  for (auto _ : state) {
    // The move gathers its files in an outer set (its own joins it); only
    // the commit of that set is timed.
    state.PauseTiming();
    const float x1 = 29.0f, x2 = 49.0f, y1 = 29.0f, y2 = 43.0f;
    m.TestOutline = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    platform::fs::FileSetScope save;
    benchmark::DoNotOptimize(MoveVePoints(m, dX, 0, {}));
    dX = -dX;
    files = static_cast<std::int64_t>(platform::fs::ListFiles(pattern, "*").size());
    // What the last save left for the file system to finish (freeing the
    // old contents' blocks) reaches the disk now, as it does in the seconds
    // a user takes between two moves, not inside the timed save.
    FlushFolder(pattern);
    state.ResumeTiming();
    save.Commit();
  }
  state.counters["files"] = static_cast<double>(files);
  platform::fs::RemoveTree(pattern);
}
BENCHMARK(BM_VeMoveSave30Floors300Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
