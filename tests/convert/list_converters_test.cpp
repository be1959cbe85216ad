// The three steps of older member lists: first generation to second, the
// second generation's companion files, second generation to current.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/list_companions_gen2.h"
#include "convert/list_converter_gen1.h"
#include "convert/list_converter_gen2.h"
#include "record_files.h"
#include "fixtures/bar_rows.h"

namespace vorn {
namespace {

using test::Bytes;
using test::CountRow;

// Builds an old block in which each text names its field and index. With the tag F, ConFormula[3]
// is "Fc3" and BarCount[3] is "z3", and BarDia runs from 40 to 49. Values swapped between fields
// or rows therefore show up in the comparison, and the tag shows a block that came from another
// kind of record.
TLstAddPartGen1 OldBlock(const std::string& tag) {
  TLstAddPartGen1 b = test::Patterned<TLstAddPartGen1>(77);
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    b.ConFormula[i] = tag + "c" + n;
    b.FormFormula[i] = tag + "f" + n;
    b.BarFormula[i] = tag + "b" + n;
    b.ConTimes[i] = "x" + n;
    b.FormTimes[i] = "y" + n;
    b.BarCount[i] = "z" + n;
    b.BarDia[i] = 40 + i;
  }
  return b;
}

// The counterpart of OldBlock: checks that each old value arrived in the field of the same name
// and row. It is a template so that it accepts the block type of whichever current record it is
// given.
template <class AddPart>
void ExpectConvertedBlock(const AddPart& p, const std::string& tag) {
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(p.ConFormula[i].str(), tag + "c" + n);
    EXPECT_EQ(p.FormFormula[i].str(), tag + "f" + n);
    EXPECT_EQ(p.BarFormula[i].str(), tag + "b" + n);
    EXPECT_EQ(p.ConTimes[i].str(), "x" + n);
    EXPECT_EQ(p.FormTimes[i].str(), "y" + n);
    EXPECT_EQ(p.BarCount[i].str(), "z" + n);
    EXPECT_EQ(p.BarDia[i], 40 + i);
    // The kind numbers, memos and results are not filled by OldBlock. They have to come out as
    // zero or empty, with nothing left over from neighbouring bytes.
    EXPECT_EQ(p.ConKindNo[i], 0);
    EXPECT_EQ(p.FormKindNo[i], 0);
    EXPECT_EQ(p.ConMemo[i].len, 0);
    EXPECT_EQ(p.FormMemo[i].len, 0);
    EXPECT_EQ(p.BarMemo[i].len, 0);
    EXPECT_EQ(p.ConResult[i], 0.0f);
    EXPECT_EQ(p.BarResult[i], 0.0f);
  }
}

// ---- first generation ----------------------------------------------------------

