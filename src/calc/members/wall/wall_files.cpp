/*
 * Writes the floor's slit, opening-length and area results to files in WorkDir and empties the
 * three lists written here. It belongs after the floor's last wall and bulk record, since
 * BulkOpeningFormwork_Calc still adds to DeductedOpeningArea.
 */
#include "calc/members/wall/wall_files.h"

#include <vector>

#include "calc/core/level_files.h"
#include "calc/members/member_work.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

template <class T>
std::vector<T> Take(TRecordList<T>& list) {
  // The list is freed once copied, so its records are not written again with the next floor.
  std::vector<T> out;
  out.reserve(list.Count());
  for (const T& r : list) out.push_back(r);
  list.Free();
  return out;
}

}  // namespace

void WallFloorFiles_Write() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const std::int32_t f = ws.CalcFloor;
  namespace fs = platform::fs;
  fs::WriteCountedFile(FloorFilePath(ws.WorkDir, "WallSlitLength", f), Take(ws.WallSlitLengths));
  fs::WriteCountedFile(FloorFilePath(ws.WorkDir, "WallSlitLengthtmp", f), Take(ws.WallSlitDetails));
  fs::WriteCountedFile(FloorFilePath(ws.WorkDir, "WallTateguLength", f), w.TateguLengthList);
  std::vector<TWallTateguLengthRec>().swap(w.TateguLengthList);
  HonsuList_FileWrite();
  // Four plain floats, told apart by their order alone; a reader depends on it.
  const std::vector<float> totals = {w.FloorWallArea, w.DeductedOpeningArea, w.FloorPlanLength, w.FloorWallLength};
  fs::WriteBareFile(FloorFilePath(ws.WorkDir, "WAreaLen_", f), totals);
}

}  // namespace vorn
