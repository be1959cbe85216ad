// The whole output of a calculation run over a building of every member
// kind, compared file by file with the digest kept beside this test: every
// file the run leaves in the work folder, the level-3 and level-4 CSV files
// built from its totals, and every byte of the total tables after the run and
// after the pattern-2 totals. Any
// change to a quantity, a total or a file layout shows here; a deliberate one
// is taken over by running the test once with VORN_UPDATE_GOLDEN=1 and
// reviewing the digest's diff. A second run in the same process over the
// same folder must leave the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_tables.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/whole_run.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "results/csv/total_csv.h"
#include "results/pages/report_options.h"
#include "results/totals/level_totals.h"
#include "results/totals/prepare_level4_totals.h"
#include "support/temp_folder.h"

#ifndef VORN_GOLDEN_DIR
#error "VORN_GOLDEN_DIR names the folder of the golden digests"
#endif

namespace vorn::test {
namespace {

constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// One line per file: name (UTF-8), size and FNV-1a hash of its bytes.
std::string Digest(const std::string& dir) {
  std::ostringstream out;
  for (const std::string& name : platform::fs::ListFiles(dir)) {
    const std::string bytes = ReadBytes(dir + "/" + name);
    out << platform::text::ToUtf8(name) << ' ' << bytes.size() << ' ' << std::hex << Fnv1a(bytes) << std::dec
        << '\n';
  }
  return out.str();
}

// Every byte of the total tables, as the run's ResultOut4.vrn and the
// pattern-2 pages take them: the level-3 tables table by table in index order
// ([kind][floor][item], earthwork and extras [item][kind][floor]), then the
// rest of the tables as they lie in memory.
std::string TotalsDigest(const char* label) {
  const TLevelTotals& t = LevelTotals();
  std::string bytes;
  const auto take = [&bytes](const TTotalCell& cell) {
    bytes.append(reinterpret_cast<const char*>(&cell), sizeof cell);
  };
  const auto kindFloorItems = [&](auto table, int items) {
    for (int k = 0; k < kTotalKindCount; ++k)
      for (int f = 0; f <= kTotalFloors; ++f)
        for (int i = 0; i < items; ++i) take(table[k][f][i]);
  };
  const auto itemKindFloors = [&](auto table, int items) {
    for (int i = 0; i < items; ++i)
      for (int k = 0; k < kTotalKindCount; ++k)
        for (int f = 0; f <= kTotalFloors; ++f) take(table[i][k][f]);
  };
  kindFloorItems(t.Lvl3ConTotal(), kKindCount);
  kindFloorItems(t.Lvl3KataTotal(), kKindCount);
  kindFloorItems(t.Lvl3ReBarTotal(), kBarRowCount + 1);
  kindFloorItems(t.Lvl3WeldTotal(), kWeldCount + 1);
  itemKindFloors(t.Lvl3EarthTotal(), kEarthCount);
  itemKindFloors(t.Lvl3ExtraTotal(), kExtraLast + 1);
  const char* const rest = reinterpret_cast<const char*>(&t.Lvl4BuiTotal);
  const std::size_t restAt = bytes.size();
  bytes.append(rest, reinterpret_cast<const char*>(&t + 1) - rest);
  // Padding before the two counters and after the last member is no part of
  // the tables: what another test wrote there must not count. A fresh table
  // has it zero.
  const auto clearPadding = [&bytes, rest, restAt](const void* from, const void* to) {
    const auto at = static_cast<const char*>(from) - rest, end = static_cast<const char*>(to) - rest;
    std::fill(bytes.begin() + restAt + at, bytes.begin() + restAt + end, '\0');
  };
  clearPadding(&t.Lvl4GrandSum + 1, &t.EarthExtraCount);
  clearPadding(&t.Order + 1, &t + 1);
  std::ostringstream out;
  out << "totals (" << label << ") " << bytes.size() << ' ' << std::hex << Fnv1a(bytes) << '\n';
  return out.str();
}

// Runs the calculation over the building and writes the CSV files of its
// totals; returns the digest of the work folder.
std::string RunAndDigest(TWholeRun& run, const std::string& dir) {
  EXPECT_EQ(run.Run(), TCalcRunEnd::Completed);
  Csv_Level3Bui(0, 1, kBuilding.Floors);
  Csv_Level3Kai(1, kBuilding.Floors);
  for (std::uint8_t mode : {0, 1}) {
    Lvl4KaiMode = mode;
    Csv_Level4();
  }
  std::string digest = Digest(dir) + TotalsDigest("calculation");
  PrepareLevel4Totals();
  return digest + TotalsDigest("pattern 2");
}

std::string ReadGolden(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ResetTables() {
  SetBayGridTables(kBuilding);
  ReportOptions = TReportOptions{};
  ResetAllTotals();
  Lvl4KaiMode = 0;
}

TEST(WholeRunGolden, EveryFileOfTheRunIsAsBefore) {
  ResetTables();
  TempFolder dir, prog;
  WriteBayGridBuilding(dir.path(), kBuilding);
  TWholeRun run(dir.path(), prog.path());
  const std::string first = RunAndDigest(run, dir.path());
  // The building really is computed: every member kind leaves its totals.
  for (const char* file : {"F-Level2_1.vrn", "BC-Level2_1.vrn", "C-Level2_2.vrn", "G-Level2_2.vrn",
                           "R-Level2_1.vrn", "S-Level2_2.vrn", "W-Level2_2.vrn", "ResultOut4.vrn"})
    EXPECT_NE(first.find(std::string(file) + ' '), std::string::npos) << file;

  const std::string golden = std::string(VORN_GOLDEN_DIR) + "/whole_run.txt";
  if (std::getenv("VORN_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << first;
    GTEST_SKIP() << "golden digest written to " << golden;
  }
  EXPECT_EQ(first, ReadGolden(golden));

  ResetTables();
  EXPECT_EQ(RunAndDigest(run, dir.path()), first) << "a second run over the same folder";
}

}  // namespace
}  // namespace vorn::test