class FirstGenerationTest : public ::testing::Test {
 protected:
  // Builds one record of each kind. Patterned bytes come first and recognisable values are set
  // over them, so the byte comparisons cover the unnamed fields as well, and the named ones can be
  // checked one by one.
  void SetUp() override {
    footing = test::Patterned<TFootingLstRecGen1>(1);
    footing.Name = "F1";
    footing.Shape = 2;
    // The old record keeps its sizes in an array. Element 0 is read as SizeX after the conversion,
    // and Bars[5] below as HoopBar.
    footing.Values12[0] = 2.5f;
    footing.Bars[5] = CountRow(13, 4);
    footing.BelowKind = 0.05f;
    footing.GravelBed = 0.1f;
    footing.FormKind = 3;
    footing.AddPart = OldBlock("F");

    column = test::Patterned<TColumnLstRecGen1>(2);
    column.Name = "C1";
    // Nine different diameters, 20 to 28, make a row recognisable by its number. Row 5 has 25,
    // which the test looks for in GHoopOuterBar.
    for (int k = 0; k < 9; ++k) column.Bars[k] = CountRow(20 + k, k + 1);
    column.HoopShape = 102;
    column.CalcConcrete = 1;
    // Set to 0 beside a CalcConcrete of 1, so that exchanging the two flags would be noticed.
    column.CalcForm = 0;
    column.FormKind = 7;
    column.AddPart = OldBlock("C");

    girder = test::Patterned<TGirderLstRecGen1>(3);
    girder.Name = "FG1";
    girder.HaunchA = "0.5";
    // Row 15 is read as SubStpBarC after the conversion.
    girder.Bars[15] = CountRow(10, 2);
    girder.AddPart = OldBlock("G");

    slab = test::Patterned<TSlabLstRecGen1>(4);
    slab.Name = "S1";
    slab.CalcSoil = 1;
    slab.AddPart = OldBlock("S");

    // Alignment bytes carry nothing and are not taken over.
    footing.Pad7 = footing.Pad251 = 0;
    column.Pad7 = column.Pad290[0] = column.Pad290[1] = 0;
    girder.Pad7 = girder.Pad39 = girder.Pad83 = girder.Pad547 = 0;
    slab.Pad7 = slab.Pad409[0] = slab.Pad409[1] = slab.Pad409[2] = slab.Pad423 = 0;
  }
  void WriteProject() {
    // Columns: two on floor 2, one on floor 3; girders: one on floors 1 and 3.
    test::WriteBytes(work / "SecNumLst.vrn",
                     test::CountsTable(206, {{0, 1}, {2, 2}, {3, 1}, {101, 1}, {103, 1}, {201, 1}, {202, 1}, {203, 5}}));
    // The number of records in each file has to match the sums in the table: one footing, 2 + 1
    // columns and 1 + 1 girders. The five walls in entry 203 get no file on purpose.
    test::WriteBytes(work / "FootingLst.vrn", Bytes(footing));
    test::WriteBytes(work / "ColumnLst.vrn", Bytes(std::vector<TColumnLstRecGen1>{column, column, column}));
    test::WriteBytes(work / "GirderLst.vrn", Bytes(std::vector<TGirderLstRecGen1>{girder, girder}));
    // The mat slab and the slab are the same record, so a difference between their converted forms
    // comes from the kind alone.
    test::WriteBytes(work / "RPlateLst.vrn", Bytes(slab));
    test::WriteBytes(work / "SlabLst.vrn", Bytes(slab));
  }
  test::TempFolder work;
  TFootingLstRecGen1 footing;
  TColumnLstRecGen1 column;
  TGirderLstRecGen1 girder;
  TSlabLstRecGen1 slab;
};

