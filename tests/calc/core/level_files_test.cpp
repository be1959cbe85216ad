/*
 * Compares the calculation's result files with expected bytes, sizes, counts and names. Tests fill
 * the lists in the workspace ws, often through the current-record globals, then call Tail with a
 * kind and a floor and read back what lies in the work folder. Besides the floor files, Tail
 * writes four run-wide files that describe the project and its conditions. Tail leaves the lists
 * filled, so a test that needs fresh content for the next call has to free them first.
 */
#include <gtest/gtest.h>

#include <map>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <algorithm>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/section_kind.h"
#include "calc_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {
namespace {

using test::CalcTest;

// Expected file bytes, put together from the documented offsets alone.
class Expect {
 public:
  // The image starts as all zero bytes, so an offset that no call sets is still checked: the file
  // must hold zero there.
  explicit Expect(std::size_t size) : bytes_(size, '\0') {}
  Expect& Int(std::size_t at, std::int32_t v) {
    // memcpy allows offsets that are not aligned and keeps the byte order of the machine. There is
    // no range check, so the offset plus 4 must fit in the size given to the constructor.
    std::memcpy(&bytes_[at], &v, 4);
    return *this;
  }
  Expect& Float(std::size_t at, float v) {
    std::memcpy(&bytes_[at], &v, 4);
    return *this;
  }
  Expect& Byte(std::size_t at, std::uint8_t v) {
    bytes_[at] = static_cast<char>(v);
    return *this;
  }
  // A string[n]: length byte, then the text.
  Expect& Str(std::size_t at, const std::string& text) {
    // The length counts bytes, not characters, so Japanese text counts more than its visible
    // length. Bytes of the slot after the text stay zero, which makes the comparison cover the
    // padding too. Str(20, "1F") sets byte 20 to 2 and bytes 21 and 22 to the text.
    bytes_[at] = static_cast<char>(text.size());
    std::memcpy(&bytes_[at + 1], text.data(), text.size());
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Builds a whole counted file: a 4-byte record count, then the records back to back with no
// separator. An empty list gives four zero bytes, the form an empty floor file has on disk.
std::string Counted(const std::vector<Expect>& records) {
  std::string out(4, '\0');
  std::int32_t n = static_cast<std::int32_t>(records.size());
  std::memcpy(&out[0], &n, 4);
  for (const Expect& r : records) out += r.bytes();
  return out;
}

// Head of a level-1 or level-2 record: kind code, kind name, floor, floor text.
Expect LevelHead(std::size_t size, int code, const std::string& kindName, int floor,
                 const std::string& floorText) {
  // The name slot runs from 4 to 15, as the floor number starts at 16. Callers chain their own
  // fields onto the returned image, from 31 or 32 on.
  Expect e(size);
  e.Int(0, code).Str(4, kindName).Int(16, floor).Str(20, floorText);
  return e;
}

// One column on floor 2 ("1F"): a block with a concrete line and one bar line
// whose remark carries a "%", its totals, detail texts and a bar-count entry.
class ColumnFloorTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // The values differ from zero where possible, so that a field written at the wrong offset
    // shows in CalcCondition.vrn and CalcCondition2.vrn.
    LastCondition.ShiyoSource = 2;
    LastCondition.PanelMinusMode = 1;
    LastCondition.IsKgOutput = 0;
    LastCondition.IsSuteKata = 1;
    LastCondition.IsLossRate = 1;
    LastCondition.YoboriPattern = 3;
    LastCondition2.IsOpenLackMinus = 1;
    LastCondition2.EarthMode = 2;
    LastCondition2.StrJoint = 1.5f;
    YoboriFixed = "0.5";
    ws->IsLossRate = 1;
    // These tables count from 1 while the file slots count from 0: LossRates[2] lands in the
    // second row, that of D13, and GasNames[21] lands in slot 20.
    ws->LossRates[2] = 4.0f;
    ws->GasNames[1] = "D10";
    ws->GasNames[21] = "D10/D13";

    // CurCalcLine is shared state, so it is reset before filling; fields left over from an earlier
    // block would otherwise add to the expected records.
    CalcLine_ClearInit();
    CurCalcLine.Name = "C1";
    CurCalcLine.Heading = "5  角柱";
    // Kind 1 comes out as the text "Fc24", the entry that BukkenMain.vrn holds at 43 + 7.
    CurCalcLine.ConKind = 1;
    CurCalcLine.ConFormula = "0.6*0.6*3.5";
    CurCalcLine.ConQty = "=1.26*1";
    CurCalcLine.ConResult = "1.26";
    CurCalcLine.BarName[0] = "主筋";
    CurCalcLine.BarSize[0] = "D13";
    CurCalcLine.BarFormula[0] = "3.5";
    CurCalcLine.BarQty[0] = "=3.50*8*1";
    // The text before the "%" is what the plain level-1 file keeps; the G file keeps the whole
    // remark.
    CurCalcLine.BarJoints[0] = "8%1";
    CurCalcLine.BarResult[0] = "28.00";
    ws->CalcLineList.Add(CurCalcLine);

    BuzaiRec_Clear();
    CurBuzaiRec.Name = "C1";
    CurBuzaiRec.MemberCount = 1;
    // Totals use index 1 and leave index 0 empty, so the expected offsets below are one 21-byte
    // slot past the start of each table.
    CurBuzaiRec.ConTotal[1] = "1.26";
    CurBuzaiRec.BarTotal[1] = "28.00";
    ws->BuzaiList.Add(CurBuzaiRec);

    SubRec_Clear();
    CurSubRec.ConDetail = "0.6A0.6B3.5";
    CurSubRec.KataDetail = "型枠";
    ws->SubList.Add(CurSubRec);

    THonsuNumberRec honsu{};
    honsu.Name = "C1";
    honsu.BarRow = 2;
    honsu.BarCount = 8;
    honsu.TokenNo = 1;
    honsu.LineName = "主筋";
    honsu.Place = "No.5";
    ws->HonsuList.Add(honsu);
  }

