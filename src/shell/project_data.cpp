#include "shell/project_data.h"

#include "app/initial_values_files.h"

#include <cstring>

#include "app/program_tables.h"
#include "app/zatsu_name_file.h"
#include "shell/project_folders.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

template <class T>
bool ReadIfPresent(const std::string& path, T& into) {
  if (!pfs::FileExists(path)) return false;
  into = pfs::ReadBlockFile<T>(path);
  return true;
}

// Steps 1 to 7 that a new and an opened project share; an opened project
// keeps the units of the three fixed sub-base items as memory holds them.
void LoadCommonTables(const std::string& workDir, const std::string& progDir, bool opened) {
  SetInitialValueDefaults();
  InitialValueConverters& convert = InitialValueConverterHooks();
  if (convert.ForData) convert.ForData(workDir);

  if (ReadIfPresent(workDir + "RangeMaxNew2.vrn", RangeMax)) {
    ReadIfPresent(workDir + "ReinBarTypeNew2.vrn", BarKikaku);
  } else {
    if (convert.ForProg) convert.ForProg(progDir);
    ReadIfPresent(progDir + "RangeMaxNew2.vrn", RangeMax);
    ReadIfPresent(progDir + "ReinBarTypeNew2.vrn", BarKikaku);
  }

  ResetFixedBelowItemNames();
  if (!opened)
    for (int i = 0; i < 3; ++i) RangeBelow.Units[i] = 3;
  // Without the project's own rows or the shared copy the project starts from
  // the default rows, not from what an earlier project left in memory: every
  // window that writes the table then writes the same rows, whichever of them
  // the user opens first.
  if (!ReadRangeBelowFile(workDir) && !ReadRangeBelowFile(progDir)) SetRangeBelowDefaults(false);

  LoadInpCond(InpCond, progDir);

  ZatsuNames[0] = "雑１";
  ZatsuNames[1] = "雑２";
  ZatsuNames[2] = "雑３";
  ReadZatsuNameFile(progDir + kZatsuNameFile);
  ReadZatsuNameFile(workDir + kZatsuNameFile);

  ReadIfPresent(workDir + "Bukken.vrn", Bukken);
}

void ReadWallTypeMode(const std::string& workDir) {
  WallTypeMode = 0;
  ReadIfPresent(workDir + "Kabe5555.vrn", WallTypeMode);
}

bool CountInRange(std::int32_t n) { return n >= 0 && n <= 9999; }

}  // namespace

InitialValueConverters& InitialValueConverterHooks() {
  static InitialValueConverters hooks;
  return hooks;
}

void SetInitialValueDefaults() {
  SetRangeMaxDefaults(false);
  std::memset(RangeMax.Jot, 0, sizeof RangeMax.Jot);
  for (int row = 1; row <= 100; ++row) BarKikaku[row] = "";
}

void ReloadInitialValues(const std::string& workDir) {
  if (ReadIfPresent(workDir + "RangeMaxNew2.vrn", RangeMax)) ReadIfPresent(workDir + "ReinBarTypeNew2.vrn", BarKikaku);
  ResetFixedBelowItemNames();
  ReadIfPresent(workDir + "RangeBelowItem.vrn", RangeBelow);
}

void Data_Init(const std::string& workDir, const std::string& progDir) {
  LoadCommonTables(workDir, progDir, false);
  BuildFloorNames(Bukken.Kaisu1, Bukken.Kaisu2, Bukken.Kaisu3);
  LoadFloorTables(workDir);
  // A new project does not inherit the wall-type mode of the project before it.
  ReadWallTypeMode(workDir);
}

HeaderState Data_Read(const std::string& workDir, const std::string& progDir) {
  LoadCommonTables(workDir, progDir, true);
  HeaderState state = HeaderState::Valid;
  if (!CountInRange(Bukken.Kaisu1) || !CountInRange(Bukken.Kaisu2) || !CountInRange(Bukken.Kaisu3)) {
    std::memset(&Bukken, 0, sizeof Bukken);
    state = HeaderState::Damaged;
  } else {
    BuildFloorNames(Bukken.Kaisu1, Bukken.Kaisu2, Bukken.Kaisu3);
    LoadFloorTables(workDir);
  }
  ReadWallTypeMode(workDir);
  return state;
}

}  // namespace vorn
