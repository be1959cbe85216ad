// Opening files built from older plan files, the thickening-record converter
// and the opening-name check before the composite-member editor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/opening_converters.h"
#include "openings/tategu_files.h"
#include "plan/model/fix_all_record.h"
#include "plan/model/fsz_records.h"
#include "record_files.h"

namespace vorn {
namespace {

using test::Bytes;
using test::Int32s;

// One row of the old opening table. The conversion test below shows where each value goes: a and b
// become both the attach and the mark position, c becomes Value64, d becomes PosCode, and places
// sets how many records come out.
struct OldOpening {
  const char* name;
  float a, b, c;
  std::int32_t d, places;
};

// The record starts as a byte pattern, so fields outside the opening table hold non-zero bytes a
// converter could pick up by mistake. The list must fit the slot arrays, since nothing here checks
// its length.
TFszGBWRec SegmentWith(const std::vector<OldOpening>& openings) {
  TFszGBWRec rec = test::Patterned<TFszGBWRec>(3);
  TOldOpeningSlots slots{};
  slots.Count = static_cast<std::int32_t>(openings.size());
  for (std::size_t i = 0; i < openings.size(); ++i) {
    slots.Names[i] = openings[i].name;
    slots.ValueA[i] = openings[i].a;
    slots.ValueB[i] = openings[i].b;
    slots.ValueC[i] = openings[i].c;
    slots.ValueD[i] = openings[i].d;
    slots.Places[i] = openings[i].places;
  }
  // Copies the whole table as bytes, so unused slots hold zeros and no pattern byte is left in the
  // part it covers.
  std::memcpy(rec.OldOpenings, &slots, sizeof(slots));
  return rec;
}

// A plan file's leading part (nodes, rows, members) and a tail the converter never reads.
std::string PlanFile(const std::vector<std::vector<TFszGBWRec>>& rows) {
  // Two node records filled with 0x11 come first. A reader must step over them by their count to
  // reach the row count.
  std::string bytes = Int32s({2}) + std::string(2 * sizeof(TFszColumnRec), '\x11');
  bytes += Int32s({static_cast<std::int32_t>(rows.size())});
  // Every row's segment count stands before the first segment. Rows of one and two segments give
  // 2, 1, 2 and then three segment records.
  for (const auto& row : rows) bytes += Int32s({static_cast<std::int32_t>(row.size())});
  for (const auto& row : rows) bytes += Bytes(row);
  return bytes + std::string(40, '\x22');
}

// GoogleTest builds a new fixture object for each test, so each test starts with its own work
// folder.
class FixAllConversionTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return work / name; }
  test::TempFolder work;
};

TEST_F(FixAllConversionTest, EveryPlaceOfAnOpeningBecomesOneRecordOnItsSegment) {
  // The openings sit on the second segment of the second row, behind segments without any, so a
  // slip in walking the rows shows up as a wrong Row or Seg. AW1 with three places and SD2 with
  // one make four records.
  test::WriteBytes(Path("Fsz1.vrn"),
                   PlanFile({{SegmentWith({})},
                             {SegmentWith({}), SegmentWith({{"AW1", 1.5f, 2.5f, 0.9f, 103, 3}, {"SD2", 4.f, 5.f, 6.f, 7, 1}})}}));
  ConvertFixAllFiles(work.path(), 2);

  std::vector<TFixAllRec> recs = test::ReadCountedOf<TFixAllRec>(Path("FixAll1.vrn"));
  ASSERT_EQ(recs.size(), 4u);
  // The place count turns into repetition: three equal records, each with Multi 1, not one record
  // with Multi 3.
  for (int i = 0; i < 3; ++i) {
    const TFixAllRec& r = recs[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.Mark, 0);
    EXPECT_EQ(r.reserved4, 0);
    EXPECT_EQ(r.Name.str(), "AW1");
    EXPECT_EQ(r.PosCode, 103);
    // The old table has no source for ResetValue, Value32 or MemberIndex, so all three are
    // expected to hold the fixed value 9999.
    EXPECT_EQ(r.ResetValue, 9999.0f);
    EXPECT_EQ(r.Value32, 9999.0f);
    EXPECT_EQ(r.AttachX, 1.5f);
    EXPECT_EQ(r.AttachY, 2.5f);
    EXPECT_EQ(r.MemberIndex, 9999);
    // Row and Seg count from zero, so 1 and 1 mean the second segment of the second row.
    EXPECT_EQ(r.Row, 1);
    EXPECT_EQ(r.Seg, 1);
    EXPECT_EQ(r.MarkX, 1.5f);
    EXPECT_EQ(r.MarkY, 2.5f);
    // Exact float comparison works because the value is carried over without arithmetic.
    EXPECT_EQ(r.Value64, 0.9f);
    EXPECT_EQ(r.Multi, 1);
  }
  EXPECT_EQ(recs[3].Name.str(), "SD2");
  EXPECT_EQ(recs[3].PosCode, 7);
  EXPECT_EQ(recs[3].Value64, 6.f);
  EXPECT_EQ(recs[3].Multi, 1);
  // A floor without a plan file gets an empty opening file.
  EXPECT_EQ(test::ReadBytes(Path("FixAll2.vrn")), Int32s({0}));
}

