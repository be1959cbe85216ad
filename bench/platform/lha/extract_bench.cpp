// Extracting an archive that expands a thousandfold: two runs of 256 MB of
// zeros in a few KB. Reports the time and the peak memory of the process,
// which must stay under 64 MB (the run fails otherwise).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/fs/files.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lh5_encoder.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"

namespace {

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;

constexpr std::size_t kRun = 256u << 20;
constexpr long kMemoryBoundKb = 64 * 1024;

// Builds the archive in a child process, so that the 256 MB it compresses
// never counts in the peak of this one.
bool WriteZeroBomb(const std::string& path) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const std::string zeros(kRun, '\0');
    const std::string stream = lha::EncodeLh5(zeros);
    std::string bytes;
    for (const char* name : {"z1.vrn", "z2.vrn"}) {
      lha::MemberHeader h;
      h.method = "-lh5-";
      h.name = name;
      h.packedSize = static_cast<std::uint32_t>(stream.size());
      h.originalSize = static_cast<std::uint32_t>(kRun);
      h.crc = lha::Crc16(zeros);
      h.modified = 1700000000;
      bytes += lha::BuildLevel2Header(h) + stream;
    }
    bytes.push_back('\0');
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    _exit(out ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_ExtractZeroBomb(benchmark::State& state) {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-bench-XXXXXX";
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string archive = dir + "/bomb.lzh";
  if (!WriteZeroBomb(archive)) {
    state.SkipWithError("could not build the archive");
    fs::RemoveTree(dir);
    return;
  }
  for (auto _ : state) {
    if (int rc = lha::ExtractArchive(archive, dir + "/out", {}); rc != lha::kOk) {
      state.SkipWithError(("extraction failed: " + std::to_string(rc)).c_str());
      break;
    }
  }
  const long peak = PeakRssKb();
  state.counters["archive_KB"] = static_cast<double>(fs::FileSize(archive)) / 1024.0;
  state.counters["extracted_MB"] = static_cast<double>(fs::FileSize(dir + "/out/z1.vrn") +
                                                       fs::FileSize(dir + "/out/z2.vrn")) / (1 << 20);
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
  fs::RemoveTree(dir);
  if (peak > kMemoryBoundKb) state.SkipWithError("peak memory above 64 MB");
}
BENCHMARK(BM_ExtractZeroBomb)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
