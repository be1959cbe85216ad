/*
 * Checks how the composite data is put together from its files and written back: the opening size
 * list, the girder thickenings of one floor, and the slits and placed openings of all floors. Each
 * file test works in its own temporary folder, writes input there, loads or saves through
 * CompositeData and compares records or raw bytes. Records filled with a byte pattern show up any
 * field that is lost on the way. The last test needs no files and checks how thickened faces are
 * turned into a pattern and a side.
 */
#include "composite/composite_data.h"

#include <gtest/gtest.h>

#include <cstring>

#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace fs = platform::fs;
using test::ReadBytes;
using test::TempFolder;

TTategRec Type(const char* name, const char* a, const char* b) {
  TTategRec t{};
  t.Name = name;
  t.Shape = "01";
  t.Sizes[0] = a;
  t.Sizes[1] = b;
  return t;
}

// Every byte gets the fill value before the index is set, padding included, so two saves can be
// compared byte for byte and records told apart.
TMashiconRec Mashi(std::int32_t memberIndex, unsigned char fill) {
  TMashiconRec m;
  std::memset(&m, fill, sizeof(m));
  m.MemberIndex = memberIndex;
  return m;
}

TEST(CompositeData, FixSizeListTakesOpeningTypesThenTheExtraRecords) {
  TempFolder dir;
  std::vector<TTategRec> five;
  for (const char* n : {"A1", "A2", "A3", "A4", "A5"}) five.push_back(Type(n, "1.000", "2.000"));
  WriteTategFile(dir.path(), five);
  CompositeData saved;
  saved.BuildFixSizeList(dir.path());
  TFixSizeRec extra{};
  extra.SizeName = "Fx5";
  saved.FixSizeList.push_back(extra);
  extra.SizeName = "Fx6";
  saved.FixSizeList.push_back(extra);
  saved.SaveFixSizeList(dir.path());
  // An 8-byte head and seven records of 164 bytes, five opening types and two extras, make 1156
  // bytes.
  EXPECT_EQ(fs::FileSize(dir / kFixSizeFile), 8 + 7 * 164);

  std::vector<TTategRec> six = five;
  // The sixth type is added after the size file was saved with five. Loading must take the types
  // afresh from the opening list and append only the saved extras, so A6 lands at index 5 and Fx5
  // moves from 5 to 6.
  six.push_back(Type("A6", "0.800", ""));
  WriteTategFile(dir.path(), six);
  CompositeData loaded;
  loaded.BuildFixSizeList(dir.path());
  ASSERT_EQ(loaded.FixSizeList.size(), 8u);
  EXPECT_EQ(loaded.OpeningTypeCount, 6);
  EXPECT_EQ(loaded.FixSizeList[5].SizeName.str(), "A6");
  EXPECT_EQ(loaded.FixSizeList[6].SizeName.str(), "Fx5");
  EXPECT_EQ(loaded.FixSizeList[7].SizeName.str(), "Fx6");
}

TEST(CompositeData, SizeRecordsCarryTheOpeningTypeAndHalfSizes) {
  TempFolder dir;
  WriteTategFile(dir.path(), {Type("AW1", "0.900", "2.100"), Type("SQ", "0.600", ""), Type("BAD", "x", "")});
  ShortString<6> g{};
  g = "WG1";
  // One wall girder name for three types: the first type gets it and the second stays empty.
  WriteTategWallGFile(dir.path(), {g});
  CompositeData data;
  data.BuildFixSizeList(dir.path());
  ASSERT_EQ(data.FixSizeList.size(), 3u);
  const TFixSizeRec& aw = data.FixSizeList[0];
  EXPECT_EQ(aw.ListName.str(), "AW1");
  EXPECT_EQ(aw.SizeName.str(), "AW1");
  EXPECT_EQ(aw.ShapeText.str(), "01");
  EXPECT_EQ(aw.SizeB.str(), "2.100");
  EXPECT_EQ(aw.SizeWallGirder.str(), "WG1");
  EXPECT_FLOAT_EQ(aw.HalfWidth, 0.45f);
  EXPECT_FLOAT_EQ(aw.HalfHeight, 1.05f);
  EXPECT_FLOAT_EQ(data.FixSizeList[1].HalfHeight, 0.3f);  // no ｂ: square
  EXPECT_EQ(data.FixSizeList[1].SizeWallGirder.str(), "");
  EXPECT_EQ(data.FixSizeList[2].HalfWidth, 0.0f);  // a size that is no number
}

