// The converters of older initial-value and specification files, on folders
// built byte by byte from the older layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "project/initial_value_converters.h"
#include "project/old_files.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::Put;
using test::PutValue;
using test::Short;
using test::ValueAt;

// Runs the two conversion entry points on temporary folders of hand-built older files and compares
// what they write at fixed byte offsets. A range file passes from RangeMax.vrn through
// RangeMaxNew.vrn to RangeMaxNew2.vrn, and the grade, sub-base and specification files are
// produced by the same call. The files present decide which steps run, so a test places them
// before calling. The converters also work on program-wide records, which SetUp clears and some
// tests dirty on purpose.
class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These records outlive a test, so values left by one would otherwise show up in the files of
    // the next.
    std::memset(&RangeMax, 0, sizeof RangeMax);
    std::memset(&BarKikaku, 0, sizeof BarKikaku);
    std::memset(&RangeBelow, 0, sizeof RangeBelow);
  }
  bool Has(const std::string& name) { return platform::fs::FileExists(dir / name); }
  std::string Dir() { return dir.path() + "/"; }
  test::TempFolder dir;
};

TEST_F(ConverterTest, AWorkFolderWithTheOldestRangeFileOnlyEndsWithEveryCurrentFile) {
  const std::string old = test::OldRangeMax();
  test::WriteBytes(dir / "RangeMax.vrn", old);
  BarKikaku[3] = "SD345";  // memory left from before: every grade is emptied
  // A stale flag like this must not reach the new record; the 14 bytes at 1928 are expected to be
  // zero below.
  RangeMax.Jot[2] = 1;
  MxRangeDataConvertForData(Dir());

  const std::string mid = test::ReadBytes(dir / "RangeMaxNew.vrn");
  // The middle layout is the 344 old bytes with 16 zero bytes appended, 360 in all.
  EXPECT_EQ(mid, old + std::string(16, '\0'));

  const std::string rec = test::ReadBytes(dir / "RangeMaxNew2.vrn");
  ASSERT_EQ(rec.size(), 1944u);
  // Names are a length byte plus text in 5-byte slots, and slot 0 belongs to no bar row, so row 20
  // starts at 100. Its weight is at 508 + 80 = 588.
  EXPECT_EQ(rec.substr(5 * 20, 4), Short("B20"));
  EXPECT_EQ(rec[5 * 21], '\0') << "bar row 21 is empty";
  EXPECT_EQ(ValueAt<float>(rec, 508 + 4 * 20), 2.0f);
  EXPECT_EQ(ValueAt<float>(rec, 508 + 4 * 21), 0.0f);
  // Formwork kinds count from slot 0 in 9-byte steps, so kind 5 is at 912 + 36 = 948. A full-width
  // character takes two bytes: length, 型 and 5 make four.
  EXPECT_EQ(rec.substr(912 + 9 * 4, 4), Short("型5"));
  EXPECT_EQ(rec[912 + 9 * 5], '\0') << "kind 6 is empty";
  EXPECT_EQ(ValueAt<float>(rec, 1824 + 4 * 4), 0.14f);
  EXPECT_EQ(ValueAt<float>(rec, 1844), 0.2f);
  // The last 64 bytes of the old file, 280 to 343, move to 1864 unchanged.
  EXPECT_EQ(rec.substr(1864, 64), old.substr(280, 64));
  EXPECT_EQ(rec.substr(1928, 14), std::string(14, '\0'));
  for (int row = 1; row <= 100; ++row) EXPECT_TRUE(BarKikaku[row].empty());
  EXPECT_FALSE(Has("ReinBarTypeNew2.vrn")) << "no older grades to convert";
  EXPECT_FALSE(Has("ShiyoTypeNew.vrn"));

  const std::string below = test::ReadBytes(dir / "RangeBelowItem.vrn");
  ASSERT_EQ(below.size(), 1350u);
  EXPECT_EQ(below.substr(0, 7), Short("捨コン"));
  EXPECT_EQ(below.substr(11, 5), Short("地業"));
  EXPECT_EQ(below.substr(22, 6), Short("ﾗｯﾌﾟﾙ"));
  EXPECT_EQ(below[33], '\0');
  for (int p = 1; p <= 8; ++p) {
    // Ten 11-byte names and ten 4-byte units fill the first 150 bytes. Each part then takes 80:
    // ten item numbers, then ten thicknesses from byte 40. Part 3 starts at 310, with 0.12 at 350
    // and 0.22 at 354.
    const std::size_t row = 150 + 80 * (p - 1);
    EXPECT_EQ(ValueAt<std::int32_t>(below, row), 1) << p;
    EXPECT_EQ(ValueAt<std::int32_t>(below, row + 4), 2) << p;
    EXPECT_EQ(ValueAt<std::int32_t>(below, row + 8), 0) << p;
    const float blinding = p <= 5 ? 0.1f + (p - 1) / 100.0f : 0.05f;
    const float gravel = p <= 5 ? 0.2f + (p - 1) / 100.0f : 0.06f;
    EXPECT_EQ(ValueAt<float>(below, row + 40), blinding) << p;
    EXPECT_EQ(ValueAt<float>(below, row + 44), gravel) << p;
  }
  EXPECT_EQ(ValueAt<std::int32_t>(below, 150 + 80 * 8), 0) << "他４ stays empty";
}