TEST_F(FirstGenerationTest, RecordsKeepTheirFieldsAndGetTheNewBlock) {
  WriteProject();
  // Three floors are needed so that the column of floor 3 and the girder of floor 3 are taken in.
  ConvertLstFiles(work.path(), 3);

  std::vector<TFootingLstRec> f = test::ReadRecordsOf<TFootingLstRec>(work / "FootingLstNew.vrn");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(std::memcmp(&f[0], &footing, 256), 0);  // the fixed part, byte for byte
  EXPECT_EQ(f[0].Name.str(), "F1");
  // These fields lie in the part compared above. Reading them by name shows that the new layout
  // gives the old bytes the intended meaning.
  EXPECT_EQ(f[0].SizeX, 2.5f);
  EXPECT_EQ(f[0].HoopBar.Dia1, 13);
  // The first step keeps BelowKind as a thickness. It becomes a position in the conversion to the
  // current files.
  EXPECT_EQ(f[0].BelowKind, 0.05f);
  EXPECT_EQ(f[0].FormKind, 3);
  EXPECT_EQ(f[0].ConcreteKind, 0);
  ExpectConvertedBlock(f[0].AddPart, "F");

  std::vector<TColumnLstRec> c = test::ReadRecordsOf<TColumnLstRec>(work / "ColumnLstNew.vrn");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(std::memcmp(&c[0], &column, 284), 0);
  EXPECT_EQ(c[0].GHoopOuterBar.Dia1, 25);
  // PedestalHoopBar must hold the same bytes as GHoopOuterBar, which is row 5 of the old record
  // with diameter 25.
  EXPECT_EQ(std::memcmp(&c[0].PedestalHoopBar, &c[0].GHoopOuterBar, sizeof(TLstBarRow)), 0);
  EXPECT_EQ(c[0].BCHaba, 0);
  EXPECT_EQ(c[0].HoopShape, 102);
  EXPECT_EQ(c[0].CalcConcrete, 1);
  EXPECT_EQ(c[0].CalcForm, 0);
  EXPECT_EQ(c[0].FormKind, 7);
  // ConcreteKind gets no value from the old record and starts at 0, as it does for footings and
  // girders.
  EXPECT_EQ(c[0].ConcreteKind, 0);
  ExpectConvertedBlock(c[0].AddPart, "C");

  std::vector<TGirderLstRec> g = test::ReadRecordsOf<TGirderLstRec>(work / "GirderLstNew.vrn");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(std::memcmp(&g[0], &girder, 552), 0);
  EXPECT_EQ(g[0].HaunchA.str(), "0.5");
  EXPECT_EQ(g[0].SubStpBarC.Dia1, 10);
  EXPECT_EQ(g[0].ConcreteKind, 0);
  ExpectConvertedBlock(g[0].AddPart, "G");

  std::vector<TSlabLstRec> s = test::ReadRecordsOf<TSlabLstRec>(work / "SlabLstNew.vrn");
  std::vector<TSlabLstRec> m = test::ReadRecordsOf<TSlabLstRec>(work / "RPlateLstNew.vrn");
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(std::memcmp(&s[0], &slab, 428), 0);
  EXPECT_EQ(s[0].CalcSoil, 1);
  // The input record had CalcSoil 1 here too, since both files were written from the same slab, so
  // the converter has to treat the two kinds differently.
  EXPECT_EQ(m[0].CalcSoil, 0);  // no value in an old mat-slab record
  ExpectConvertedBlock(s[0].AddPart, "S");

  // The old files are inputs only and remain in place after the conversion.
  EXPECT_TRUE(test::Exists(work / "FootingLst.vrn"));
  EXPECT_TRUE(test::Exists(work / "SecNumLst.vrn"));
}

TEST_F(FirstGenerationTest, AKindWithoutItsFileGetsNoFileAndCountZero) {
  WriteProject();
  ConvertLstFiles(work.path(), 3);
  EXPECT_FALSE(test::Exists(work / "WallLstNew.vrn"));
  std::vector<std::int32_t> counts = test::ReadInt32s(work / "SecNumLstNew.vrn");
  // The new table has 206 entries. Its counts follow the files that were converted and are not
  // simply copied from the old table.
  ASSERT_EQ(counts.size(), 206u);
  // The old table said 5 walls; no file holds them, so the new table says 0.
  EXPECT_EQ(counts[203], 0);
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[101], 1);
  EXPECT_EQ(counts[103], 1);
}

TEST_F(FirstGenerationTest, AProjectWithSecondGenerationCountsIsNotTouched) {
  WriteProject();
  // The presence of this file alone marks the project as converted. Its content is no valid table,
  // so the test would also notice an attempt to rewrite it.
  test::WriteBytes(work / "SecNumLstNew.vrn", "x");
  ConvertLstFiles(work.path(), 3);
  EXPECT_EQ(test::ReadBytes(work / "SecNumLstNew.vrn"), "x");
  EXPECT_FALSE(test::Exists(work / "FootingLstNew.vrn"));
}

// ---- companion files ---------------------------------------------------------------

TEST(SecondGenerationCompanions, HoopSheetsFollowTheColumnCountsOfEveryFloor) {
  test::TempFolder work;
  // Floors 2 and 3 have 2 + 1 = 3 columns. The 9 in entry 4 lies beyond the three floors passed in
  // and must not be counted.
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(206, {{2, 2}, {3, 1}, {4, 9}}));
  ConvertHoopFiles(work.path(), 3);
  // Three empty sheets of 240 bytes make 720 bytes, and three of 80 bytes in the second file make
  // 240. Counting entry 4 as well would give twelve sheets.
  EXPECT_EQ(test::ReadBytes(work / "HoopLstNew.vrn"), std::string(3 * 240, '\0'));
  EXPECT_EQ(test::ReadBytes(work / "HoopLstNewB.vrn"), std::string(3 * 80, '\0'));
}

