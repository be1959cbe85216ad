/*
 * Checks how opening rows typed as text become fixed-size records, how those records are kept in
 * one file per floor, and how the table model moves between floors. The conversion tests pass a
 * row through EasyTateguRecordOf and back through EasyTateguRowOf. The model tests save through
 * EasyTategu_Write or ChangeFloor and then read the floor's file, so they see what reached the
 * disk and not just what the model holds. The bar names must be set before a diameter is
 * converted, because a record stores a diameter as its row in that table.
 */
#include "openings/easy_tategu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "openings/bar_table_fixture.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Overwrites cells 1 to 6 and leaves the others as InitEntryRow gives them, so a test can spoil or
// fill one more cell by its index.
EasyTateguRow Row(int number, const char* name, const char* vDia, const char* vCount, const char* places = "1") {
  EasyTateguRow row = InitEntryRow(number);
  row[1] = name;
  row[2] = "W15";
  row[3] = "5";
  row[4] = places;
  row[5] = vDia;
  row[6] = vCount;
  return row;
}

class EasyTategu : public ::testing::Test {
 protected:
  void SetUp() override { test::SetDefaultBarNames(); }
  TempFolder dir;
};

TEST_F(EasyTategu, FileRoundTripsByteForByte) {
  // Two records with bytes behind the strings and in the reserved tail.
  std::string bytes(4 + 2 * sizeof(TEasyTateguRec), '\0');
  // The file begins with a 4-byte record count; the records follow it without a gap.
  std::int32_t n = 2;
  std::memcpy(bytes.data(), &n, 4);
  // The pattern repeats only after 256 bytes, so a byte that is cleared or shifted on the way
  // shows up in the comparison.
  for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  // The pattern would leave 28 here (4 * 7), more than the 6 bytes a name keeps.
  bytes[4] = 3;  // name length
  test::WriteBytes(dir / "EasyTategu3.vrn", bytes);

  std::vector<TEasyTateguRec> recs = ReadEasyTateguFile(dir.path(), 3);
  ASSERT_EQ(recs.size(), 2u);
  WriteEasyTateguFile(dir.path(), 4, recs);
  EXPECT_EQ(ReadBytes(dir / "EasyTategu4.vrn"), bytes);
}

TEST_F(EasyTategu, RowsBecomeRecordsAndComeBackAsTheyWereTyped) {
  struct Case {
    const char* dia;
    const char* count;
    // In the order Bar1, Bar2, Count1, Count2. With two diameters a single count is split, the
    // larger half first: 5 becomes 3 and 2, 4 becomes 2 and 2. With one diameter it stays whole, 5
    // and 0.
    TEasyBarSet stored;
    const char* shownDia;
    const char* shownCount;
  } cases[] = {
      {"D13.D10", "本2.1", {2, 1, 2, 1}, "D13.D10", "本2.1"},
      {"D13.D10", "本5", {2, 1, 3, 2}, "D13.D10", "本3.2"},
      {"D13", "本5", {2, 0, 5, 0}, "D13", "本5"},
      {"D13.16", "本4", {2, 3, 2, 2}, "D13.D16", "本2.2"},
      {"D", "本3", {0, 0, 3, 0}, "D", "本3"},
      {"", "", {0, 0, 0, 0}, "D", "本"},
  };
  for (const Case& c : cases) {
    TEasyTateguRec rec = EasyTateguRecordOf(Row(1, "AW1", c.dia, c.count), 1);
    EXPECT_EQ(rec.Vertical.Bar1, c.stored.Bar1) << c.dia;
    EXPECT_EQ(rec.Vertical.Bar2, c.stored.Bar2) << c.dia;
    EXPECT_EQ(rec.Vertical.Count1, c.stored.Count1) << c.dia << c.count;
    EXPECT_EQ(rec.Vertical.Count2, c.stored.Count2) << c.dia << c.count;
    // The row is rebuilt from the record alone, so it shows the normal form and not the typed one:
    // "D13.16" comes back as "D13.D16".
    EasyTateguRow shown = EasyTateguRowOf(rec, 1);
    EXPECT_EQ(shown[5], c.shownDia);
    EXPECT_EQ(shown[6], c.shownCount);
  }
}

TEST_F(EasyTategu, RecordFieldsFollowTheirCells) {
  EasyTateguRow row = Row(1, "AW12", "D13", "本2", "3");
  row[11] = "2";
  row[12] = "0";
  row[13] = "1";
  row[14] = "2";  // only the number 1 switches a deduction on
  TEasyTateguRec rec = EasyTateguRecordOf(row, 1);
  EXPECT_EQ(rec.Name.str(), "AW12");
  EXPECT_EQ(rec.Wall.str(), "W15");
  EXPECT_EQ(rec.Position.str(), "5");
  EXPECT_EQ(rec.Places, 3);
  EXPECT_EQ(rec.LengthType.str(), "2");
  EXPECT_EQ(rec.DeductConcrete, 0);
  EXPECT_EQ(rec.DeductFormwork, 1);
  EXPECT_EQ(rec.DeductRebar, 0);
  // The typed "2" is lost: the record holds 0, and the cell is rebuilt from that.
  EXPECT_EQ(EasyTateguRowOf(rec, 1)[14], "0");
  // The record keeps one byte of the position: a blank before the code was
  // kept in place of the code, an opening without a position.
  row[3] = " 5";
  EXPECT_EQ(EasyTateguRecordOf(row, 1).Position.str(), "5");
}