TEST_F(FixAllConversionTest, ANewProjectGetsEmptyOpeningFilesForEveryFloor) {
  // The folder holds no plan files. Each floor up to the given count gets a file with only a zero
  // count, and the missing fourth file shows that the count is the upper limit.
  ConvertFixAllFiles(work.path(), 3);
  for (const char* name : {"FixAll1.vrn", "FixAll2.vrn", "FixAll3.vrn"}) EXPECT_EQ(test::ReadBytes(Path(name)), Int32s({0}));
  EXPECT_FALSE(test::Exists(Path("FixAll4.vrn")));
}

// The first floor's file decides for the whole project: floor 2 has a plan with an opening and no
// opening file, yet nothing is written for it.
TEST_F(FixAllConversionTest, AProjectWithTheFirstFloorsFileIsNotConvertedAgain) {
  test::WriteBytes(Path("FixAll1.vrn"), Int32s({0}));
  test::WriteBytes(Path("Fsz2.vrn"), PlanFile({{SegmentWith({{"AW1", 1, 2, 3, 4, 1}})}}));
  ConvertFixAllFiles(work.path(), 2);
  EXPECT_FALSE(test::Exists(Path("FixAll2.vrn")));
  EXPECT_TRUE(test::Exists(Path("Fsz2.vrn")));
}

TEST_F(FixAllConversionTest, AnOpeningFileOfAnotherFloorIsKeptWhenTheFirstFloorsIsMissing) {
  // Openings placed on floor 2 in the current files, none on floor 1 and no
  // file for it: floor 2's openings stay; floor 1's file comes from its plan.
  TFixAllRec placed{};
  placed.Name = "AD1";
  placed.PosCode = 2;
  placed.MemberIndex = 277;
  placed.Row = 0;
  placed.Seg = 3;
  placed.Multi = 1;
  // Laid down as a count and one record, then compared byte for byte after the run, so even a
  // rewrite that changed a single field would fail.
  const std::string floor2 = Int32s({1}) + Bytes(std::vector<TFixAllRec>{placed});
  test::WriteBytes(Path("FixAll2.vrn"), floor2);
  test::WriteBytes(Path("Fsz1.vrn"), PlanFile({{SegmentWith({{"AW1", 1, 2, 3, 4, 1}})}}));
  test::WriteBytes(Path("Fsz2.vrn"), PlanFile({{SegmentWith({})}}));
  ConvertFixAllFiles(work.path(), 2);
  EXPECT_EQ(test::ReadBytes(Path("FixAll2.vrn")), floor2);
  ASSERT_EQ(test::ReadCountedOf<TFixAllRec>(Path("FixAll1.vrn")).size(), 1u);
}

TEST_F(FixAllConversionTest, AShortPlanFileIsRefusedWithoutWritingOpenings) {
  std::string plan = PlanFile({{SegmentWith({{"AW1", 1, 2, 3, 4, 1}})}});
  // Of the 100 bytes cut, 40 are the unread tail and 60 belong to the last segment. Cutting 40 or
  // fewer would leave everything the converter reads in place, and nothing would be refused.
  test::WriteBytes(Path("Fsz1.vrn"), plan.substr(0, plan.size() - 100));
  EXPECT_THROW(ConvertFixAllFiles(work.path(), 1), platform::fs::RecordFileError);
  // The refusal must leave no first-floor file, because its presence would stop a later
  // conversion.
  EXPECT_FALSE(test::Exists(Path("FixAll1.vrn")));
}

// ---- beam thickenings -------------------------------------------------------------