TEST(SecondGenerationCompanions, VoidRecordsAreBuiltFromTheSlabsAndExistingFilesStay) {
  test::TempFolder work;
  TSlabLstRec slab = test::Patterned<TSlabLstRec>(6);
  // No mat slabs and two slabs, so one void file comes out empty and the other gets two records.
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(206, {{201, 0}, {202, 2}}));
  test::WriteBytes(work / "SlabLstNew.vrn", Bytes(std::vector<TSlabLstRec>{slab, slab}));
  test::WriteBytes(work / "RPlateLstNew.vrn", "");
  // The two hoop files are handled separately. This one exists and keeps its content, while
  // HoopLstNewB.vrn is missing and is created empty, since the table has no columns.
  test::WriteBytes(work / "HoopLstNew.vrn", "keep");
  ConvertHoopFiles(work.path(), 2);
  ConvertSlabVoidFiles(work.path());
  ConvertRPlateVoidFiles(work.path());

  EXPECT_EQ(test::ReadBytes(work / "HoopLstNew.vrn"), "keep");
  EXPECT_EQ(test::ReadBytes(work / "HoopLstNewB.vrn"), "");
  EXPECT_EQ(test::ReadBytes(work / "RPlateVoidLstNew.vrn"), "");
  std::vector<TVoidSlabLstRec> voids = test::ReadRecordsOf<TVoidSlabLstRec>(work / "SlabVoidLstNew.vrn");
  ASSERT_EQ(voids.size(), 2u);
  // The expected record is built by byte offset and starts as zeros, so bytes that the converter
  // should leave empty are compared too.
  TVoidSlabLstRec expected{};
  // Four blocks of 28 bytes are taken from the slab. They start at 68 and then follow every 84
  // bytes, at 152, 236 and 320.
  std::memcpy(&expected.ShortTop4, reinterpret_cast<const char*>(&slab) + 68, 28);
  std::memcpy(&expected.ShortBottom4, reinterpret_cast<const char*>(&slab) + 152, 28);
  std::memcpy(&expected.LongTop4, reinterpret_cast<const char*>(&slab) + 236, 28);
  std::memcpy(&expected.LongBottom4, reinterpret_cast<const char*>(&slab) + 320, 28);
  for (int k = 0; k < 4; ++k) {
    // Sets one byte in each of eight rows that are 28 bytes long. The first group is at 196, 224,
    // 252 and 280, the second at 372, 400, 428 and 456.
    reinterpret_cast<std::uint8_t*>(&expected)[180 + 28 * k + 16] = 1;
    reinterpret_cast<std::uint8_t*>(&expected)[356 + 28 * k + 16] = 1;
  }
  // Four texts, 11 bytes apart. A text starts with its length byte, so the four bytes copied are
  // the length 3 and the characters S/4.
  for (int off : {468, 479, 490, 501}) std::memcpy(reinterpret_cast<char*>(&expected) + off, "\x03S/4", 4);
  EXPECT_EQ(Bytes(voids[0]), Bytes(expected));

  // A second run changes nothing.
  std::string before = test::ReadBytes(work / "SlabVoidLstNew.vrn");
  // The slab list is emptied before the second run. If the converter built the void file again it
  // would come out empty, so unchanged bytes prove that it left the existing file alone.
  test::WriteBytes(work / "SlabLstNew.vrn", "");
  ConvertSlabVoidFiles(work.path());
  EXPECT_EQ(test::ReadBytes(work / "SlabVoidLstNew.vrn"), before);
}