TEST_F(EasyTategu, FloorZeroOpensFloorOneAndAnEmptyFloorSavesNoRows) {
  std::int32_t curFloor = 0;
  // The model works on the caller's curFloor, so a floor it opens or changes to is seen here
  // without asking the model.
  EasyTateguModel model(dir.path(), curFloor);
  model.Open();
  EXPECT_EQ(curFloor, 1);
  EXPECT_EQ(model.DataRows(), 0);
  EXPECT_EQ(model.EntryRow, InitEntryRow(1));
  model.EasyTategu_Write();
  // Just the count, zero; the entry row is not a data row and is not written.
  EXPECT_EQ(ReadBytes(dir / "EasyTategu1.vrn"), std::string(4, '\0'));
}

TEST_F(EasyTategu, FloorChangeSavesTheFloorLeftAndCopyReplacesTheRows) {
  std::int32_t curFloor = 2;
  EasyTateguModel model(dir.path(), curFloor);
  model.Open();
  model.Rows.push_back(Row(1, "AW1", "D13", "本2"));
  // Floor 2 is written before floor 3 is loaded; floor 3 has no file yet and so gives no rows.
  model.ChangeFloor(3);
  EXPECT_EQ(curFloor, 3);
  EXPECT_EQ(model.DataRows(), 0);
  EXPECT_EQ(ReadEasyTateguFile(dir.path(), 2).size(), 1u);

  model.ChangeFloor(2);
  ASSERT_EQ(model.DataRows(), 1);
  EXPECT_EQ(model.Rows[0][1], "AW1");
  // The entry row carries the number after the last data row.
  EXPECT_EQ(model.EntryRow[0], "2");

  EXPECT_EQ(model.CopyRefusal(2), "同じ階のコピーは指定できません。");
  // An empty text means that the copy may go ahead.
  EXPECT_EQ(model.CopyRefusal(5), "");
  model.CopyFromFloor(5);  // a floor without a file
  EXPECT_EQ(curFloor, 2);
  // The current floor is still 2, so its file is overwritten with the rows taken from floor 5,
  // which are none: AW1 is gone.
  model.EasyTategu_Write();
  EXPECT_EQ(ReadBytes(dir / "EasyTategu2.vrn"), std::string(4, '\0'));
}

TEST_F(EasyTategu, NonIntegerCellRefusesTheSaveAndKeepsTheFile) {
  std::int32_t curFloor = 1;
  EasyTateguModel model(dir.path(), curFloor);
  model.Rows.push_back(Row(1, "AW1", "D13", "本2"));
  model.EasyTategu_Write();
  const std::string before = ReadBytes(dir / "EasyTategu1.vrn");

  struct Case {
    int col;
    const char* text;
    // The start of the expected message: the row number and the column heading.
    const char* named;
  } cases[] = {{4, "2.5", "No2の箇所数"}, {6, "本x", "No2の【縦】総本数"}, {13, "yes", "No2の型控除"},
               // Kept whole, these would take 999 openings out of the wall or read "16" as 1.
               {4, "999", "No2の箇所数"}, {4, "-1", "No2の箇所数"}, {3, "16", "No2の建具位置"},
               {8, "本-1", "No2の【横】総本数"},
               // Cut to the 6 bytes a name keeps, these would name another opening or wall.
               {1, "NOSUCHNAME99", "No2の建具名称"}, {2, "WALL123", "No2の壁名称"}};
  for (const Case& c : cases) {
    // Drops the bad row of the case before and keeps the good first row, so each case has one
    // fault, in row 2.
    model.Rows.resize(1);
    model.Rows.push_back(Row(2, "AW2", "D13", "本2"));
    model.Rows[1][c.col] = c.text;
    try {
      model.EasyTategu_Write();
      ADD_FAILURE() << "saved " << c.text;
    } catch (const EasyTateguError& e) {
      // rfind with position 0 can only match at the start, so this tests that the message begins
      // with c.named.
      EXPECT_EQ(std::string(e.what()).rfind(c.named, 0), 0u) << e.what();
    }
    EXPECT_EQ(ReadBytes(dir / "EasyTategu1.vrn"), before);
    // A refused floor change stays on the floor, nothing lost.
    EXPECT_THROW(model.ChangeFloor(2), EasyTateguError);
    EXPECT_EQ(curFloor, 1);
    EXPECT_EQ(model.DataRows(), 2);
  }
}

TEST_F(EasyTategu, CloseProblemsListEveryIncompleteRow) {
  std::int32_t curFloor = 1;
  EasyTateguModel model(dir.path(), curFloor);
  model.Rows.push_back(Row(1, "AW1", "D13", "本2"));
  // One row with four faults: they are listed in column order, and the complete first row adds
  // nothing.
  EasyTateguRow bad = Row(2, "", "D13", "本2", "0");
  bad[2] = "";
  bad[3] = "a";
  model.Rows.push_back(bad);
  std::vector<std::string> expected = {
      "No2の建具名称が空になっています。", "No2の壁名称が空になっています。",
      "No2の建具位置の指定が適当でありません。", "No2の箇所数がゼロになっています。"};
  EXPECT_EQ(model.CloseProblems(), expected);
}

}  // namespace
}  // namespace vorn
