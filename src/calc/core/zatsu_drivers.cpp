/*
 * Runs the stair and the misc parts by refilling the shared lists of the workspace and handing
 * them to the common steps. A misc part reads back the records saved under its number, while the
 * stair builds both levels itself around its option entries.
 */
#include "calc/core/zatsu_drivers.h"

#include <string>

#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "calc/core/member_tail.h"
#include "calc/core/option_items.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// No floor holds more misc members than this; a larger count is a damaged file.
constexpr std::int32_t kMiscRecordCapacity = 100000;

// T is deduced from the target list, so the file is read as that list's own records. Part 2 on
// floor 3 reads "S-Sub_Z2_3.vrn".
template <template <class> class List, class T>
void Append(const std::string& stem, int part, List<T>& list) {
  const TCalcWorkspace& ws = CalcWork();
  const std::string path =
      fs::JoinPath(ws.WorkDir, stem + std::to_string(part) + "_" + std::to_string(ws.CalcFloor) + ".vrn");
  if (!fs::FileExists(path)) return;
  for (const T& rec : fs::ReadCountedFile<T>(path, kMiscRecordCapacity)) list.Add(rec);
}

void ZatsuCalcMain(int part) {
  TCalcWorkspace& ws = CalcWork();
  // Append adds to what the lists hold, so they are emptied first.
  MemberLists_Free();
  Append("S-Level1Z", part, ws.CalcLineList);
  Append("S-Sub_Z", part, ws.SubList);
  Append("W-Level1Z", part, ws.CalcLineList);
  Append("W-Sub_Z", part, ws.SubList);
  Append("S-Level2Z", part, ws.BuzaiList);
  Append("W-Level2Z", part, ws.BuzaiList);
  MemberResult_Tail();
}

}  // namespace

void StairCalcMain() {
  MemberLists_Free();
  Lvl1_Build();
  // The option entries go in before the second level is built, so that its totals include them.
  OptionCalcMain();
  Lvl2_Build();
  Lvl_FileWrite();
  Buzai_FileWrite();
}

void Zatsu1CalcMain() { ZatsuCalcMain(1); }
void Zatsu2CalcMain() { ZatsuCalcMain(2); }
void Zatsu3CalcMain() { ZatsuCalcMain(3); }

}  // namespace vorn