TEST(SecondGenerationCompanions, AProjectWithoutSecondGenerationCountsIsNotTouched) {
  test::TempFolder work;
  test::WriteBytes(work / "SlabLstNew.vrn", "");
  ConvertHoopFiles(work.path(), 3);
  ConvertSlabVoidFiles(work.path());
  ConvertRPlateVoidFiles(work.path());
  // The count table is what tells the converters that there is a second-generation project.
  // Without it a lone slab list stays the single file in the folder.
  EXPECT_EQ(platform::fs::ListFiles(work.path()).size(), 1u);
}

// ---- second generation to current --------------------------------------------------

class SecondGenerationTest : public ::testing::Test {
 protected:
  // Makes a patterned record with a given sub-base pair, where a is the thickness in BelowKind and
  // b the one in GravelBed. The pattern in the other bytes lets a test check that the conversion
  // leaves them alone.
  template <class Rec>
  static Rec WithPair(float a, float b) {
    Rec r = test::Patterned<Rec>(9);
    r.BelowKind = a;
    r.GravelBed = b;
    return r;
  }
  // Runs the conversion on the test folder. The table below is both input and output: the
  // converter adds the pairs it meets, and the tests look at it afterwards.
  void Convert(std::int32_t floors = 2) {
    ConvertLstNew2Files(work.path(), floors, below, [this](const std::string& t) { messages.push_back(t); });
  }
  // Returns its argument unchanged. It turns a braced list into a vector of floats that can be
  // passed to EXPECT_EQ.
  static std::vector<float> Kinds(const std::vector<float>& in) { return in; }
  // Reads a converted file and returns the BelowKind of its records in file order, which are
  // positions and no longer thicknesses.
  template <class Rec>
  std::vector<float> BelowKinds(const char* file) {
    std::vector<float> out;
    for (const Rec& r : test::ReadRecordsOf<Rec>(work / file)) out.push_back(r.BelowKind);
    return out;
  }
  test::TempFolder work;
  TRangeBelowRec below{};
  std::vector<std::string> messages;
};

