#pragma once
// Calculated project folders for the combined print, written with the
// calculation's own writers (Lvl_FileWrite for the level files and
// "BukkenMain.vrn", Lvl_TotalAllInto for "ResultOut4.vrn"):
//
//   A  the results fixture: "試験物件", rebar in m, loss rates 4.0 / 3.0 %,
//      areas 50.00 / 200.00 / 250.00
//   B  "第二物件": 1F, F1 (基礎, count 2) concrete item 0 1.80, formwork item 0
//      12.00, D10 50.00, weld 1 "1.0", 根伐 6.25; areas 30.00 / 60.00 / 90.00;
//      the same bars, weights and loss rates as A
//   C  B with its loss rates off (every rate "0.00")
//
// Each folder holds "物件名.Txt" with the name on its first line. Building a
// project uses a workspace of its own and the program tables; the tables are
// left as A sets them (bar rows D10, D13, misc part 3 "雑３").

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/result_out4_record.h"
#include "calc/core/section_kind.h"
#include "fixtures/calc_globals_reset.h"
#include "fixtures/results_project.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/totals/result_out4_copy.h"
#include "support/temp_folder.h"

namespace vorn::test {

// Every unit weight and loss-rate text of the summary record as a run writes it.
inline void FillBarTexts(TBukkenMainRec& main, const std::vector<float>& rates, bool lossRates) {
  for (int r = 1; r <= kBarRowCount; ++r) {
    main.BarWeights[r - 1] = Num_Str3(BarWeights[r]);
    const float rate = lossRates && r <= static_cast<int>(rates.size()) ? rates[r - 1] : 0.0f;
    main.LossRates[r - 1] = Num_Str2(rate);
  }
}

inline void WriteNameFile(const std::string& folder, const std::string& name) {
  WriteBytes(platform::fs::JoinPath(folder, "物件名.Txt"), name + "\r\n");
}

// Totals of the level files in the workspace's folder into ResultOut4.vrn there.
inline void WriteResultOut4(const std::string& folder) {
  auto out = std::make_unique<TResultOut4Rec>();
  std::memset(out.get(), 0, sizeof *out);
  Lvl_TotalAllInto(*out);
  platform::fs::WriteBlockFile(platform::fs::JoinPath(folder, "ResultOut4.vrn"), *out);
}

// Project A into `folder` (created as needed).
inline void WriteProjectA(const std::string& folder) {
  platform::fs::ForceDirectories(folder);
  ResetCalcGlobals();
  TCalcWorkspace ws;
  ws.WorkDir = folder;
  TResultsProject project(ws);
  FillBarTexts(ws.BukkenMainBuf, project.LossRates(), true);
  project.Write();
  WriteResultOut4(folder);
  WriteNameFile(folder, "試験物件");
}

// Project B (or C with `lossRates` false) into `folder`.
inline void WriteProjectB(const std::string& folder, bool lossRates = true) {
  platform::fs::ForceDirectories(folder);
  ResetCalcGlobals();
  TCalcWorkspace ws;
  ws.WorkDir = folder;
  TResultsProject project(ws);
  FloorCount = 1;
  Bukken.Build = "第二物件";
  Bukken.AreaK = 30.0f;
  Bukken.AreaN = 60.0f;
  Bukken.AreaS = 90.0f;
  ws.IsLossRate = lossRates ? 1 : 0;
  LastCondition.IsLossRate = ws.IsLossRate;
  TBukkenMainRec& main = ws.BukkenMainBuf;
  main.ProjectName = "第二物件";
  main.BuildingArea = "30.00";
  main.TotalFloorArea = "60.00";
  main.ConstructionArea = "90.00";
  main.FloorNames[1].clear();
  main.FloorCount = 1;
  FillBarTexts(main, project.LossRates(), lossRates);
  TLevel2Rec f1 = Level2Record("F1", 2, 1);
  f1.ConTotal[0] = "1.80";
  f1.KataTotal[0] = "12.00";
  Bar(f1, 1) = "50.00";
  Weld(f1, 1) = "1.0";
  f1.EarthTotal[5] = "6.25";
  project.WriteKind(skFooting, 1, {{f1}});
  platform::fs::WriteBareFile(platform::fs::JoinPath(folder, "LossRateNew.vrn"), project.LossRates());
  WriteResultOut4(folder);
  WriteNameFile(folder, "第二物件");
  // Leave the program tables as project A sets them.
  FloorCount = 2;
}

// A ResultOut4 image with every cell at rest ("0.00").
inline std::unique_ptr<TResultOut4Rec> EmptyResultOut4() {
  auto rec = std::make_unique<TResultOut4Rec>();
  std::memset(rec.get(), 0, sizeof *rec);
  auto* cells = reinterpret_cast<TResultOut4Rec::Cell*>(rec.get());
  for (std::size_t i = 0; i < sizeof *rec / sizeof(TResultOut4Rec::Cell); ++i) cells[i] = "0.00";
  return rec;
}

// A summary record with bar names "B1".."B100" (weights "1.000"), weld names
// "W1".."W57", loss rates "0.00", rebar in kg and the given name.
inline TBukkenMainRec SyntheticMain(const std::string& name) {
  TBukkenMainRec main;
  std::memset(&main, 0, sizeof main);
  main.ProjectName = name;
  main.RebarUnit = "1";
  for (int r = 1; r <= kBarRowCount; ++r) {
    main.BarNames[r - 1] = "B" + std::to_string(r);
    main.BarWeights[r - 1] = "1.000";
    main.LossRates[r - 1] = "0.00";
  }
  for (int w = 1; w <= kWeldCount; ++w) main.GasNames[w - 1] = "W" + std::to_string(w);
  main.BuildingArea = "0.00";
  main.TotalFloorArea = "0.00";
  main.ConstructionArea = "0.00";
  return main;
}

// A project folder of the two summary files as given.
inline void WriteSyntheticProject(const std::string& folder, const TBukkenMainRec& main, const TResultOut4Rec& out) {
  platform::fs::ForceDirectories(folder);
  platform::fs::WriteBlockFile(platform::fs::JoinPath(folder, "BukkenMain.vrn"), main);
  platform::fs::WriteBlockFile(platform::fs::JoinPath(folder, "ResultOut4.vrn"), out);
  WriteNameFile(folder, main.ProjectName.str());
}

}  // namespace vorn::test
