/*
 * Moves whole floor plans through the one model in memory, with CurFloor naming the floor that a
 * load reads and a save writes. Listing and copying both go through ReloadFloorPlan and so replace
 * what the model held, which is why edits have to be saved before either runs. Listing puts the
 * shown floor back itself; after a copy the caller has to reload it.
 */
#include "plan/editor/floor_copy.h"

#include <algorithm>

#include "app/program_tables.h"
#include "plan/editor/floor_copy_naming.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "plan/model/plan_shared_routines.h"
#include "platform/fs/files.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

bool HasPlanFile(const TFszModel& m, std::int32_t floor) {
  return pfs::FileExists(FloorFilePath(m.WorkDir, "Fsz", floor));
}

// Foundation and basement floors hold footings, foundation girders and mat slabs.
bool BelowGround(std::int32_t floor) { return floor < Bukken.Kaisu1 + 2; }

}  // namespace

bool ReloadFloorPlan(TFszModel& m, std::int32_t floor) {
  CurFloor = floor;
  ClearPlanData(m);
  return LoadFloorPlan(m);
}

std::vector<TCopyFloorLine> ListCopyFloors(TFszModel& m, std::int32_t shown) {
  std::vector<TCopyFloorLine> lines;
  for (std::int32_t i = 0; i < FloorCount; ++i) {
    TCopyFloorLine line;
    line.Floor = FloorCount - i;
    // A floor whose plan does not load counts as unnamed, and its data is not examined.
    line.Named = ReloadFloorPlan(m, line.Floor) && FloorHasNamedData(m);
    line.Text = std::string(line.Named ? kCopyMarkNamed : kCopyMarkEmpty) + FloorNames[line.Floor].str();
    lines.push_back(std::move(line));
  }
  ReloadFloorPlan(m, shown);
  return lines;
}

std::int32_t CopyLineFloor(std::int32_t line) {
  return line >= 0 && line < FloorCount ? FloorCount - line : 0;
}

std::string FloorCopyRefusal(const TFszModel& m, std::int32_t shown, bool fromOther,
                             const std::vector<std::int32_t>& floors) {
  if (std::find(floors.begin(), floors.end(), shown) != floors.end()) return kCopySameFloor;
  if (fromOther && !floors.empty() && !HasPlanFile(m, floors.front())) return kCopyNoSource;
  return std::string();
}

std::string SkipShownFloor(std::vector<std::int32_t>& targets, std::int32_t shown) {
  const auto it = std::find(targets.begin(), targets.end(), shown);
  if (it == targets.end() || targets.size() < 2) return std::string();
  targets.erase(it);
  return std::string(kCopySameFloor) + "\r\n" + FloorNames[shown].str() + "を除いてコピーします。";
}

bool CopyFloorPlan(TFszModel& m, std::int32_t source, std::int32_t target) {
  // The destructor clears FloorCopied on each way out, including the early return for an
  // unreadable source.
  struct Copying {
    TFszModel& m;
    explicit Copying(TFszModel& mm) : m(mm) { m.FloorCopied = 1; }
    ~Copying() { m.FloorCopied = 0; }
  } copying(m);
  // A source that cannot be read leaves a cleared model: nothing is saved.
  if (!ReloadFloorPlan(m, source)) return false;
  // Both conversions run when a basement floor above floor 1 is copied to floor 1: a girder "FG1"
  // becomes "G1" and then "FG1" again, while mat slabs are dropped by the first step.
  if (BelowGround(source)) ToUpperFloorNames(m);
  if (target == 1) ToFoundationFloorNames(m);
  // Moved after the load and before the save, since SaveFloorPlan takes no floor of its own.
  CurFloor = target;
  // The target's outlines belong to its old plan; loading it makes them anew.
  for (const char* stem : {"FszSlabLoc", "FszRPlateLoc"}) {
    const std::string path = FloorFilePath(m.WorkDir, stem, target);
    if (pfs::FileExists(path)) pfs::DeleteFile(path);
  }
  SaveFloorPlan(m);
  return true;
}

}  // namespace vorn