TEST_F(ConverterTest, TheJointFlagsAndOlderGradesComeAlong) {
  std::string mid = test::OldRangeMax() + std::string(16, '\0');
  // The joint flags start at 344, right after the oldest layout. Flags 3 and 13 are set because 13
  // is the last of the 14, which shows that the whole run is carried to 1928.
  mid[344 + 3] = 1;
  mid[344 + 13] = 1;
  test::WriteBytes(dir / "RangeMaxNew.vrn", mid);
  std::string grades(220, '\0');
  Put(grades, 0, Short("SD295A"));
  Put(grades, 11 * 19, Short("SD390"));
  test::WriteBytes(dir / "ReinBarType.vrn", grades);
  // Row 50 lies beyond the 20 grades of the older file, so reading that file cannot overwrite it.
  // It ends up empty only if the range conversion clears the grades first.
  BarKikaku[50] = "left";
  MxRangeDataConvertForData(Dir());

  EXPECT_EQ(test::ReadBytes(dir / "RangeMaxNew.vrn"), mid);
  const std::string rec = test::ReadBytes(dir / "RangeMaxNew2.vrn");
  EXPECT_EQ(rec[1928 + 3], 1);
  EXPECT_EQ(rec[1928 + 13], 1);
  const std::string kikaku = test::ReadBytes(dir / "ReinBarTypeNew2.vrn");
  ASSERT_EQ(kikaku.size(), 1100u);
  EXPECT_EQ(kikaku.substr(0, 7), Short("SD295A"));
  EXPECT_EQ(kikaku.substr(11 * 19, 6), Short("SD390"));
  EXPECT_EQ(kikaku[11 * 49], '\0') << "grades beyond 20 were emptied by the range conversion";
}

TEST_F(ConverterTest, ACurrentFolderWithAnOlderSpecificationConvertsOnlyTheSpecification) {
  // The filler bytes are no real record; they make a rewrite of either current file visible.
  test::WriteBytes(dir / "RangeMaxNew2.vrn", std::string(1944, '\x07'));
  test::WriteBytes(dir / "RangeBelowItem.vrn", std::string(1350, '\x08'));
  std::string old(7236, '\0');
  for (int n = 0; n < 5; ++n) Put(old, 7 * n, Short("Fc" + std::to_string(21 + n)));
  // The 18 tables of 100 numbers start at 36, after five 7-byte names and a padding byte. The
  // longer name area of the new layout moves them to 708: table 9, row 99 goes from 4032 to 4704
  // and still holds 9099.
  for (int k = 0; k < 18; ++k)
    for (int row = 0; row < 100; ++row) PutValue<std::int32_t>(old, 36 + 400 * k + 4 * row, k * 1000 + row);
  test::WriteBytes(dir / "ShiyoType.vrn", old);
  MxRangeDataConvertForData(Dir());

  EXPECT_EQ(test::ReadBytes(dir / "RangeMaxNew2.vrn"), std::string(1944, '\x07'));
  EXPECT_EQ(test::ReadBytes(dir / "RangeBelowItem.vrn"), std::string(1350, '\x08'));
  EXPECT_FALSE(Has("RangeMaxNew.vrn"));
  const std::string rec = test::ReadBytes(dir / "ShiyoTypeNew.vrn");
  ASSERT_EQ(rec.size(), 7908u);
  EXPECT_EQ(rec.substr(0, 5), Short("Fc21"));
  EXPECT_EQ(rec.substr(28, 5), Short("Fc25"));
  EXPECT_EQ(rec.substr(35, 708 - 35), std::string(708 - 35, '\0'));
  for (int k : {0, 9, 17})
    for (int row : {0, 99}) EXPECT_EQ(ValueAt<std::int32_t>(rec, 708 + 400 * k + 4 * row), k * 1000 + row);
  // The fixed sub-base names are set in memory all the same.
  EXPECT_EQ(RangeBelow.Names[2].str(), "ﾗｯﾌﾟﾙ");
}

