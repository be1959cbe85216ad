/*
 * Writes the girder bottom formwork records and the deduction table to files named by floor.
 */
#include "calc/members/girder/girder_bottom_records.h"

#include "plan/model/fsz_file.h"
#include "platform/fs/record_stream.h"

namespace vorn {

std::vector<TGsokoKataRec> GsokoKataList;

void GsokoKata_FileWrite(const std::string& workDir, std::int32_t floor) {
  platform::fs::WriteCountedFile(FloorFilePath(workDir, "GsokoKata", floor), GsokoKataList);
}

void GsokoKataMinus_FileWrite(const std::string& workDir, std::int32_t floor, const float (&sums)[4][100]) {
  std::vector<float> rows;
  rows.reserve(400);
  // The table is held class first but written kind first, so sums[2][5] becomes element 5*4+2 =
  // 22.
  for (int k = 0; k < 100; ++k)
    for (int c = 0; c < 4; ++c) rows.push_back(sums[c][k]);
  platform::fs::WriteBareFile(FloorFilePath(workDir, "GsokoKataMinus", floor), rows);
}

}  // namespace vorn
