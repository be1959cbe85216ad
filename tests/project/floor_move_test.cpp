// The move of member-list data to new floor numbers, on list files whose
// records carry a tag (file, old floor, entry) so every record can be traced.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "project/floor_move.h"
#include "project/old_files.h"
#include "lists/list_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "support/save_order.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using Tags = std::vector<std::pair<int, int>>;

struct ListFile {
  const char* name;
  std::size_t size;
  bool girderSide;
};

const ListFile kFiles[] = {
    {"ColumnLstNew2.vrn", 2224, false}, {"HoopLstNew2.vrn", 240, false},   {"ColumnAddLstNew.vrn", 56, false},
    {"BColumnLstNew2.vrn", 2232, false}, {"HoopLstNew2B.vrn", 80, false}, {"BColumnAddLstNew.vrn", 56, false},
    {"GirderLstNew2.vrn", 2448, true},  {"NunoLst.vrn", 7, true},
};

// A record tagged with its old floor and entry number.
std::string Record(std::size_t size, int floor, int entry) {
  std::string r(size, '\0');
  r[0] = static_cast<char>(floor);
  r[1] = static_cast<char>(entry);
  r[size - 1] = static_cast<char>(size & 0x7F);
  return r;
}

class FloorMoveTest : public ::testing::Test {
 protected:
  // Old project: columns per floor 2.., girders per floor 1..
  void Build(const std::map<int, int>& columns, const std::map<int, int>& girders) {
    counts.assign(206, 0);
    counts[0] = 7;      // footings: carried unchanged
    counts[203] = 4;    // walls: carried unchanged
    for (auto [f, n] : columns) counts[f] = n;
    for (auto [f, n] : girders) counts[100 + f] = n;
    for (const ListFile& file : kFiles) {
      std::string bytes;
      const auto& per = file.girderSide ? girders : columns;
      for (auto [f, n] : per)
        for (int e = 0; e < n; ++e) bytes += Record(file.size, f, e);
      test::WriteBytes(work / file.name, bytes);
    }
    WriteCounts(counts);
  }
  void WriteCounts(const std::vector<std::int32_t>& c) {
    test::WriteBytes(work / "SecNumLstNew2.vrn", std::string(reinterpret_cast<const char*>(c.data()), 824));
  }
  std::vector<std::int32_t> Counts() {
    std::string b = test::ReadBytes(work / "SecNumLstNew2.vrn");
    EXPECT_EQ(b.size(), 824u);
    std::vector<std::int32_t> c(206);
    std::memcpy(c.data(), b.data(), 824);
    return c;
  }
  // The (old floor, entry) tags of a file, in order.
  std::vector<std::pair<int, int>> TagsOf(const ListFile& file) {
    std::string b = test::ReadBytes(work / file.name);
    EXPECT_EQ(b.size() % file.size, 0u) << file.name;
    std::vector<std::pair<int, int>> tags;
    for (std::size_t at = 0; at + file.size <= b.size(); at += file.size) tags.emplace_back(b[at], b[at + 1]);
    return tags;
  }
  void Move(int oldN, int newN, int oldBasement = 0) {
    TFloorMoveRequest q;
    q.OldFloors = oldN;
    q.NewFloors = newN;
    q.OldBasement = oldBasement;
    q.ColumnMap = columnMap;
    q.GirderMap = girderMap;
    MoveListFloors(work.path() + "/", q);
  }

  test::TempFolder work;
  std::vector<std::int32_t> counts;
  std::int32_t columnMap[101]{};
  std::int32_t girderMap[101]{};
};

