// The converters of the option files of the formula-defined quantities.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/option_converters.h"
#include "record_files.h"

namespace vorn {
namespace {

using test::Int32s;

// Builds an old record in which nearly every row carries its own number, so a row copied to the
// wrong place is noticed. Fields not set here keep the byte pattern.
TOptRecOld OldEntry() {
  TOptRecOld e = test::Patterned<TOptRecOld>(5);
  e.Name = "ST1";
  // Ten int32 values, 100 to 109, written as bytes. The first is later expected in Multiplier and
  // the last in WeldThreshold.
  for (int i = 0; i < 10; ++i) {
    const std::int32_t v = 100 + i;
    std::memcpy(e.Values + 4 * i, &v, 4);
  }
  e.Memo = "階段メモ";
  // The twenty rows are one list here but two in the current layout: rows 0 to 9 become concrete
  // rows and 10 to 19 formwork rows, so formwork row 0 has Kind 11 and formula A*B+10.
  for (int i = 0; i < 20; ++i) {
    e.FormulaRows[i].Kind = i + 1;
    e.FormulaRows[i].Formula = "A*B+" + std::to_string(i);
    e.FormulaRows[i].Multiplier = std::to_string(i + 2);
  }
  for (int i = 0; i < 10; ++i) {
    e.RebarRows[i].Bar = 30 + i;
    e.RebarRows[i].Formula = "L+" + std::to_string(i);
    e.RebarRows[i].AnchorCount = 1;
    e.RebarRows[i].LapCount = 2;
    e.RebarRows[i].ExtraCount = 3;
    e.RebarRows[i].BarCount = "n" + std::to_string(i);
  }
  for (int b = 0; b < 8; ++b) {
    for (int r = 0; r < 10; ++r) {
      // The number b * 10 + r differs for all 80 rows, so swapped blocks show in the formula even
      // though the multipliers repeat in each block.
      e.EarthBlocks[b][r].Formula = "E" + std::to_string(b * 10 + r);
      e.EarthBlocks[b][r].Multiplier = "M" + std::to_string(r);
    }
  }
  return e;
}

// Looks at raw bytes, so padding inside a record must be zero as well. A length of zero counts as
// all zero.
bool AllZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  for (std::size_t i = 0; i < n; ++i)
    if (b[i] != 0) return false;
  return true;
}

TEST(OptionConversion, OldestFilesReachTheCurrentLayoutAndStay) {
  test::TempFolder work;
  const TOptRecOld old = OldEntry();
  // Eleven counts, one for each part. The eighth is 2, matching the two stair records written
  // next.
  test::WriteBytes(work / "OptSecNum.vrn", Int32s({0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
  test::WriteBytes(work / "StairOpt.vrn", test::Bytes(std::vector<TOptRecOld>{old, old}));
  // The order matters: the first call writes the New files, and the second reads those to write
  // the New2 files.
  ConvertOptFiles(work.path());
  ConvertOptNew2Files(work.path());

  EXPECT_EQ(test::ReadInt32s(work / "OptSecNumNew2.vrn"), std::vector<std::int32_t>({0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(test::ReadBytes(work / "OptSecNumNew.vrn"), test::ReadBytes(work / "OptSecNumNew2.vrn"));
  EXPECT_TRUE(test::Exists(work / "OptSecNum.vrn"));
  EXPECT_TRUE(test::Exists(work / "StairOpt.vrn"));
  EXPECT_EQ(test::ReadRecordsOf<TOptRecMid>(work / "StairOptNew.vrn").size(), 2u);
  // Parts with a count of zero still get a file, of length zero.
  for (int part = 1; part <= 11; ++part) {
    if (part != 8) {
      EXPECT_EQ(test::ReadBytes(work / (std::string(OptPartStem(part)) + "OptNew2.vrn")), "") << part;
    }
  }

  std::vector<TOptRec> recs = test::ReadRecordsOf<TOptRec>(work / "StairOptNew2.vrn");
  ASSERT_EQ(recs.size(), 2u);
  const TOptRec& r = recs[0];
  EXPECT_EQ(r.LinkKind, 0);
  EXPECT_EQ(r.LinkIndex, 0);
  EXPECT_EQ(r.Name.str(), "ST1");
  EXPECT_EQ(r.Multiplier, 100);
  EXPECT_EQ(r.WeldThreshold, 109);
  EXPECT_EQ(r.Memo.str(), "階段メモ");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(r.ConcreteRows[i].Kind, i + 1);
    EXPECT_EQ(r.ConcreteRows[i].Formula.str(), "A*B+" + std::to_string(i));
    EXPECT_EQ(r.ConcreteRows[i].Multiplier.str(), std::to_string(i + 2));
    EXPECT_EQ(r.FormworkRows[i].Kind, i + 11);
    EXPECT_EQ(r.FormworkRows[i].Formula.str(), "A*B+" + std::to_string(i + 10));
    EXPECT_TRUE(r.ConcreteRows[i].Memo.empty());
    EXPECT_TRUE(r.FormworkRows[i].Memo.empty());
    // The current layout has more rows than the old one filled. Rows from index 10 on must be
    // zero, not pattern bytes or repeated rows.
    EXPECT_TRUE(AllZero(&r.ConcreteRows[i + 10], sizeof(TOptConcreteRow)));
    EXPECT_TRUE(AllZero(&r.FormworkRows[i + 10], sizeof(TOptConcreteRow)));
    EXPECT_EQ(r.RebarRows[i].Bar, 30 + i);
    EXPECT_EQ(r.RebarRows[i].Formula.str(), "L+" + std::to_string(i));
    EXPECT_EQ(r.RebarRows[i].AnchorCount, 1);
    EXPECT_EQ(r.RebarRows[i].LapCount, 2);
    EXPECT_EQ(r.RebarRows[i].ExtraCount, 3);
    EXPECT_EQ(r.RebarRows[i].BarCount.str(), "n" + std::to_string(i));
    EXPECT_TRUE(r.RebarRows[i].Memo.empty());
  }
  for (int i = 10; i < 30; ++i) EXPECT_TRUE(AllZero(&r.RebarRows[i], sizeof(TOptRebarRow))) << i;
  for (int b = 0; b < 8; ++b) {
    for (int row = 0; row < 10; ++row) {
      EXPECT_EQ(r.EarthBlocks[b][row].Formula.str(), "E" + std::to_string(b * 10 + row));
      EXPECT_EQ(r.EarthBlocks[b][row].Multiplier.str(), "M" + std::to_string(row));
    }
  }
  // Eight old earth blocks fill the first eight; the two after them have no source and stay zero.
  EXPECT_TRUE(AllZero(&r.EarthBlocks[8], 2 * sizeof(r.EarthBlocks[8])));
  EXPECT_TRUE(AllZero(r.WeldRows, sizeof(r.WeldRows)));
  // Not taken from a value set in the old entry: the slots are expected to be numbered 1 to 10 in
  // order.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(r.SlotItems[k], k + 1);
  EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(&r) + 9280, sizeof(TOptRec) - 9280));
}

TEST(OptionConversion, NothingHappensWithoutASourceOrWithTheTargetCountsFile) {
  test::TempFolder none;
  ConvertOptFiles(none.path());
  ConvertOptNew2Files(none.path());
  EXPECT_TRUE(platform::fs::ListFiles(none.path()).empty());

  // Both target counts files exist already, so neither step may run although the source has a
  // footing record. A conversion would add part files and raise the number of files above four.
  test::TempFolder current;
  test::WriteBytes(current / "OptSecNum.vrn", Int32s({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::WriteBytes(current / "FootingOpt.vrn", test::Bytes(OldEntry()));
  test::WriteBytes(current / "OptSecNumNew.vrn", Int32s({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::WriteBytes(current / "OptSecNumNew2.vrn", Int32s({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ConvertOptFiles(current.path());
  ConvertOptNew2Files(current.path());
  EXPECT_EQ(platform::fs::ListFiles(current.path()).size(), 4u);
}

TEST(OptionConversion, AMissingPartFileGivesAnEmptyFileAndCountZeroNotTheOldCount) {
  test::TempFolder work;
  test::WriteBytes(work / "OptSecNumNew.vrn", Int32s({3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Converts the old entry in memory to get a record of the middle layout, so the second step is
  // tested without running the first on files.
  test::WriteBytes(work / "BaseColumnOptNew.vrn", test::Bytes(ConvertOptRecord(OldEntry())));
  ConvertOptNew2Files(work.path());
  EXPECT_EQ(test::ReadBytes(work / "FootingOptNew2.vrn"), "");
  EXPECT_EQ(test::ReadRecordsOf<TOptRec>(work / "BaseColumnOptNew2.vrn").size(), 1u);
  // The first count drops from 3 to 0 because the footing file is missing; the second stays 1
  // because its file holds one record. Keeping the 3 would promise records that the empty file
  // lacks.
  EXPECT_EQ(test::ReadInt32s(work / "OptSecNumNew2.vrn"), std::vector<std::int32_t>({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(OptionConversion, APartFileShorterThanItsCountIsRefused) {
  test::TempFolder work;
  test::WriteBytes(work / "OptSecNum.vrn", Int32s({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // One record for a count of 2, so reading the second runs past the end of the file.
  test::WriteBytes(work / "FootingOpt.vrn", test::Bytes(OldEntry()));
  EXPECT_THROW(ConvertOptFiles(work.path()), platform::fs::RecordFileError);
  // The counts file must not appear after a failure, since its presence would make the next run
  // skip the conversion.
  EXPECT_FALSE(test::Exists(work / "OptSecNumNew.vrn"));
}

}  // namespace
}  // namespace vorn
