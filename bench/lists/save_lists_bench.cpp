// The save of every member-list kind of a large project (about 13 MB of list
// files): each kind with its count table is saved as one flushed file set.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "lists/member_lists.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace {

using namespace vorn;

// 11 floors of 200 columns and 150 girders: per column 2224 + 240 + 56 bytes
// and as much again for its pedestal (2232 + 80 + 56), per girder 2448 + 7:
// 10 x 200 x 4888 + 11 x 150 x 2455 = 9.78 MB + 4.05 MB = 13.8 MB.
std::unique_ptr<TMemberLists> LargeProject(const std::string& work) {
  auto m = std::make_unique<TMemberLists>();
  m->WorkDir = work;
  m->FloorCount = 11;
  m->BasementCount = 9;  // pedestals on floors 2..11
  for (int f = 2; f <= 11; ++f) {
    m->ColumnLists[f].resize(200);
    m->ColumnHoopLists[f].resize(200);
    m->ColumnAddLists[f].resize(200);
    for (int i = 0; i < 200; ++i) m->ColumnLists[f][i].Name = "C" + std::to_string(i);
  }
  for (int f = 1; f <= 11; ++f) {
    m->GirderLists[f].resize(150);
    m->NunoLists[f].resize(150);
    for (int i = 0; i < 150; ++i) m->GirderLists[f][i].Name = "G" + std::to_string(i);
  }
  m->FootingList.resize(50);
  m->WallList.resize(50);
  m->SlabList.resize(50);
  m->SlabVoidList.resize(50);
  return m;
}

// A fresh folder below /tmp (the shared bench folder helper would pull in
// every area of the test fixtures).
struct TListFolder {
  TListFolder() {
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    if (char* made = mkdtemp(pattern.data())) path = made;
  }
  ~TListFolder() {
    if (!path.empty()) platform::fs::RemoveTree(path);
  }
  std::string path;  // ASCII, so the same in CP932
};

void BM_SaveAllMemberLists(benchmark::State& state) {
  TListFolder folder;
  auto m = LargeProject(folder.path);
  // The first save writes the pedestals from the columns; later saves replace files.
  for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) m->SaveMemberLists(kind);
  std::int64_t bytes = 0;
  for (const std::string& name : platform::fs::ListFiles(folder.path, "*.vrn"))
    bytes += platform::fs::FileSize(platform::fs::JoinPath(folder.path, name));
  for (auto _ : state) {
    for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) m->SaveMemberLists(kind);
  }
  state.counters["list_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SaveAllMemberLists)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same save when an entry of every floor and kind changed since the last
// one, so that every file is written and flushed again.
void BM_SaveAllMemberListsAllChanged(benchmark::State& state) {
  TListFolder folder;
  auto m = LargeProject(folder.path);
  for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) m->SaveMemberLists(kind);
  int round = 0;
  for (auto _ : state) {
    const std::string mark = std::to_string(++round % 2);
    for (int f = 2; f <= 11; ++f) m->ColumnLists[f][0].Name = "C" + mark;
    for (int f = 1; f <= 11; ++f) m->GirderLists[f][0].Name = "G" + mark;
    m->FootingList[0].Name = "F" + mark;
    m->WallList[0].Name = "W" + mark;
    m->SlabList[0].Name = "S" + mark;
    for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) m->SaveMemberLists(kind);
  }
}
BENCHMARK(BM_SaveAllMemberListsAllChanged)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