TEST_F(FloorMoveTest, ABasementFloorAddedUnderTwoFloorsMovesEveryListAndItsCompanions) {
  // 基礎, 1F, 2F (old floors 1 ... 3) become 基礎, B1F, 1F, 2F (new 1 ... 4).
  Build({{2, 2}, {3, 1}}, {{1, 1}, {2, 2}, {3, 1}});
  columnMap[3] = 2;
  columnMap[4] = 3;
  girderMap[1] = 1;
  girderMap[3] = 2;
  girderMap[4] = 3;
  Move(3, 4);
  // New floor 2 is unmapped in 柱: it keeps the columns of old floor 2.
  const Tags columns = {{2, 0}, {2, 1}, {2, 0}, {2, 1}, {3, 0}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(TagsOf(kFiles[i]), columns) << kFiles[i].name;
  // New floor 2 is unmapped in 梁: it gets no girders.
  const Tags girders = {{1, 0}, {2, 0}, {2, 1}, {3, 0}};
  for (int i = 6; i < 8; ++i) EXPECT_EQ(TagsOf(kFiles[i]), girders) << kFiles[i].name;
  std::vector<std::int32_t> c = Counts();
  EXPECT_EQ((std::vector<std::int32_t>{c[2], c[3], c[4]}), (std::vector<std::int32_t>{2, 2, 1}));
  EXPECT_EQ((std::vector<std::int32_t>{c[101], c[102], c[103], c[104]}), (std::vector<std::int32_t>{1, 0, 2, 1}));
  EXPECT_EQ(c[0], 7);
  EXPECT_EQ(c[203], 4);
}

// The moved lists and the count table are one set: every file is flushed
// before it takes its name, and the folder after the renames.
TEST_F(FloorMoveTest, TheMovedListsReachTheDiskInTheOrderOfASet) {
  Build({{2, 2}, {3, 1}}, {{1, 1}, {2, 2}, {3, 1}});
  columnMap[3] = 2;
  columnMap[4] = 3;
  girderMap[3] = 2;
  girderMap[4] = 3;
  const auto ops = test::RecordedOpsOf([&] { Move(3, 4); });
  const std::string folder = platform::fs::OsPath(work.path());
  EXPECT_GE(test::RenamesInto(ops, folder), 10);  // the journal, 8 lists and the count table
  EXPECT_EQ(test::SaveOrderFaults(ops, folder), std::vector<std::string>{});
}

TEST_F(FloorMoveTest, TwoNewFloorsMappedToOneOldFloorBothGetFullCopies) {
  Build({{2, 1}, {3, 2}}, {{2, 3}});
  columnMap[2] = 3;
  columnMap[3] = 3;
  girderMap[2] = 2;
  girderMap[3] = 2;
  Move(3, 3);
  EXPECT_EQ(TagsOf(kFiles[0]), (Tags{{3, 0}, {3, 1}, {3, 0}, {3, 1}}));
  EXPECT_EQ(TagsOf(kFiles[6]), (Tags{{2, 0}, {2, 1}, {2, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(TagsOf(kFiles[7]).size(), 6u);
  std::vector<std::int32_t> c = Counts();
  EXPECT_EQ(c[2], 2);
  EXPECT_EQ(c[3], 2);
  EXPECT_EQ(c[101], 0);
  EXPECT_EQ(c[102], 3);
  EXPECT_EQ(c[103], 3);
}

TEST_F(FloorMoveTest, FewerFloorsDropUnnamedOldFloorsAndKeepTheUpperCounts) {
  Build({{2, 1}, {3, 1}, {4, 2}}, {{1, 1}, {4, 1}});
  girderMap[1] = 1;
  girderMap[3] = 4;
  columnMap[3] = 4;
  Move(4, 3);
  EXPECT_EQ(TagsOf(kFiles[0]), (Tags{{2, 0}, {4, 0}, {4, 1}}));
  EXPECT_EQ(TagsOf(kFiles[6]), (Tags{{1, 0}, {4, 0}}));
  std::vector<std::int32_t> c = Counts();
  EXPECT_EQ(c[3], 2);
  EXPECT_EQ(c[4], 2) << "the entry of a floor above the new total stays";
  EXPECT_EQ(c[104], 1);
}

TEST_F(FloorMoveTest, AMissingFileStaysMissingAndNoCountTableMeansNothing) {
  Build({{2, 1}}, {{1, 1}});
  platform::fs::DeleteFile(work / "HoopLstNew2.vrn");
  platform::fs::DeleteFile(work / "NunoLst.vrn");
  girderMap[1] = 1;
  girderMap[2] = 1;
  Move(2, 3);
  EXPECT_FALSE(platform::fs::FileExists(work / "HoopLstNew2.vrn"));
  EXPECT_FALSE(platform::fs::FileExists(work / "NunoLst.vrn"));
  EXPECT_EQ(TagsOf(kFiles[6]).size(), 2u);

  test::TempFolder bare;
  test::WriteBytes(bare / "ColumnLstNew2.vrn", Record(2224, 2, 0));
  TFloorMoveRequest q;
  q.OldFloors = 2;
  q.NewFloors = 3;
  MoveListFloors(bare.path() + "/", q);
  EXPECT_EQ(test::ReadBytes(bare / "ColumnLstNew2.vrn"), Record(2224, 2, 0));
  EXPECT_FALSE(platform::fs::FileExists(bare / "SecNumLstNew2.vrn"));
}

TEST_F(FloorMoveTest, ADamagedFileIsRefusedBeforeAnythingIsWritten) {
  Build({{2, 2}}, {{1, 1}});
  test::WriteBytes(work / "GirderLstNew2.vrn", "short");
  const std::string columnsBefore = test::ReadBytes(work / "ColumnLstNew2.vrn");
  columnMap[3] = 2;
  girderMap[1] = 1;
  EXPECT_THROW(Move(2, 3), platform::fs::RecordFileError);
  EXPECT_EQ(test::ReadBytes(work / "ColumnLstNew2.vrn"), columnsBefore);
  EXPECT_EQ(Counts()[3], 0);
}

TEST_F(FloorMoveTest, PedestalFilesShortAboveTheBasementAreFilledWithEmptyRecords) {
  Build({{2, 1}, {3, 1}}, {});
  // Earlier editions left the pedestal files without the floors above the
  // basement's next floor (old basement 0: strict up to floor 2).
  test::WriteBytes(work / "BColumnLstNew2.vrn", Record(2232, 2, 0));
  Move(3, 3);
  const std::string b = test::ReadBytes(work / "BColumnLstNew2.vrn");
  ASSERT_EQ(b.size(), 2u * 2232);
  EXPECT_EQ(b.substr(2232), std::string(2232, '\0'));
}

}  // namespace
}  // namespace vorn
