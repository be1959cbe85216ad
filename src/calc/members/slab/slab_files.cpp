/*
 * Holds one list of edge records for the whole program and writes the slab's floor files, so the
 * list must be complete before the write.
 */
#include "calc/members/slab/slab_files.h"

#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/core/level_files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// Stem "SlabSheetLen" and floor 3 give "SlabSheetLen3.vrn".
std::string FloorFile(const char* stem, std::int32_t floor) {
  return platform::fs::JoinPath(CalcWork().WorkDir, std::string(stem) + std::to_string(floor) + ".vrn");
}

}  // namespace

std::vector<TSlabSheetLenRec>& SlabSheetLenList() {
  static std::vector<TSlabSheetLenRec> list;
  return list;
}

void SlabFloorFiles_Write(float slabArea, float groundArea) {
  const std::int32_t floor = CalcWork().CalcFloor;
  HonsuList_FileWrite();
  platform::fs::WriteBlockFile(FloorFile("SAreaLen_", floor), slabArea);
  platform::fs::WriteBlockFile(FloorFile("DoAreaLen_", floor), groundArea);
  std::vector<TSlabSheetLenRec>& list = SlabSheetLenList();
  platform::fs::WriteCountedFile(FloorFile("SlabSheetLen", floor), list);
  // Swapping with a temporary also releases the memory. If a write above throws, this is not
  // reached and the records stay.
  std::vector<TSlabSheetLenRec>().swap(list);
}

}  // namespace vorn
