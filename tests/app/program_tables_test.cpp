/*
 * Checks the global floor tables, first how names are built from the counts of B, plain and PH
 * floors, then how saved names and areas replace them. Building and loading both write FloorNames,
 * so the load tests start by building a known set. They then put files in a temporary folder and
 * compare the tables after the load.
 */
#include "app/program_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

std::vector<std::string> Names() {
  std::vector<std::string> out;
  // Names start at index 1. FloorCount can exceed the table, so kMaxFloors bounds the loop as
  // well.
  for (int k = 1; k <= FloorCount && k <= kMaxFloors; ++k) out.push_back(FloorNames[k].str());
  return out;
}

TEST(BuildFloorNames, GivesTheStandardNamesWithGirderLevels) {
  using V = std::vector<std::string>;
  struct Case {
    int b, a, p;
    V names;
  } cases[] = {
      {0, 0, 0, V{"基礎"}},
      {0, 1, 0, V{"基礎", "1F/RG"}},
      {0, 2, 0, V{"基礎", "1F/2G", "2F/RG"}},
      {2, 1, 0, V{"基礎", "B2F/B1G", "B1F/1G", "1F/RG"}},
      {0, 1, 1, V{"基礎", "1F/PH1G", "PH1F/PRG"}},
      {1, 3, 1, V{"基礎", "B1F/1G", "1F/2G", "2F/3G", "3F/PH1G", "PH1F/PRG"}},
  };
  for (const Case& c : cases) {
    BuildFloorNames(c.b, c.a, c.p);
    EXPECT_EQ(FloorCount, c.b + c.a + c.p + 1);
    EXPECT_EQ(Names(), c.names) << c.b << "," << c.a << "," << c.p;
  }
}

// With 11 PH floors, entry 12 would be "PH10F/PH11G", 11 bytes, so its last letter goes.
TEST(BuildFloorNames, CutsNamesAtTenBytes) {
  BuildFloorNames(0, 1, 10);
  EXPECT_EQ(FloorNames[11].str(), "PH9F/PH10G");
  EXPECT_EQ(FloorNames[12].str(), "PH10F/PRG");
  BuildFloorNames(0, 1, 11);
  EXPECT_EQ(FloorNames[12].str(), "PH10F/PH11");
  EXPECT_EQ(FloorNames[13].str(), "PH11F/PRG");
}

// The count stays whole, 10 + 100 + 50 + 1 = 161. Entry 1 is the base and 2 to 11 the B floors, so
// entry 100 is 89F.
TEST(BuildFloorNames, NamesOnlyTheFloorsTheTableHolds) {
  BuildFloorNames(10, 100, 50);
  EXPECT_EQ(FloorCount, 161);
  EXPECT_EQ(FloorNames[100].str(), "89F/90G");
}

class LoadFloorTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFloorNames(0, 2, 0);
    for (float& a : FloorAreas) a = 0.0f;
  }
  test::TempFolder work;
};

TEST_F(LoadFloorTablesTest, ReadsNamesAndAreasOfTheWorkFolder) {
  std::vector<ShortString<10>> names(3);
  for (auto& n : names) n.clear();
  names[0] = "基礎";
  names[1] = "一階";
  names[2] = "屋上";
  platform::fs::WriteCountedFile(work / "FloorName.vrn", names);
  platform::fs::WriteCountedFile(work / "KaiArea.vrn", std::vector<float>{0.0f, 120.5f, 98.25f});

  // The first name in the file lands in FloorNames[1], but the first area in FloorAreas[0].
  LoadFloorTables(work.path());
  EXPECT_EQ(FloorNames[2].str(), "一階");
  EXPECT_EQ(FloorNames[3].str(), "屋上");
  EXPECT_EQ(FloorAreas[1], 120.5f);
  EXPECT_EQ(FloorAreas[2], 98.25f);
  EXPECT_EQ(FloorCount, 3);
}

TEST_F(LoadFloorTablesTest, MissingFilesLeaveTheTables) {
  FloorAreas[1] = 7.0f;
  LoadFloorTables(work.path());
  EXPECT_EQ(FloorNames[2].str(), "1F/2G");
  EXPECT_EQ(FloorAreas[1], 7.0f);
}

TEST_F(LoadFloorTablesTest, ADamagedFileIsRefusedWithoutTouchingTheTable) {
  // A count of 2 but the bytes of one name only.
  std::string bytes(4 + 11, '\0');
  bytes[0] = 2;
  test::WriteBytes(work / "FloorName.vrn", bytes);
  EXPECT_THROW(LoadFloorTables(work.path()), platform::fs::RecordFileError);
  // The one name in the file is empty, so copying while reading would have blanked this entry.
  EXPECT_EQ(FloorNames[1].str(), "基礎");
  EXPECT_EQ(FloorNames[2].str(), "1F/2G");
}

}  // namespace
}  // namespace vorn
