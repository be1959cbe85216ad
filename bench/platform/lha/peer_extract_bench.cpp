// Extracting an archive that jlha made (60 files, about 9 MB of project-like
// data, -lh5-) with our reader and with `lhasa x`, in the same run, so the two
// times are comparable on a loaded machine. The archive is built once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/fs/files.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/lha_errors.h"

namespace {

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;

constexpr int kFiles = 60;
constexpr std::size_t kBytesPerFile = 150 * 1024;

// Records of numbers and names, as our data files hold: compressible, but not
// trivially (a fixed-seed generator picks the values).
std::string ProjectLikeBytes(std::uint32_t seed, std::size_t n) {
  static const char* kWords[] = {"柱", "大梁", "小梁", "壁", "スラブ", "基礎", "C1", "G1", "B2", "W18"};
  std::string out;
  std::uint32_t x = seed * 2654435761u + 1;
  while (out.size() < n) {
    x = x * 1664525u + 1013904223u;
    out += kWords[(x >> 24) % 10];
    out += ',';
    out += std::to_string((x >> 8) % 100000);
    out += (x & 7) == 0 ? "\r\n" : ",";
  }
  out.resize(n);
  return out;
}

struct PeerArchive {
  std::string dir, archive;
  bool ok = false;
  PeerArchive() {
    const char* tmp = std::getenv("TMPDIR");
    dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-bench-XXXXXX";
    if (!mkdtemp(dir.data())) return;
    const std::string src = dir + "/src";
    if (!fs::ForceDirectories(src)) return;
    for (int i = 0; i < kFiles; ++i) {
      std::ofstream f(src + "/Data" + std::to_string(i) + ".vrn", std::ios::binary);
      const std::string bytes = ProjectLikeBytes(static_cast<std::uint32_t>(i), kBytesPerFile);
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    archive = dir + "/peer.lzh";
    const std::string cmd = "cd '" + src + "' && jlha aq2o5 '" + archive + "' * >/dev/null 2>&1";
    ok = std::system(cmd.c_str()) == 0 && fs::FileExists(archive);
  }
  ~PeerArchive() { fs::RemoveTree(dir); }
};

PeerArchive& Archive() {
  static PeerArchive archive;
  return archive;
}

void Counters(benchmark::State& state) {
  state.counters["archive_MB"] = static_cast<double>(fs::FileSize(Archive().archive)) / (1 << 20);
  state.counters["files"] = kFiles;
}

void BM_ExtractJlhaArchive(benchmark::State& state) {
  PeerArchive& a = Archive();
  if (!a.ok) {
    state.SkipWithError("jlha could not build the archive");
    return;
  }
  for (auto _ : state) {
    if (int rc = lha::ExtractArchive(a.archive, a.dir + "/ours", {}); rc != lha::kOk) {
      state.SkipWithError(("extraction failed: " + std::to_string(rc)).c_str());
      break;
    }
  }
  Counters(state);
}
BENCHMARK(BM_ExtractJlhaArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// lhasa runs as a child; real time is the figure to compare (the CPU time of
// this process does not count the child's). On a loaded machine the child's
// own CPU time (child_cpu_ms, user and system) compares with our CPU time.
void BM_LhasaExtractJlhaArchive(benchmark::State& state) {
  PeerArchive& a = Archive();
  if (!a.ok) {
    state.SkipWithError("jlha could not build the archive");
    return;
  }
  const std::string out = a.dir + "/lhasa";
  fs::ForceDirectories(out);
  const std::string cmd = "cd '" + out + "' && lhasa xfq '" + a.archive + "' >/dev/null 2>&1";
  const double cpuBefore = ChildCpuSeconds();
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("lhasa failed");
      break;
    }
  }
  state.counters["child_cpu_ms"] = (ChildCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
  Counters(state);
}
BENCHMARK(BM_LhasaExtractJlhaArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