TEST(CompositeData, SavedFloorFilesRoundTripByteForByte) {
  TempFolder dir;
  CompositeData data;
  data.MashiList = {Mashi(0, 0x11), Mashi(1, 0x22)};
  // The lists are indexed by floor number, so floors 1 and 2 need three entries.
  data.FloorSlits.resize(3);
  data.FloorFixes.resize(3);
  TRegSlitRec slit;
  std::memset(&slit, 0x33, sizeof(slit));
  data.FloorSlits[2] = {slit};
  TFixAllRec fix;
  std::memset(&fix, 0x44, sizeof(fix));
  fix.Multi = 3;  // three openings at this place
  data.FloorFixes[1] = {fix};
  // The first 2 is the floor whose thickenings are saved, the second the number of floors whose
  // slits and openings are written.
  data.SaveCompositeFloorData(dir.path(), 2, 2);

  const std::string mashi = ReadBytes(dir / "ComplexMashiconGNew2.vrn");
  const std::string slits = ReadBytes(dir / "ComplexRegSlit2.vrn");
  const std::string fixes = ReadBytes(dir / "FixAll1.vrn");
  EXPECT_EQ(mashi.size(), 4 + 2 * 2004u);
  // A floor without entries still gets a file, holding just the count 0.
  EXPECT_EQ(ReadBytes(dir / "ComplexRegSlit1.vrn"), std::string(4, '\0'));
  EXPECT_EQ(ReadBytes(dir / "FixAll2.vrn"), std::string(4, '\0'));

  CompositeData again;
  // With five members on the floor the indexes 0 and 1 are both valid, so no message is expected.
  EXPECT_EQ(again.LoadCompositeData(dir.path(), 2, 2, 5), "");
  ASSERT_EQ(again.FloorFixes[1].size(), 1u);
  EXPECT_EQ(again.FloorFixes[1][0].Multi, 3);  // the save keeps the count
  // Saving what was just loaded must give the same bytes again, which proves that neither
  // direction drops or changes a field.
  again.SaveCompositeFloorData(dir.path(), 2, 2);
  EXPECT_EQ(ReadBytes(dir / "ComplexMashiconGNew2.vrn"), mashi);
  EXPECT_EQ(ReadBytes(dir / "ComplexRegSlit2.vrn"), slits);
  EXPECT_EQ(ReadBytes(dir / "FixAll1.vrn"), fixes);
}

TEST(CompositeData, ThickeningsOfMissingGirdersAreKeptAndReported) {
  TempFolder dir;
  fs::WriteCountedFile(dir / "ComplexMashiconGNew1.vrn",
                       std::vector<TMashiconRec>{Mashi(0, 1), Mashi(7, 2), Mashi(-1, 3), Mashi(2, 4)});
  CompositeData data;
  // Three members allow the indexes 0 to 2. Records 0 and 2 are taken into the list, while 7 and
  // -1 go to the unmatched ones, which gives the 2 in the message.
  std::string message = data.LoadFloorMashi(dir.path(), 1, 3);
  EXPECT_EQ(message,
            "梁増打のデータ2件は対応する梁が伏図にないため表示できません。データは削除せずに残します。");
  ASSERT_EQ(data.MashiList.size(), 2u);
  EXPECT_EQ(data.MashiList[1].MemberIndex, 2);
  ASSERT_EQ(data.UnmatchedMashi.size(), 2u);

  // Removing a visible record must not touch the unmatched ones. The save writes the remaining
  // record first and then the unmatched in their old order: 2, 7, -1.
  data.MashiList.erase(data.MashiList.begin());
  data.SaveCompositeFloorData(dir.path(), 1, 1);
  std::vector<TMashiconRec> saved = fs::ReadCountedFile<TMashiconRec>(dir / "ComplexMashiconGNew1.vrn", 10);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].MemberIndex, 2);
  EXPECT_EQ(saved[1].MemberIndex, 7);
  EXPECT_EQ(saved[2].MemberIndex, -1);
}

TEST(CompositeData, MissingFilesAreEmptyLists) {
  TempFolder dir;
  CompositeData data;
  EXPECT_EQ(data.LoadCompositeData(dir.path(), 1, 3, 0), "");
  EXPECT_TRUE(data.MashiList.empty());
  // Three floors give four entries, because entry 0 exists beside floors 1 to 3.
  ASSERT_EQ(data.FloorFixes.size(), 4u);
  EXPECT_TRUE(data.FloorSlits[3].empty());
  data.BuildFixSizeList(dir.path());
  EXPECT_TRUE(data.FixSizeList.empty());
}

// One face gives pattern 1 for top, 2 for bottom and 3 for a side; two adjoining faces give 4 with
// the top and 5 with the bottom. The side code is 0 for left, 2 for right and -1 without a side.
// Opposite faces and no face at all give pattern 0. The pairs are listed in differing order
// because the order of the codes must not matter, and 9999 fills places beyond the count.
TEST(MashiPattern, FacesGiveThePatternAndSide) {
  struct Case {
    std::int32_t count;
    std::int32_t codes[2];
    std::int32_t pattern, side;
  } cases[] = {
      {1, {kFaceTop, 9999}, 1, -1},       {1, {kFaceBottom, 9999}, 2, -1},   {1, {kFaceLeft, 9999}, 3, 0},
      {1, {kFaceRight, 9999}, 3, 2},      {2, {kFaceLeft, kFaceTop}, 4, 0},  {2, {kFaceTop, kFaceRight}, 4, 2},
      {2, {kFaceBottom, kFaceLeft}, 5, 0}, {2, {kFaceRight, kFaceBottom}, 5, 2}, {2, {kFaceTop, kFaceBottom}, 0, -1},
      {2, {kFaceLeft, kFaceRight}, 0, -1}, {0, {9999, 9999}, 0, -1},
  };
  for (const Case& c : cases) {
    MashiPattern p = MashiPatternOf(c.count, c.codes);
    EXPECT_EQ(p.Pattern, c.pattern) << c.codes[0] << "," << c.codes[1];
    EXPECT_EQ(p.SideCode, c.side) << c.codes[0] << "," << c.codes[1];
  }
}

}  // namespace
}  // namespace vorn
