/*
 * Fills the model's grid copy from a grid file, preferring the moved grid to the plain one. Both
 * ways end in SetPlanGridCopy, which runs only after a read that was not refused, so a failure
 * leaves the earlier copy in place.
 */
#include "plan/model/plan_grid_copy.h"

#include <algorithm>
#include <memory>

#include "grid/grid_file.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn {

namespace pfs = platform::fs;

bool ReadPlanGrid(TFszModel& m, TGridModel& grid) {
  const std::string path = pfs::JoinPath(m.WorkDir, kGridFileName);
  if (!pfs::FileExists(path)) {
    if (m.ShowMessage) m.ShowMessage("通り芯が設定されていません。");
    return false;
  }
  const GridResult r = TGridFile::Read(path, grid);
  if (r.refused) {
    if (m.ShowMessage) m.ShowMessage(r.message);
    return false;
  }
  SetPlanGridCopy(m, grid);
  return true;
}

void SetPlanGridCopy(TFszModel& m, const TGridModel& g) {
  // One below the capacity, because one name more than the line count is copied further down.
  const std::int32_t nX = std::clamp<std::int32_t>(g.XLineCount, 0, kFszGridNameCapacity - 1);
  const std::int32_t nY = std::clamp<std::int32_t>(g.YLineCount, 0, kFszGridNameCapacity - 1);
  m.GridXCount = nX;
  m.GridYCount = nY;
  // One lattice point for each crossing, so 4 by 3 lines copy 12 points, up to the table's limit.
  const std::int32_t lattice = std::min<std::int32_t>(nX * nY, kGridMaxPoints);
  std::copy(g.BasePoints, g.BasePoints + lattice, m.Lattice);
  std::copy(g.XSpans, g.XSpans + nX, m.GridXSpans);
  std::copy(g.YSpans, g.YSpans + nY, m.GridYSpans);
  std::copy(g.XNames, g.XNames + std::min(nX + 1, kGridMaxNames), m.GridXNames);
  std::copy(g.YNames, g.YNames + std::min(nY + 1, kGridMaxNames), m.GridYNames);
}

bool LoadPlanGridCopy(TFszModel& m) {
  auto grid = std::make_unique<TGridModel>();
  // The grid as the composite editor moved it comes first.
  const std::string moved = pfs::JoinPath(m.WorkDir, kVEGridFileName);
  // The moved grid counts only beside an existing plain grid file; without that, ReadPlanGrid
  // reports the missing grid.
  if (pfs::FileExists(moved) && pfs::FileExists(pfs::JoinPath(m.WorkDir, kGridFileName))) {
    const GridResult r = TGridFile::Read(moved, *grid);
    if (r.refused) {
      if (m.ShowMessage) m.ShowMessage(r.message);
      // A refused moved grid ends the load; there is no fallback to the plain file.
      return false;
    }
    SetPlanGridCopy(m, *grid);
    return true;
  }
  return ReadPlanGrid(m, *grid);
}

}  // namespace vorn
