/*
 * Builds a synthetic project on disk and in the program's global tables, so that the totals code
 * has input without a calculation run. The constructor fills the floor and bar tables, points a
 * workspace at a fresh temporary folder, then writes one counted file per floor and total kind.
 * Each file gets the same 20 records, and the destructor removes the folder, so the object must
 * outlive every use of its files.
 */
#pragma once
// A large finished run for the results benchmarks: 30 floors, 15 total kinds
// of 20 members each; every member with 5 concrete items, 3 formwork items,
// 8 bar rows and 4 weld items. Level-2 files are written straight into a
// temporary work folder.

#include <stdlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/totals/total_kind.h"

namespace vorn::bench {

class TLargeRun {
 public:
  TLargeRun() {
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable buffer.
    folder_ = mkdtemp(pattern.data());
    FloorCount = 30;
    for (int f = 1; f <= 30; ++f) FloorNames[f] = std::to_string(f) + "F";
    for (int r = 1; r <= 10; ++r) {
      // Names run from D11 at r = 1 to D38 at r = 10.
      BarNames[r] = "D" + std::to_string(8 + 3 * r);
      BarWeights[r] = 0.25f * r;
    }
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = folder_;
    ws->IsKgOutput = 0;
    ws->IsLossRate = 1;
    std::vector<float> rates(100, 3.0f);
    platform::fs::WriteBareFile(platform::fs::JoinPath(folder_, "LossRateNew.vrn"), rates);
    for (int f = 1; f <= 30; ++f)
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        std::vector<TLevel2Rec> recs;
        for (int m = 0; m < 20; ++m) recs.push_back(Member(m));
        platform::fs::WriteCountedFile(
            platform::fs::JoinPath(folder_, std::string(TotalKindPrefix(k)) + std::to_string(f) + ".vrn"), recs);
      }
  }
  ~TLargeRun() {
    // The workspace goes first, while the folder its WorkDir names still exists.
    ws.reset();
    platform::fs::RemoveTree(folder_);
  }

  std::unique_ptr<TCalcWorkspace> ws;

 private:
  static TLevel2Rec Member(int m) {
    TLevel2Rec rec;
    // Must come before the assignments below, since it clears the whole record.
    std::memset(&rec, 0, sizeof rec);
    rec.Name = "M" + std::to_string(m + 1);
    rec.MemberCount = 1 + m % 3;
    for (auto& t : rec.ConTotal) t = "0.00";
    for (auto& t : rec.KataTotal) t = "0.00";
    for (auto& t : rec.EarthTotal) t = "0.00";
    for (auto& t : rec.BarTotal) t = "0.00";
    for (auto& t : rec.WeldTotal) t = "0.0";
    for (auto& t : rec.SubBaseTotal) t = "0.00";
    // Quantities are stored as text: member 19, item 4 gives "24.25".
    for (int i = 0; i < 5; ++i) rec.ConTotal[i] = std::to_string(1 + i + m) + ".25";
    for (int i = 0; i < 3; ++i) rec.KataTotal[i] = std::to_string(10 + i + m) + ".50";
    for (int r = 0; r < 8; ++r) rec.BarTotal[r] = std::to_string(100 + 7 * r + m) + ".75";
    // Fills every fifth slot: 0, 5, 10 and 15.
    for (int w = 0; w < 4; ++w) rec.WeldTotal[w * 5] = std::to_string(2 + w) + ".0";
    rec.EarthTotal[5] = "12.50";
    return rec;
  }

  std::string folder_;
};

}  // namespace vorn::bench
