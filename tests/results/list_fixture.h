#pragma once
// Records of the wall-opening and bar-count lists for the results tests:
// opening entries, bar-count entries and a member list of walls.

#include <cstring>
#include <string>
#include <vector>

#include "calc/core/calc_records.h"
#include "calc/core/wall_work.h"
#include "lists/list_counts.h"
#include "lists/wall_list_record.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {

inline TWallTateguLengthRec Opening(const char* name, const char* wall, float length) {
  TWallTateguLengthRec rec;
  std::memset(&rec, 0, sizeof rec);
  rec.Name = name;
  rec.Wall = wall;
  rec.Length = length;
  rec.Position = 2;
  return rec;
}

inline THonsuNumberRec Count(const char* member, int barRow, int bars, int category, const char* line,
                             const char* place) {
  THonsuNumberRec rec;
  std::memset(&rec, 0, sizeof rec);
  rec.Name = member;
  rec.BarRow = barRow;
  rec.BarCount = bars;
  rec.TokenNo = category;
  rec.LineName = line;
  rec.Place = place;
  return rec;
}

// WallLstNew2.vrn with these names; SecNumLstNew2.vrn giving `listed` walls (none when below 0).
inline void WriteWallList(const std::string& dir, const std::vector<std::string>& names, int listed) {
  std::vector<TWallLstRec> walls(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::memset(&walls[i], 0, sizeof walls[i]);
    walls[i].Name = names[i];
  }
  platform::fs::WriteBareFile(platform::fs::JoinPath(dir, kWallLstFile), walls);
  if (listed < 0) {
    platform::fs::DeleteFile(platform::fs::JoinPath(dir, kSecNumLstFile));
    return;
  }
  TSecNumLstFile counts{};
  counts.Counts[kCountWall] = listed;
  platform::fs::WriteBlockFile(platform::fs::JoinPath(dir, kSecNumLstFile), counts);
}

inline void WriteOpenings(const std::string& dir, int floor, const std::vector<TWallTateguLengthRec>& recs) {
  platform::fs::WriteCountedFile(platform::fs::JoinPath(dir, "WallTateguLength" + std::to_string(floor) + ".vrn"), recs);
}

inline void WriteBarCounts(const std::string& dir, const std::string& prefix, int floor,
                           const std::vector<THonsuNumberRec>& recs) {
  platform::fs::WriteCountedFile(
      platform::fs::JoinPath(dir, prefix + "-HonsuNumberData" + std::to_string(floor) + ".vrn"), recs);
}

// The list fixture: walls W1, W2; W1 has an opening of 5.8 m on floor 2; one
// wall bar line of 12 D13 bars under N3 on floor 2.
inline void WriteListFixture(const std::string& dir) {
  WriteWallList(dir, {"W1", "W2"}, 2);
  WriteOpenings(dir, 2, {Opening("AD1", "W1", 5.8f)});
  WriteBarCounts(dir, "W", 2, {Count("W1", 2, 12, 3, "縦筋", "No.1")});
}

}  // namespace vorn::test