TEST_F(SecondGenerationTest, FootingsWithOnePairShareTheirOwnPosition) {
  auto f = WithPair<TFootingLstRec>(0.05f, 0.15f);
  // The second-generation table has 205 entries, one fewer than the current one.
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {{0, 3}}));
  test::WriteBytes(work / "FootingLstNew.vrn", Bytes(std::vector<TFootingLstRec>{f, f, f}));
  below.Parts[14].Items[2] = 4;  // an entry 3 of thickness 0 elsewhere is emptied too
  Convert();

  std::vector<TFootingLstRec> out = test::ReadRecordsOf<TFootingLstRec>(work / "FootingLstNew2.vrn");
  ASSERT_EQ(out.size(), 3u);
  for (const auto& r : out) {
    EXPECT_EQ(r.BelowKind, 1.0f);
    // Only BelowKind changes its meaning. The gravel thickness stays in the record, although it is
    // also entered in the table.
    EXPECT_EQ(r.GravelBed, 0.15f);
    // The original record with that one field replaced has to match byte for byte, which covers
    // the patterned fields as well.
    TFootingLstRec expected = f;
    expected.BelowKind = 1.0f;
    EXPECT_EQ(Bytes(r), Bytes(expected));
  }
  // Positions count from 1 and Parts from 0, so position 1 is Parts[0]. The pair 0.05 and 0.15
  // went in as entry 1 with 0.05 and entry 2 with 0.15.
  const TRangeBelowPart& p = below.Parts[0];
  EXPECT_EQ(p.Items[0], 1);
  EXPECT_EQ(p.Thickness[0], 0.05f);
  EXPECT_EQ(p.Items[1], 2);
  EXPECT_EQ(p.Thickness[1], 0.15f);
  EXPECT_EQ(p.Items[2], 0);  // the rubble entry of thickness 0 is emptied after the footings
  EXPECT_EQ(below.Parts[14].Items[2], 0);
  // The file must hold the table as it stands after the last change, so it is compared with the
  // table in memory and not with its starting state.
  EXPECT_EQ(test::ReadBytes(work / "RangeBelowItem.vrn"), Bytes(below));
  std::vector<std::int32_t> counts = test::ReadInt32s(work / "SecNumLstNew2.vrn");
  ASSERT_EQ(counts.size(), 206u);
  EXPECT_EQ(counts[0], 3);
  // The entry added at the end, which the old table does not have, is set to 0.
  EXPECT_EQ(counts[205], 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SecondGenerationTest, PairsOfOtherKindsFindOrCreateOtherPositions) {
  auto f1 = WithPair<TFootingLstRec>(0.05f, 0.1f);
  auto f2 = WithPair<TFootingLstRec>(0.06f, 0.2f);  // becomes position 6
  // Two footings, two girders on floor 1, one on floor 2 and three walls. The records below follow
  // this order.
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {{0, 2}, {101, 2}, {102, 1}, {203, 3}}));
  test::WriteBytes(work / "FootingLstNew.vrn", Bytes(std::vector<TFootingLstRec>{f1, f2}));
  test::WriteBytes(work / "GirderLstNew.vrn",
                   Bytes(std::vector<TGirderLstRec>{WithPair<TGirderLstRec>(0.05f, 0.1f),
                                                    WithPair<TGirderLstRec>(0.06f, 0.2f),
                                                    WithPair<TGirderLstRec>(0.3f, 0.3f)}));
  test::WriteBytes(work / "WallLstNew.vrn",
                   Bytes(std::vector<TWallLstRec>{WithPair<TWallLstRec>(0.02f, 0.03f),
                                                  WithPair<TWallLstRec>(0.06f, 0.2f),
                                                  WithPair<TWallLstRec>(0.05f, 0.1f)}));
  Convert();

  // The first footing pair takes the footings' own position 1. The second differs from it and
  // opens position 6, the first one after the own positions.
  EXPECT_EQ(BelowKinds<TFootingLstRec>("FootingLstNew2.vrn"), Kinds({1, 6}));
  // Floor-1 girders take part; the girder of floor 2 gets 1.0 whatever its pair.
  EXPECT_EQ(BelowKinds<TGirderLstRec>("GirderLstNew2.vrn"), Kinds({2, 6, 1}));
  // The wall with the footings' own pair gets a new position: position 1 is not searched.
  EXPECT_EQ(BelowKinds<TWallLstRec>("WallLstNew2.vrn"), Kinds({5, 6, 7}));
  EXPECT_EQ(below.Parts[5].Thickness[0], 0.06f);
  // Position 7 holds the third wall's pair. Its first entry has the number 1, and its gravel
  // thickness is 0.1.
  EXPECT_EQ(below.Parts[6].Items[0], 1);
  EXPECT_EQ(below.Parts[6].Thickness[1], 0.1f);
  EXPECT_EQ(below.Parts[4].Thickness[0], 0.02f);
  EXPECT_EQ(test::ReadRecordsOf<TSlabLstRec>(work / "SlabLstNew2.vrn").size(), 0u);
}

TEST_F(SecondGenerationTest, BeyondTenOtherPairsTheMessageShowsAndTheOwnPositionIsKept) {
  std::vector<TSlabLstRec> slabs;
  // Thirteen different pairs: the first thickness runs from 0.01 to 0.13 while the gravel stays at
  // 0.5.
  for (int i = 0; i < 13; ++i) slabs.push_back(WithPair<TSlabLstRec>(0.01f * static_cast<float>(i + 1), 0.5f));
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {{202, 13}}));
  test::WriteBytes(work / "SlabLstNew.vrn", Bytes(slabs));
  Convert();
  // The first pair takes the slabs' own position 4, and the next ten fill positions 6 to 15. The
  // last two find no room and fall back to 4, so 1 + 10 + 2 records are accounted for.
  EXPECT_EQ(BelowKinds<TSlabLstRec>("SlabLstNew2.vrn"), Kinds({4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4, 4}));
  // One message for each record that found no place, hence two equal texts.
  EXPECT_EQ(messages, std::vector<std::string>(2, kBelowConversionFailed));
}

