/*
 * Checks how wall girder names are read from a count table and a file of fixed-size records, both
 * written to a temporary folder. The counts cut the record file into consecutive runs, one per
 * floor.
 */
#include "openings/wall_girder_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "openings/tategu_files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::TempFolder;
using test::WriteBytes;

// The first byte holds the name's length; the 0x7F filler would show up in a name read past it.
std::string GirderRecord(const char* name) {
  std::string rec(2448, '\x7F');
  rec[0] = static_cast<char>(std::strlen(name));
  std::memcpy(&rec[1], name, std::strlen(name));
  return rec;
}

TEST(WallGirderNames, NamesFollowTheFloorCountsOfTheCountTable) {
  TempFolder dir;
  std::int32_t counts[206] = {};
  counts[101] = 2;  // floor 1
  counts[103] = 3;  // floor 3; the file holds only two of them
  WriteBytes(dir / "SecNumLstNew2.vrn", std::string(reinterpret_cast<const char*>(counts), sizeof(counts)));
  WriteBytes(dir / "GirderLstNew2.vrn",
             GirderRecord("FG2") + GirderRecord("FG1") + GirderRecord("G1") + GirderRecord("FG1"));
  auto names = LoadWallGirderNames(dir.path(), 3);
  ASSERT_EQ(names.size(), 3u);
  // Floor 1 takes records 0 and 1, floor 2 none, so floor 3 starts at record 2.
  EXPECT_EQ(names[0], (std::vector<std::string>{"FG2", "FG1"}));
  EXPECT_TRUE(names[1].empty());
  EXPECT_EQ(names[2], (std::vector<std::string>{"G1", "FG1"}));
  // FG1 is on both floors but listed once, and the list is sorted, not in file order.
  EXPECT_EQ(WallGirderPickList(names), (std::vector<std::string>{"FG1", "FG2", "G1"}));
}

TEST(WallGirderNames, WithoutTheCountTableThereAreNoNames) {
  TempFolder dir;
  WriteBytes(dir / "GirderLstNew2.vrn", GirderRecord("G1"));
  auto names = LoadWallGirderNames(dir.path(), 2);
  EXPECT_TRUE(WallGirderPickList(names).empty());
  EXPECT_TRUE(TateguNames(dir.path()).empty());
}

}  // namespace
}  // namespace vorn