  // One calculation block turns into three records of 280 bytes: a heading with line code 0, the
  // concrete line with 101 and the bar line with 2101. All three repeat the same kind and floor
  // head. The remark is a parameter because it is the single difference between the two level-1
  // files.
  std::vector<Expect> Level1(const std::string& remark) {
    Expect head = LevelHead(280, 2, "柱", 2, "1F");
    head.Int(32, 0).Str(36, "C1").Str(83, "5  角柱");
    Expect con = LevelHead(280, 2, "柱", 2, "1F");
    con.Int(32, 101).Str(36, "コンクリート").Str(57, "Fc24").Str(83, "0.6*0.6*3.5").Str(184, "=1.26*1")
        .Str(215, "1.26");
    Expect bar = LevelHead(280, 2, "柱", 2, "1F");
    bar.Int(32, 2101).Str(36, "鉄筋").Str(57, "主筋").Str(78, "D13").Str(83, "3.5").Str(184, "=3.50*8*1")
        .Str(215, "28.00").Str(246, remark);
    return {head, con, bar};
  }
};

TEST_F(ColumnFloorTest, TailWritesTheFloorFilesByteForByte) {
  Tail(skColumn, 2);

  // The two files come from the same Tail call: "8%1" stays whole in the G file and is cut to "8"
  // in the other.
  EXPECT_EQ(File("C-Level1G_2.vrn"), Counted(Level1("8%1")));
  EXPECT_EQ(File("C-Level1_2.vrn"), Counted(Level1("8")));

  Expect l2 = LevelHead(7900, 2, "柱", 2, "1F");
  // Slot 1 of the tables: 44 + 21 is 65 for the concrete total and 4454 + 21 is 4475 for the bar
  // total. The member count stands at 40.
  l2.Str(31, "C1").Int(40, 1).Str(44 + 21 * 1, "1.26").Str(4454 + 21 * 1, "28.00");
  EXPECT_EQ(File("C-Level2_2.vrn"), Counted({l2}));
  // The Buzai file holds the same record as the level-2 file, so one image serves both.
  EXPECT_EQ(File("CBuzai_2.vrn"), Counted({l2}));

  // Two strings of 201 bytes each, one length byte plus 200 of text, make the 402 bytes.
  Expect sub(402);
  sub.Str(0, "0.6A0.6B3.5").Str(201, "型枠");
  EXPECT_EQ(File("C-Sub_2.vrn"), Counted({sub}));

  Expect honsu(156);
  honsu.Str(0, "C1").Int(12, 2).Int(16, 8).Int(20, 1).Str(24, "主筋").Str(55, "No.5");
  EXPECT_EQ(File("C-HonsuNumberData2.vrn"), Counted({honsu}));

  Expect cond(20);
  // The condition files hold a bare record with no count in front. IsKgOutput is 0, so just two
  // flag bytes are set, at 10 and 13, before the YoboriPattern value 3 at 16.
  cond.Int(0, 2).Int(4, 1).Byte(10, 1).Byte(13, 1).Int(16, 3);
  EXPECT_EQ(File("CalcCondition.vrn"), cond.bytes());

  Expect cond2(56);
  // Offsets 0, 4 and 8 carry the values set in SetUp; the ones from 12 on are not set by this
  // fixture.
  cond2.Byte(0, 1).Int(4, 2).Float(8, 1.5f).Int(12, 1).Int(16, 1).Int(20, 1).Str(40, "1");
  EXPECT_EQ(File("CalcCondition2.vrn"), cond2.bytes());

  EXPECT_EQ(File("YoboriData.vrn"), Expect(11).Str(0, "0.5").bytes());

  Expect main(8200);
  main.Str(0, "テスト物件").Str(41, "0").Str(43, "Fc21").Str(43 + 7, "Fc24").Str(743, "普通型枠")
      .Str(743 + 9, "打放し").Str(1643, "120.50").Str(1684, "480.25").Str(1725, "130.00");
  const char* names[] = {"D10", "D13", "D16"};
  const char* weights[] = {"0.560", "0.995", "1.560"};
  // All 100 rows are written, not just the three in use: unused rows have an empty name but still
  // the texts "0.000" and "0.00". The three tables adjoin, as 1766 + 5 * 100 is 2266 and 2266 + 21
  // * 100 is 4366. Row 1 shows the loss rate 4.00 from LossRates[2].
  for (int r = 0; r < 100; ++r) {
    if (r < 3) main.Str(1766 + 5 * r, names[r]);
    main.Str(2266 + 21 * r, r < 3 ? weights[r] : "0.000");
    main.Str(4366 + 21 * r, r == 1 ? "4.00" : "0.00");
  }
  main.Str(6466, "D10").Str(6466 + 11 * 20, "D10/D13");
  // Floor names take 11 bytes each, starting with floor 1, which is why floor 2 is called "1F".
  // The floor count follows at the very end of the record.
  main.Str(7093, "基礎").Str(7093 + 11, "1F").Str(7093 + 22, "2F").Int(8196, 3);
  EXPECT_EQ(File("BukkenMain.vrn"), main.bytes());

  // Columns have no misc lists and no other level files.
  EXPECT_FALSE(platform::fs::FileExists(dir / "C-Level1Z1_2.vrn"));
  // Six floor files plus the four run-wide ones; an extra file of any name breaks the count.
  EXPECT_EQ(platform::fs::ListFiles(dir.path()).size(), 10u);
}

// The first call leaves files with records in them. After the lists are emptied, the second call
// must shrink each floor file to its zero count, so neither appending nor skipping an empty list
// would pass.
TEST_F(ColumnFloorTest, RewritingReplacesTheFloorFiles) {
  Tail(skColumn, 2);
  BuzaiList_Free();
  CalcLineList_Free();
  SubList_Free();
  HonsuList_Free();
  Tail(skColumn, 2);
  for (const char* name : {"C-Level1G_2.vrn", "C-Level1_2.vrn", "C-Level2_2.vrn", "CBuzai_2.vrn",
                           "C-Sub_2.vrn", "C-HonsuNumberData2.vrn"})
    EXPECT_EQ(File(name), std::string(4, '\0')) << name;
}

// The run-wide files every floor writes again: while a run lasts, bytes equal
// to what it last wrote there are not written again (a file removed since then
// stays away, so the skip shows), changed bytes are; outside a run every call
// writes them.
TEST_F(ColumnFloorTest, RunWideFilesAreWrittenAgainOnlyWithOtherBytesDuringARun) {
  const char* const names[] = {"BukkenMain.vrn", "CalcCondition.vrn", "CalcCondition2.vrn", "YoboriData.vrn"};
  auto removeAll = [&] {
    for (const char* name : names) platform::fs::DeleteFile(dir / name);
  };
  std::map<std::string, std::string> written;
  // A non-null map marks a run in progress. The map belongs to this test, so the pointer is
  // cleared below before the map goes away.
  ws->RunWideWrites = &written;
  Tail(skColumn, 2);
  for (const char* name : names) EXPECT_TRUE(platform::fs::FileExists(dir / name)) << name;
  removeAll();
  Tail(skColumn, 3);  // the same bytes from the next floor
  for (const char* name : names) EXPECT_FALSE(platform::fs::FileExists(dir / name)) << name;
  // Changes the bytes of one run-wide file and leaves the other three as they were, to show that
  // the decision is made per file.
  YoboriFixed = "0.75";
  Tail(skColumn, 4);
  // The length byte is a literal of its own, because a hex escape would otherwise take the digit 0
  // that follows as part of itself.
  EXPECT_EQ(File("YoboriData.vrn").substr(0, 5), std::string("\x04") + "0.75");
  EXPECT_FALSE(platform::fs::FileExists(dir / "CalcCondition.vrn"));

  // Ends the run: even unchanged files must then come back after their removal.
  ws->RunWideWrites = nullptr;
  removeAll();
  Tail(skColumn, 5);
  for (const char* name : names) EXPECT_TRUE(platform::fs::FileExists(dir / name)) << name;
}

// Returns -1 for content too short to hold a count, which keeps that case apart from a real count
// of 0 and makes the loop in names run zero times.
std::int32_t CountOf(const std::string& bytes) {
  std::int32_t n = -1;
  if (bytes.size() >= 4) std::memcpy(&n, bytes.data(), 4);
  return n;
}

// Girder totals go to the four girder families, by name and count.
TEST_F(CalcTest, GirderFamiliesGoToTheirFiles) {
  const struct {
    // FB1G starts like a member of the FB family but ends in G and goes with FG. The last two
    // names differ just in their digit, and their counts 99992 and 99999 send them to G and FG.
    const char* name;
    int count;
  } members[] = {{"B1", 2}, {"FB1", 1}, {"FG1", 1}, {"G1", 3}, {"FB1G", 1}, {"耐3", 99992}, {"耐1", 99999}};
  for (const auto& m : members) {
    BuzaiRec_Clear();
    CurBuzaiRec.Name = m.name;
    CurBuzaiRec.MemberCount = m.count;
    ws->BuzaiList.Add(CurBuzaiRec);
  }
  auto names = [&](const std::string& file) {
    std::string bytes = File(file);
    std::string out;
    for (std::int32_t i = 0; i < CountOf(bytes); ++i) {
      // Skips the 4-byte count and steps by whole 7900-byte records; the name's length byte is at
      // 31 and its text starts at 32. Names are joined in file order, so the expected strings also
      // check that list order is kept.
      const char* rec = bytes.data() + 4 + 7900 * i;
      // The cast keeps a length byte above 127 from turning into a negative length.
      out += std::string(rec + 32, static_cast<unsigned char>(rec[31])) + " ";
    }
    return out;
  };

  IsGBSeperate = 1;
  Tail(skGirder, 1);
  EXPECT_EQ(names("FG-Level2_1.vrn"), "FG1 FB1G 耐1 ");
  EXPECT_EQ(names("FB-Level2_1.vrn"), "FB1 ");
  EXPECT_EQ(names("G-Level2_1.vrn"), "G1 耐3 ");
  EXPECT_EQ(names("B-Level2_1.vrn"), "B1 ");
  EXPECT_EQ(names("FBBuzai_1.vrn"), "FB1 ");
  EXPECT_EQ(names("BBuzai_1.vrn"), "B1 ");
  EXPECT_TRUE(platform::fs::FileExists(dir / "G-Level1_1.vrn"));

  // With the switch off, FB members join FG and B members join G, at their place in list order,
  // and the FB and B files list no names. The same list is written again without being refilled.
  IsGBSeperate = 0;
  Tail(skGirder, 1);
  EXPECT_EQ(names("FG-Level2_1.vrn"), "FB1 FG1 FB1G 耐1 ");
  EXPECT_EQ(names("FB-Level2_1.vrn"), "");
  EXPECT_EQ(names("G-Level2_1.vrn"), "B1 G1 耐3 ");
  EXPECT_EQ(names("B-Level2_1.vrn"), "");
  EXPECT_EQ(names("GBuzai_1.vrn"), "B1 G1 耐3 ");
}

TEST_F(CalcTest, SlabAndWallWriteTheirMiscKindFiles) {
  CalcLine_ClearInit();
  CurCalcLine.Name = "S1";
  ws->CalcLineListZ1.Add(CurCalcLine);
  // The same block is added twice, so the first misc kind has two records, the second none and the
  // third one; a mix-up of the three lists would change a file size.
  ws->CalcLineListZ1.Add(CurCalcLine);
  ws->CalcLineListZ3.Add(CurCalcLine);
  BuzaiRec_Clear();
  ws->BuzaiListZ2.Add(CurBuzaiRec);
  ws->SubListZ1.Add(TSubRec{});
  BuzaiRec_Clear();
  CurBuzaiRec.Name = "DS1";
  ws->BuzaiList.Add(CurBuzaiRec);

  Tail(skSlab, 2);
  // Misc level-1 blocks are stored whole at 62940 bytes each, not split into 280-byte lines as in
  // the main lists. Their level-2 record is 7868 bytes, also unlike the 7900 of the main file.
  EXPECT_EQ(File("S-Level1Z1_2.vrn").size(), 4u + 2u * 62940u);
  EXPECT_EQ(File("S-Level1Z2_2.vrn").size(), 4u);
  EXPECT_EQ(File("S-Level1Z3_2.vrn").size(), 4u + 62940u);
  EXPECT_EQ(File("S-Level2Z2_2.vrn").size(), 4u + 7868u);
  EXPECT_EQ(File("S-Sub_Z1_2.vrn").size(), 4u + 402u);
  // The name DS1 takes the member out of the ordinary slab file and into the Do files, so the
  // counts are 1 and 0.
  EXPECT_EQ(CountOf(File("Do-Level2_2.vrn")), 1);
  EXPECT_EQ(CountOf(File("S-Level2_2.vrn")), 0);
  EXPECT_EQ(CountOf(File("DoBuzai_2.vrn")), 1);
  EXPECT_EQ(CountOf(File("S-HonsuNumberData2.vrn")), 0);

  Tail(skWall, 2);
  for (const char* name : {"W-Level1Z1_2.vrn", "W-Level1Z2_2.vrn", "W-Level1Z3_2.vrn", "W-Level2Z1_2.vrn",
                           "W-Level2Z2_2.vrn", "W-Level2Z3_2.vrn", "W-Sub_Z1_2.vrn", "W-Sub_Z2_2.vrn",
                           "W-Sub_Z3_2.vrn", "W-Level1_2.vrn", "W-Level2_2.vrn", "WBuzai_2.vrn",
                           "W-Sub_2.vrn", "W-HonsuNumberData2.vrn"})
    EXPECT_TRUE(platform::fs::FileExists(dir / name)) << name;
}

// Every kind's file names, as they are on disk (the stair stems are upper case).
TEST_F(CalcTest, EachKindWritesItsStems) {
  const struct {
    int kind;
    // Order matters: the loop reads entry 0 as the level-1 file and entry 1 as the level-2 file.
    std::vector<std::string> files;
  } cases[] = {
      {skFooting, {"F-Level1_1.vrn", "F-Level2_1.vrn", "FBuzai_1.vrn", "F-Sub_1.vrn", "F-HonsuNumberData1.vrn"}},
      {skPedestal, {"BC-Level1_1.vrn", "BC-Level2_1.vrn", "BCBuzai_1.vrn", "BC-Sub_1.vrn", "BC-HonsuNumberData1.vrn"}},
      {skRPlate, {"R-Level1_1.vrn", "R-Level2_1.vrn", "RBuzai_1.vrn", "R-Sub_1.vrn", "R-HonsuNumberData1.vrn"}},
      {skStair, {"STR-Level1_1.vrn", "STR-Level2_1.vrn", "STRBuzai_1.vrn", "STR-Sub_1.vrn"}},
      {skZatsu1, {"Z1-Level1_1.vrn", "Z1-Level2_1.vrn", "Z1Buzai_1.vrn", "Z1-Sub_1.vrn"}},
      {skZatsu2, {"Z2-Level1_1.vrn", "Z2-Level2_1.vrn", "Z2Buzai_1.vrn", "Z2-Sub_1.vrn"}},
      {skZatsu3, {"Z3-Level1_1.vrn", "Z3-Level2_1.vrn", "Z3Buzai_1.vrn", "Z3-Sub_1.vrn"}},
  };
  for (const auto& c : cases) {
    // A new folder for each kind keeps the files of the previous one out of the listing.
    test::TempFolder folder;
    ws->WorkDir = folder.path();
    Tail(c.kind, 1);
    std::vector<std::string> expected = c.files;
    for (const char* summary : {"BukkenMain.vrn", "CalcCondition.vrn", "CalcCondition2.vrn", "YoboriData.vrn"})
      expected.push_back(summary);
    // Both lists are sorted, so the check does not depend on listing order. Equality also catches
    // files that the kind must not write, such as a HonsuNumberData file for stairs.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> onDisk = platform::fs::ListFiles(folder.path());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, expected) << "kind " << c.kind;
    // An empty floor writes level files that hold only the count 0.
    EXPECT_EQ(test::ReadBytes(folder / c.files[0]), std::string(4, '\0'));
    EXPECT_EQ(test::ReadBytes(folder / c.files[1]), std::string(4, '\0'));
    if (c.kind == skStair) {
      // Readers that spell the stems "Str-Level2_" and "StrBuzai_" find the files.
      EXPECT_TRUE(platform::fs::FileExists(folder / "Str-Level2_1.vrn"));
      EXPECT_TRUE(platform::fs::FileExists(folder / "StrBuzai_1.vrn"));
    }
  }
}

// Each case breaks one precondition and puts back the one before, so the exception can come from a
// single cause: section 0, floor 101 above the limit of 100, an empty folder name, and a folder
// that does not exist. The last one fails in the file layer and has its own exception type.
TEST_F(CalcTest, WritersRefuseNoKindNoFolderAndReportAFailedFile) {
  ws->CalcSection = 0;
  ws->CalcFloor = 1;
  EXPECT_THROW(Lvl_FileWrite(), TCalcError);
  ws->CalcSection = skFooting;
  ws->CalcFloor = 101;
  EXPECT_THROW(Sub_FileWrite(), TCalcCapacityError);
  ws->CalcFloor = 1;
  std::string workDir = ws->WorkDir;
  ws->WorkDir.clear();
  EXPECT_THROW(Buzai_FileWrite(), TCalcError);
  ws->WorkDir = workDir + "/missing";
  EXPECT_THROW(Sub_FileWrite(), platform::fs::RecordFileError);
}

class ThirtyFloorTest : public CalcTest {
 protected:
  ThirtyFloorTest() : CalcTest(30) {}
};

// A 30-floor project: every floor gets its own files named without padding,
// with its floor number and name in every record, and the summary lists all
// 30 floor names.
TEST_F(ThirtyFloorTest, EveryFloorWritesItsOwnFiles) {
  for (int floor = 1; floor <= 30; ++floor) {
    // Without freeing the lists, floor 2 would also hold the block of floor 1.
    CalcLineList_Free();
    BuzaiList_Free();
    CalcLine_ClearInit();
    CurCalcLine.Name = "W1";
    CurCalcLine.KataResult = std::to_string(floor) + ".00";
    ws->CalcLineList.Add(CurCalcLine);
    BuzaiRec_Clear();
    CurBuzaiRec.Name = "W1";
    // The floor number goes into the data as well, so files swapped between floors would not
    // compare equal.
    CurBuzaiRec.MemberCount = floor;
    ws->BuzaiList.Add(CurBuzaiRec);
    Tail(skWall, floor);
  }
  // Reading starts after the last floor is written, so a floor that overwrote the file of another
  // would be found.
  for (int floor = 1; floor <= 30; ++floor) {
    std::string f = std::to_string(floor);
    std::string floorName = floor == 1 ? "基礎" : std::to_string(floor - 1) + "F";
    Expect head = LevelHead(280, 6, "壁", floor, floorName);
    head.Int(32, 0).Str(36, "W1");
    Expect kata = LevelHead(280, 6, "壁", floor, floorName);
    // Formwork is the sole result set, so the block gives two records, the heading and this one,
    // with no concrete or bar line.
    kata.Int(32, 201).Str(36, "型枠").Str(57, "普通型枠").Str(215, f + ".00");
    EXPECT_EQ(File("W-Level1_" + f + ".vrn"), Counted({head, kata})) << floor;
    Expect l2 = LevelHead(7900, 6, "壁", floor, floorName);
    l2.Str(31, "W1").Int(40, floor);
    EXPECT_EQ(File("W-Level2_" + f + ".vrn"), Counted({l2})) << floor;
  }
  std::string main = File("BukkenMain.vrn");
  // Stops here on a wrong size, since the fixed offsets below would read past the end of a shorter
  // file.
  ASSERT_EQ(main.size(), 8200u);
  std::int32_t count = 0;
  std::memcpy(&count, main.data() + 8196, 4);
  EXPECT_EQ(count, 30);
  // Floor 30 uses slot 29, at 7093 + 319 = 7412: length 3, then "29F". The next slot must have
  // length 0.
  EXPECT_EQ(main.substr(7093 + 11 * 29, 4), std::string("\x03" "29F", 4));
  EXPECT_EQ(main[7093 + 11 * 30], '\0');
}

class HundredFloorTest : public CalcTest {
 protected:
  HundredFloorTest() : CalcTest(100) {}
};

TEST_F(HundredFloorTest, TheLastFloorHasItsSlotEverywhere) {
  // Floor and line numbers index this table directly, so it needs at least 101 by 501 entries.
  ws->PlanLineNames[100][500] = "Y1";
  Tail(skFooting, 100);
  EXPECT_EQ(File("F-Level1_100.vrn"), std::string(4, '\0'));
  std::string main = File("BukkenMain.vrn");
  // The last name slot starts at 8182 and ends at 8192, just before the count at 8196.
  EXPECT_EQ(main.substr(7093 + 11 * 99, 4), std::string("\x03" "99F", 4));
  std::int32_t count = 0;
  std::memcpy(&count, main.data() + 8196, 4);
  EXPECT_EQ(count, 100);
}

}  // namespace
}  // namespace vorn
