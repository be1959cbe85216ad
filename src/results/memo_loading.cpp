#include "results/memo_loading.h"

#include <limits>
#include <string>
#include <vector>

#include "app/fixed_text_sum.h"
#include "app/number_format.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/level_files.h"
#include "calc/core/section_kind.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/level1_lines.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

const char* const kReportStems[15] = {"F-Level2_",   "BC-Level2_", "R-Level2_",  "FG-Level2_", "FB-Level2_",
                                      "C-Level2_",   "G-Level2_",  "B-Level2_",  "S-Level2_",  "W-Level2_",
                                      "STR-Level2_", "Z1-Level2_", "Z2-Level2_", "Z3-Level2_", "Do-Level2_"};

std::string FloorFile(const std::string& stem, std::int32_t floor) {
  return platform::fs::JoinPath(CalcWork().WorkDir, stem + std::to_string(floor) + ".vrn");
}

// The records of a counted file; none when it is missing. A file shorter or
// longer than its count is refused, naming it.
template <class T>
std::vector<T> ReadRecords(const std::string& path) {
  if (!platform::fs::FileExists(path)) return {};
  return platform::fs::ReadCountedFile<T>(path, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

const char* ReportKindStem(std::int32_t kind) { return kind >= 0 && kind < 15 ? kReportStems[kind] : ""; }

void LoadMemoLevel1() {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t section = ws.CalcSection, floor = ws.CalcFloor;
  // Everything is read before anything is stored, so a refused file changes nothing.
  std::vector<TLevel1Rec> level1;
  std::vector<std::vector<TLevel2Rec>> level2;
  if (IsSectionKind(section)) {
    level1 = ReadRecords<TLevel1Rec>(FloorFile(Level1Prefix(section), floor));
    std::vector<int> families;
    if (section == skGirder)
      families = {kLvl2FG, kLvl2FB, kLvl2G, kLvl2B};
    else if (section == skSlab)
      families = {kLvl2S, kLvl2Do};
    else
      families = {section == skFooting ? kLvl2F : section == skPedestal ? kLvl2BC : section == skColumn ? kLvl2C
                  : section == skRPlate ? kLvl2R : section == skWall ? kLvl2W : section == skStair ? kLvl2STR
                  : section == skZatsu1 ? kLvl2Z1 : section == skZatsu2 ? kLvl2Z2 : kLvl2Z3};
    for (int family : families) level2.push_back(ReadRecords<TLevel2Rec>(FloorFile(Level2Stem(family), floor)));
  }
  const TBukkenMainRec main =
      platform::fs::ReadBlockFile<TBukkenMainRec>(platform::fs::JoinPath(ws.WorkDir, "BukkenMain.vrn"));
  for (const TLevel1Rec& rec : level1) ws.Lvl1List.Add(rec);
  TRecordList<TLevel2Rec>* lists[4] = {&ws.Lvl2List1, &ws.Lvl2List2, &ws.Lvl2List3, &ws.Lvl2List4};
  for (std::size_t i = 0; i < level2.size(); ++i)
    for (const TLevel2Rec& rec : level2[i]) lists[i]->Add(rec);
  ws.BukkenMainBuf = main;
}

void LoadLevel2Files(std::int32_t kind, std::int32_t floor) {
  if (kind < 0 || kind >= 15 || floor < 1 || floor > kTotalFloors)
    throw TCalcError("集計する部位または階が正しくありません。");
  TCalcWorkspace& ws = CalcWork();
  TLevelTotals& t = LevelTotals();
  ws.Lvl2List1.Free();
  TLevel2File file(FloorFile(kReportStems[kind], floor));
  for (int i = 0; i < kKindCount; ++i) {
    ResetCell(t.Lvl3ConTotal()[kind][floor][i], TCellFormat::Two);
    ResetCell(t.Lvl3KataTotal()[kind][floor][i], TCellFormat::Two);
  }
  for (int r = 1; r <= kBarRowCount; ++r) ResetCell(t.Lvl3ReBarTotal()[kind][floor][r], TCellFormat::Two);
  for (int w = 1; w <= kWeldCount; ++w) ResetCell(t.Lvl3WeldTotal()[kind][floor][w], TCellFormat::One);
  for (std::int32_t n = 0; n < file.Count(); ++n) {
    TLevel2Rec& rec = file.AddNextTo(ws.Lvl2List1);
    for (int i = 0; i < kKindCount; ++i) {
      AddCellText(t.Lvl3ConTotal()[kind][floor][i], rec.ConTotal[i].view(), TCellFormat::Two);
      AddCellText(t.Lvl3KataTotal()[kind][floor][i], rec.KataTotal[i].view(), TCellFormat::Two);
    }
    for (int r = 1; r <= kBarRowCount; ++r)
      AddCellText(t.Lvl3ReBarTotal()[kind][floor][r], rec.BarTotal[r - 1].view(), TCellFormat::Two);
    for (int w = 1; w <= kWeldCount; ++w) {
      if (rec.WeldTotal[w - 1].empty()) rec.WeldTotal[w - 1] = "0.0";
      TTotalCell& cell = t.Lvl3WeldTotal()[kind][floor][w];
      const std::string_view added = rec.WeldTotal[w - 1].view();
      // 0 + 0 gives "0.0" again; welds add in float here, and small plain
      // texts by whole units give the same text.
      if (IsZeroText(added, 1) && IsZeroText(cell.view(), 1)) continue;
      std::string sum;
      if (!SumOfFixedTexts(cell.view(), added, 1, kExactTenthsFloat, sum))
        sum = Num_Str1(static_cast<float>(CellValue(cell)) + static_cast<float>(CellValue(added)));
      cell.assign(sum);
    }
  }
  t.Order = TTotalsOrder::Report;
}

}  // namespace vorn
