// Loading the project-wide tables of a new and of an opened project.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "shell/project_data.h"
#include "shell_fixture.h"

namespace vorn {
namespace {

// Checks where the project-wide tables get their values when a project is new (Data_Init) and when
// it is opened (Data_Read). Both take the project folder first and the shared program folder
// second, and fill globals such as RangeMax, RangeBelow and Bukken. Each test therefore writes raw
// record images into one or both folders, makes the load call and then reads the globals. Because
// those globals outlive a test, anything preset must be in place before the call.
class ProjectDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears three of the globals only. FloorCount, for one, keeps its value from test to test, so
    // a test that relies on it has to set it first.
    std::memset(&RangeMax, 0, sizeof RangeMax);
    std::memset(&RangeBelow, 0, sizeof RangeBelow);
    std::memset(&Bukken, 0, sizeof Bukken);
    platform::fs::ForceDirectories(work.path());
  }
  // The slash matters because file names are appended directly, as in Work() + "Bukken.vrn".
  std::string Work() const { return work.path() + "/"; }
  std::string Prog() const { return prog.path() + "/"; }

  // Builds the file as the memory image of three ShortString<10>. Zeroing first gives the bytes
  // behind a short text a fixed value.
  static std::string Zatsu(const char* a, const char* b, const char* c) {
    ShortString<10> n[3];
    std::memset(n, 0, sizeof n);
    n[0] = a;
    n[1] = b;
    n[2] = c;
    return std::string(reinterpret_cast<const char*>(n), sizeof n);
  }

  test::TempFolder work, prog;
};

TEST_F(ProjectDataTest, NewProjectTakesTheBuiltInDefaults) {
  // A value other than the default: Data_Init must put it back to 3, whereas Data_Read in the
  // opened-project test leaves the same 2 alone.
  RangeBelow.Units[0] = 2;
  Data_Init(Work(), Prog());
  EXPECT_EQ(RangeMax.BarNames[0], "   ");
  EXPECT_EQ(RangeMax.BarNames[2], "D13");
  EXPECT_EQ(RangeMax.BarNames[9], "D35");
  EXPECT_FLOAT_EQ(RangeMax.BarWeights[2], 0.995f);
  EXPECT_EQ(RangeMax.KataNames[0], "普通型枠");
  EXPECT_EQ(RangeMax.KataNames[4], "型枠Ｂ＊");
  EXPECT_FLOAT_EQ(RangeMax.ListExtra[4], 0.05f);
  EXPECT_EQ(RangeBelow.Names[2], "ﾗｯﾌﾟﾙ");
  EXPECT_EQ(RangeBelow.Units[0], 3);
  EXPECT_EQ(ZatsuNames[0], "雑１");
  EXPECT_EQ(InpCond.CHeightToG, 1);
}

TEST_F(ProjectDataTest, ProjectFilesWinOverTheSharedCopies) {
  test::WriteBytes(Prog() + "ZatsuName.vrn", Zatsu("共有1", "共有2", "共有3"));
  test::WriteBytes(Work() + "ZatsuName.vrn", Zatsu("物件1", "物件2", "物件3"));
  TRangeMaxRec shared{};
  shared.BarNames[1] = "S10";
  test::WriteBytes(Prog() + "RangeMaxNew2.vrn", std::string(reinterpret_cast<const char*>(&shared), sizeof shared));
  Data_Init(Work(), Prog());
  EXPECT_EQ(ZatsuNames[1], "物件2");
  // Without a project copy the shared initial values are read.
  EXPECT_EQ(RangeMax.BarNames[1], "S10");

  TRangeMaxRec own{};
  own.BarNames[1] = "W10";
  test::WriteBytes(Work() + "RangeMaxNew2.vrn", std::string(reinterpret_cast<const char*>(&own), sizeof own));
  // RangeMax still holds "S10" from the load above, so "W10" can only come from the project's new
  // file.
  Data_Read(Work(), Prog());
  EXPECT_EQ(RangeMax.BarNames[1], "W10");
}

