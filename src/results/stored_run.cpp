/*
 * Restores the settings of the last calculation from the work folder into shared state. The
 * conditions take two steps: ReadStoredConditions fills LastCondition and LastCondition2, and only
 * then can TakeStoredConditions or TakeStoredUnitAndLoss copy from them, since these two read no
 * file. LoadRunFlags and LoadBukkenMain do not depend on that order.
 */
#include "results/stored_run.h"

#include <optional>
#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/option_file_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {
std::string WorkFile(const char* name) { return fs::JoinPath(CalcWork().WorkDir, name); }
}  // namespace

void LoadRunFlags() {
  IsGBSeperate = 1;
  const std::optional<std::string> split = fs::ReadFile(WorkFile(kIsGBSeperateFile));
  // An empty file keeps the 1. The raw byte value counts: a text digit "0" would give 48, not 0.
  if (split && !split->empty()) IsGBSeperate = static_cast<std::uint8_t>((*split)[0]);
  YoboriFixed = "0.5";
  if (fs::FileExists(WorkFile(kYoboriDataFile))) YoboriFixed = fs::ReadBlockFile<ShortString<10>>(WorkFile(kYoboriDataFile));
}

TStoredRunState ReadStoredConditions() {
  if (!fs::FileExists(WorkFile(kCalcConditionFile))) return TStoredRunState::NoCondition;
  const TCalcConditionRec first = fs::ReadBlockFile<TCalcConditionRec>(WorkFile(kCalcConditionFile));
  if (!fs::FileExists(WorkFile(kCalcCondition2File))) return TStoredRunState::NoCondition2;
  const TCalcCondition2Rec second = fs::ReadBlockFile<TCalcCondition2Rec>(WorkFile(kCalcCondition2File));
  // Both records are assigned only after both reads succeeded, so a missing or damaged second file
  // leaves the earlier pair as it was.
  LastCondition = first;
  LastCondition2 = second;
  return TStoredRunState::Ready;
}

void TakeStoredConditions() {
  TCalcWorkspace& ws = CalcWork();
  ws.ShiyoSource = LastCondition.ShiyoSource;
  ws.PanelMinusMode = LastCondition.PanelMinusMode;
  ws.IsKisoConApart = LastCondition.IsKisoConApart;
  ws.IsSuteKata = LastCondition.IsSuteKata;
  ws.IsOpenInside = LastCondition.IsOpenInside;
  ws.IsUpKata = LastCondition.IsUpKata;
  YoboriPattern = LastCondition.YoboriPattern;
  ws.IsOpenLackMinus = LastCondition2.IsOpenLackMinus;
  ws.EarthMode = LastCondition2.EarthMode;
  StrJoint = LastCondition2.StrJoint;
  TakeStoredUnitAndLoss();
}

void TakeStoredUnitAndLoss() {
  TCalcWorkspace& ws = CalcWork();
  ws.IsKgOutput = LastCondition.IsKgOutput;
  ws.IsLossRate = LastCondition.IsLossRate;
}

// Without the file BukkenMainBuf keeps what it held before.
void LoadBukkenMain() {
  if (fs::FileExists(WorkFile("BukkenMain.vrn")))
    CalcWork().BukkenMainBuf = fs::ReadBlockFile<TBukkenMainRec>(WorkFile("BukkenMain.vrn"));
}

}  // namespace vorn