TEST_F(SecondGenerationTest, AMissingWallListGivesAnEmptyFileAndLeavesPositionFive) {
  // Recognisable values at the walls' own position, which must still be there when no wall was
  // read to replace them.
  below.Parts[4].Items[0] = 7;
  below.Parts[4].Thickness[0] = 0.7f;
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {{203, 4}}));
  Convert();
  // The table claims four walls but there is no list. The current file is still created, empty,
  // and the new count becomes 0 to agree with it.
  EXPECT_EQ(test::ReadBytes(work / "WallLstNew2.vrn"), "");
  EXPECT_EQ(below.Parts[4].Items[0], 7);
  EXPECT_EQ(below.Parts[4].Thickness[0], 0.7f);
  EXPECT_EQ(test::ReadInt32s(work / "SecNumLstNew2.vrn")[203], 0);
}

TEST_F(SecondGenerationTest, ANewProjectGetsOnlyTheSubBaseTable) {
  // Marks the table so that the file can be recognised as the one passed in.
  below.Names[0] = "捨コン";
  Convert();
  // Without a second-generation count table there are no lists to convert, so neither list files
  // nor a current count table may appear.
  EXPECT_EQ(platform::fs::ListFiles(work.path()), std::vector<std::string>{"RangeBelowItem.vrn"});
  EXPECT_EQ(test::ReadBytes(work / "RangeBelowItem.vrn"), Bytes(below));
}

TEST_F(SecondGenerationTest, CompanionFilesAreCarriedToTheirCurrentNamesEvenForOneFloor) {
  // All counts are 0, so the companion files cannot be carried over because of their counts. They
  // must be copied because they exist.
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {}));
  // Each file holds its own name as content. These are no valid records, so the files have to be
  // copied as plain bytes, and the content shows which file a copy came from.
  for (const char* name : {"ColumnLstNew.vrn", "BColumnLstNew.vrn", "HoopLstNew.vrn", "HoopLstNewB.vrn",
                           "RPlateVoidLstNew.vrn", "SlabVoidLstNew.vrn", "NunoLst.vrn"})
    test::WriteBytes(work / name, name);
  // With one floor there is no floor 2 for columns to stand on, and the column files must be
  // carried over all the same.
  Convert(1);
  const std::pair<const char*, const char*> carried[] = {
      {"ColumnLstNew.vrn", "ColumnLstNew2.vrn"},         {"BColumnLstNew.vrn", "BColumnLstNew2.vrn"},
      {"HoopLstNew.vrn", "HoopLstNew2.vrn"},             {"HoopLstNewB.vrn", "HoopLstNew2B.vrn"},
      {"RPlateVoidLstNew.vrn", "RPlateVoidLstNew2.vrn"}, {"SlabVoidLstNew.vrn", "SlabVoidLstNew2.vrn"}};
  for (const auto& [from, to] : carried) {
    EXPECT_EQ(test::ReadBytes(work / to), from) << to;
    // The files are copied, not renamed, so the second-generation project stays complete.
    EXPECT_TRUE(test::Exists(work / from)) << from;
  }
  // This file has the same name in both generations and is left as it was.
  EXPECT_EQ(test::ReadBytes(work / "NunoLst.vrn"), "NunoLst.vrn");
}

TEST_F(SecondGenerationTest, AProjectWithCurrentCountsIsNeverTouched) {
  // A current count table stops the whole conversion, even with content that is no table. The
  // second-generation files beside it would otherwise be converted over the user's current lists.
  test::WriteBytes(work / "SecNumLstNew2.vrn", "now");
  test::WriteBytes(work / "SecNumLstNew.vrn", test::CountsTable(205, {}));
  test::WriteBytes(work / "HoopLstNew.vrn", "h");
  Convert();
  // The three files written above are still the whole folder, so not even RangeBelowItem.vrn was
  // added.
  EXPECT_EQ(platform::fs::ListFiles(work.path()).size(), 3u);
}

}  // namespace
}  // namespace vorn