TEST_F(ProjectDataTest, OpenedProjectKeepsTheUnitsAndReadsItsWallMode) {
  RangeBelow.Units[0] = 2;
  std::int32_t mode = 1;
  test::WriteBytes(Work() + "Kabe5555.vrn", std::string(reinterpret_cast<const char*>(&mode), 4));
  // The numbers 1, 3 and 1 add up to 5; the FloorCount expected below is one more, 6.
  test::WriteBytes(Work() + "Bukken.vrn", test::HeaderBytes("ビル", 1, 3, 1));
  EXPECT_EQ(Data_Read(Work(), Prog()), HeaderState::Valid);
  EXPECT_EQ(RangeBelow.Units[0], 2);
  EXPECT_EQ(WallTypeMode, 1);
  EXPECT_EQ(FloorCount, 6);
  EXPECT_EQ(Bukken.Build, "ビル");
}

TEST_F(ProjectDataTest, DamagedFloorCountIsReportedAndNoFileIsDeleted) {
  // Preset to a recognisable value, so that the last check can tell an untouched count from one
  // taken out of the damaged header.
  FloorCount = 4;
  test::WriteBytes(Work() + "Bukken.vrn", test::HeaderBytes("壊れ", 0, 2, 10000));
  EXPECT_EQ(Data_Read(Work(), Prog()), HeaderState::Damaged);
  EXPECT_TRUE(test::Exists(Work() + "Bukken.vrn"));
  EXPECT_EQ(Bukken.Build, "");
  EXPECT_EQ(FloorCount, 4);  // the floor tables are left alone
}

// Sub-base rows: the project's own, else the shared copy, else the default
// rows, for a new and an opened project alike; rows that an earlier project
// left in memory are never taken over.
TEST_F(ProjectDataTest, SubBaseRowsComeFromTheProjectTheSharedCopyOrTheDefaults) {
  struct Case {
    const char* what;
    bool own, shared;
    float footingBlinding;  // entry 1 of 基礎下
    // Zero in the rows with a file: withFooting fills just the first entry of Parts[0], and a file
    // replaces the whole table instead of being merged with the default 0.06.
    float other1Gravel;     // entry 2 of 他１
  };
  const Case cases[] = {
      {"no file", false, false, 0.05f, 0.06f},
      {"shared copy", false, true, 0.07f, 0.0f},
      {"own and shared", true, true, 0.09f, 0.0f},
  };
  auto withFooting = [](float blinding) {
    TRangeBelowRec t{};
    t.Parts[0].Items[0] = 1;
    t.Parts[0].Thickness[0] = blinding;
    return std::string(reinterpret_cast<const char*>(&t), sizeof t);
  };
  for (const Case& c : cases) {
    for (bool opened : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (opened ? ", opened" : ", new"));
      // New folders for each pass, so no file from an earlier case can be found.
      test::TempFolder w, p;
      platform::fs::ForceDirectories(w.path());
      platform::fs::ForceDirectories(p.path());
      if (c.own) test::WriteBytes(w.path() + "/RangeBelowItem.vrn", withFooting(0.09f));
      if (c.shared) test::WriteBytes(p.path() + "/RangeBelowItem.vrn", withFooting(0.07f));
      // Neither 4 nor 0.5 is expected in any case, so a leftover row would fail the checks.
      RangeBelow.Parts[0].Items[0] = 4;  // what the project before left
      RangeBelow.Parts[0].Thickness[0] = 0.5f;
      if (opened) Data_Read(w.path() + "/", p.path() + "/");
      else Data_Init(w.path() + "/", p.path() + "/");
      EXPECT_EQ(RangeBelow.Parts[0].Items[0], 1);
      EXPECT_FLOAT_EQ(RangeBelow.Parts[0].Thickness[0], c.footingBlinding);
      EXPECT_FLOAT_EQ(RangeBelow.Parts[5].Thickness[1], c.other1Gravel);
      // Loading writes nothing.
      EXPECT_EQ(test::Exists(w.path() + "/RangeBelowItem.vrn"), c.own);
    }
  }
}

}  // namespace
}  // namespace vorn