TEST(MashiconConversion, OlderRecordsMoveToTheCurrentLayoutFloorByFloor) {
  test::TempFolder work;
  // The pattern gives bytes unlike their neighbours, so a shifted copy fails the comparisons. The
  // formulas are set afterwards to give them a proper length and text.
  TMashiconRecOld a = test::Patterned<TMashiconRecOld>(1);
  a.KataFormula = "L*2";
  a.HoopFormula = "L/0.2+1";
  a.HaraFormula = "2";
  TMashiconRecOld b = test::Patterned<TMashiconRecOld>(9);
  test::WriteBytes(work / "ComplexMashiconG1.vrn", test::Counted(std::vector<TMashiconRecOld>{a, b}));
  // Floor 2 already has its current file: it stays as it is.
  test::WriteBytes(work / "ComplexMashiconG2.vrn", test::Counted(std::vector<TMashiconRecOld>{a}));
  // Not a valid record file on purpose: it can come through unchanged only if the converter leaves
  // it alone.
  test::WriteBytes(work / "ComplexMashiconGNew2.vrn", "kept");
  ConvertMashiconFiles(work.path(), 3);

  std::vector<TMashiconRec> recs = test::ReadCountedOf<TMashiconRec>(work / "ComplexMashiconGNew1.vrn");
  ASSERT_EQ(recs.size(), 2u);
  const auto* oldBytes = reinterpret_cast<const std::uint8_t*>(&a);
  const auto* newBytes = reinterpret_cast<const std::uint8_t*>(&recs[0]);
  // The layouts agree up to byte 1396. The formulas, 3 times 101 bytes, then move up by 56, from
  // 1396 to 1452, and the three single bytes from 1699 move up by 300 to 1999.
  EXPECT_EQ(std::memcmp(oldBytes, newBytes, 1396), 0);
  EXPECT_EQ(std::memcmp(oldBytes + 1396, newBytes + 1452, 303), 0);  // the three formulas, whole
  EXPECT_EQ(recs[0].HoopFormula.str(), "L/0.2+1");
  EXPECT_EQ(newBytes[1999], oldBytes[1699]);
  EXPECT_EQ(newBytes[2000], oldBytes[1700]);
  EXPECT_EQ(newBytes[2001], oldBytes[1701]);
  // The ranges the old layout has no data for, first and last-plus-one: 56 bytes before the
  // formulas, 244 after them and 2 at the end of the record. They must be zero, not leftovers.
  for (auto [from, to] : {std::pair{1396, 1452}, {1755, 1999}, {2002, 2004}}) {
    for (int i = from; i < to; ++i) EXPECT_EQ(newBytes[i], 0) << "byte " << i;
  }
  EXPECT_EQ(std::memcmp(&recs[1], &b, 1396), 0);
  EXPECT_EQ(test::ReadBytes(work / "ComplexMashiconGNew2.vrn"), "kept");
  // Floor 3 has no older file and gets none, unlike the opening converter, which writes an empty
  // file for a floor without a plan.
  EXPECT_FALSE(test::Exists(work / "ComplexMashiconGNew3.vrn"));
  EXPECT_TRUE(test::Exists(work / "ComplexMashiconG1.vrn"));
}

// ---- opening-name check ------------------------------------------------------------

TFixAllRec Placed(const char* name, std::int32_t posCode) {
  TFixAllRec rec{};
  rec.Name = name;
  rec.PosCode = posCode;
  return rec;
}

TEST(OpeningNameCheck, NamesAreCheckedAgainstTheOpeningTypes) {
  struct Case {
    const char* what;
    std::vector<TFixAllRec> placed;
    bool withTypes;
    bool passes;
  };
  // In these cases the hundreds of the position code give the number of bytes cut from the end of
  // the name: 303 cuts three, so AW1G12 becomes AW1, 205 cuts both bytes of G1, and 3 cuts none.
  const std::vector<Case> cases = {
      {"known name", {Placed("AW1", 3)}, true, true},
      {"unknown name", {Placed("AW1", 3), Placed("XX9", 3)}, true, false},
      {"asterisk passes without a type", {Placed("1.8*2.0", 3)}, true, true},
      {"trailing girder name cut by the position code", {Placed("AW1G12", 303)}, true, true},
      {"name cut to nothing is ignored", {Placed("G1", 205)}, true, true},
      {"without the type table a plain name fails", {Placed("AW1", 3)}, false, false},
      {"without the type table an asterisk passes", {Placed("W*H", 3)}, false, true},
  };
  for (const Case& c : cases) {
    test::TempFolder work;
    // Only floor 2 of the three has an opening file, so the check also has to get past floors
    // without one.
    test::WriteBytes(work / "FixAll2.vrn", test::Counted(c.placed));
    if (c.withTypes) {
      TTategRec type{};
      type.Name = "AW1";
      WriteTategFile(work.path(), {type});
    }
    std::vector<std::string> shown;
    bool ok = CheckOpeningNames(work.path(), 3, [&](const std::string& t) { shown.push_back(t); });
    EXPECT_EQ(ok, c.passes) << c.what;
    // A failed check shows its message exactly once and a passed one shows nothing.
    EXPECT_EQ(shown, c.passes ? std::vector<std::string>{} : std::vector<std::string>{kUnknownOpeningMessage})
        << c.what;
  }
}

TEST(OpeningNameCheck, TheCutNeverSplitsADoubleByteCharacter) {
  // "窓" is two bytes; cutting one byte off "窓A" leaves "窓".
  EXPECT_EQ(OpeningNameForCheck([] { ShortString<12> s{}; s = "窓A"; return s; }(), 100), "窓");
  // The name is three bytes long. Cutting one would leave A and half of the double-byte character,
  // so that half is dropped too and only A remains.
  EXPECT_EQ(OpeningNameForCheck([] { ShortString<12> s{}; s = "A窓"; return s; }(), 100), "A");
}

}  // namespace
}  // namespace vorn