// An older specification alone is not enough: without a range file beside it, neither entry point
// writes one of these files.
TEST_F(ConverterTest, AFolderWithoutAnyRangeFileGetsNothing) {
  test::WriteBytes(dir / "ShiyoType.vrn", std::string(7236, '\0'));
  MxRangeDataConvertForData(Dir());
  MxRangeDataConvertForProg(Dir());
  for (const char* name : {"ShiyoTypeNew.vrn", "RangeBelowItem.vrn", "RangeMaxNew2.vrn", "RangeMaxNew.vrn"})
    EXPECT_FALSE(Has(name)) << name;
}

TEST_F(ConverterTest, ASecondCallChangesNothingOnDisk) {
  test::WriteBytes(dir / "RangeMax.vrn", test::OldRangeMax());
  test::WriteBytes(dir / "ShiyoType.vrn", std::string(7236, '\x01'));
  MxRangeDataConvertForData(Dir());
  const char* names[] = {"RangeMaxNew.vrn", "RangeMaxNew2.vrn", "RangeBelowItem.vrn", "ShiyoTypeNew.vrn"};
  std::string before[4];
  for (int i = 0; i < 4; ++i) before[i] = test::ReadBytes(dir / names[i]);
  // Memory now differs from the files, so a second call that saved the range record again would
  // change the bytes compared below.
  std::memset(&RangeMax, 0x33, sizeof RangeMax);
  MxRangeDataConvertForData(Dir());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(test::ReadBytes(dir / names[i]), before[i]) << names[i];
}

TEST_F(ConverterTest, TheSharedCopyTakesTheThicknessFromMemoryAndSetsTheUnits) {
  test::WriteBytes(dir / "RangeMaxNew.vrn", test::OldRangeMax() + std::string(16, '\0'));
  MxRangeDataConvertForProg(Dir());
  const std::string below = test::ReadBytes(dir / "RangeBelowItem.vrn");
  // The units follow the names at 110; 3 is the number the window shows as m3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ValueAt<std::int32_t>(below, 110 + 4 * i), 3);
  EXPECT_EQ(ValueAt<float>(below, 150 + 40), 0.1f);

  // Only current files: left alone.
  test::TempFolder current;
  // This needs a folder of its own, as the first one already holds a RangeBelowItem.vrn from the
  // call above.
  test::WriteBytes(current / "RangeMaxNew2.vrn", std::string(1944, '\0'));
  MxRangeDataConvertForProg(current.path() + "/");
  EXPECT_FALSE(platform::fs::FileExists(current / "RangeBelowItem.vrn"));
}

TEST_F(ConverterTest, AShorterOlderFileFillsOnlyTheBytesItHas) {
  // The cut at 120 bytes falls between the weights of bar rows 2 and 3, so row 2 keeps 0.2 and row
  // 3 stays zero.
  test::WriteBytes(dir / "RangeMax.vrn", test::OldRangeMax().substr(0, 120));
  MxRangeDataConvertForData(Dir());
  const std::string rec = test::ReadBytes(dir / "RangeMaxNew2.vrn");
  EXPECT_EQ(rec.substr(5, 3), Short("B1"));
  EXPECT_EQ(ValueAt<float>(rec, 508 + 4 * 2), 0.2f);
  EXPECT_EQ(ValueAt<float>(rec, 508 + 4 * 3), 0.0f) << "beyond the file's bytes";
  // The middle file is written at its full length even when its source was short.
  EXPECT_EQ(test::ReadBytes(dir / "RangeMaxNew.vrn").size(), 360u);
}

}  // namespace
}  // namespace vorn
