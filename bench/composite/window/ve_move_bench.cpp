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
#include <optional>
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

// The building in a fresh folder (under $TMPDIR when set, else /tmp), with
// the move's rectangle round nodes 5 ... 8 along X on rows 5 ... 7; the
// folder goes with the object.
class TMoveBench {
 public:
  TMoveBench() {
    const char* tmp = std::getenv("TMPDIR");
    folder_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-ve-bench-XXXXXX";
    if (!mkdtemp(folder_.data())) {
      folder_.clear();
      return;
    }
    plan_.emplace(Building(folder_));
    plan_->m.CurFloor = 1;
  }
  ~TMoveBench() {
    if (!folder_.empty()) platform::fs::RemoveTree(folder_);
  }
  bool ok() const { return plan_.has_value(); }
  const std::string& folder() const { return folder_; }
  // Moves the nodes 0.5 m in X, or back on every second call.
  void Move() {
    TComplexModel& m = plan_->m;
    const float x1 = 29.0f, x2 = 49.0f, y1 = 29.0f, y2 = 43.0f;
    m.TestOutline = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    benchmark::DoNotOptimize(MoveVePoints(m, dX_, 0, {}));
    dX_ = -dX_;
  }

 private:
  std::string folder_;
  std::optional<test::SectionPlan> plan_;
  float dX_ = 0.5f;
};

void BM_VeMove30Floors300Nodes(benchmark::State& state) {
  TMoveBench bench;
  if (!bench.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) bench.Move();
}
BENCHMARK(BM_VeMove30Floors300Nodes)->Unit(benchmark::kMillisecond);

void BM_VeMoveSave30Floors300Nodes(benchmark::State& state) {
  TMoveBench bench;
  if (!bench.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    // The move gathers its files in an outer set (its own joins it); only
    // the commit of that set is timed.
    state.PauseTiming();
    platform::fs::FileSetScope save;
    bench.Move();
    // What the last save left for the file system to finish (freeing the
    // old contents' blocks) reaches the disk now, as it does in the seconds
    // a user takes between two moves, not inside the timed save.
    FlushFolder(bench.folder());
    state.ResumeTiming();
    save.Commit();
  }
}
BENCHMARK(BM_VeMoveSave30Floors300Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
