// The three result tables: creation of the missing ones with their layouts
// and indexes, rows that survive a close, the ranges the level pages set, and
// the refusals.

#include "results/tables/result_tables.h"

#include "platform/db/pxlib.h"
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/db_error_text.h"
#include "platform/db/paradox_file.h"
#include "platform/db/paradox_probe.h"
#include "platform/fs/files.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace db = platform::db;
namespace fs = platform::fs;
using test::ProbeTable;
using test::TempFolder;

using test::DbErrorOf;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Keeps the order of IndexDefs, since callers compare the result as a list. The primary key does
// not appear in it: Name.DB has a key of one field and still gives an empty list.
std::vector<std::string> IndexNames(const db::TTable& table) {
  std::vector<std::string> names;
  for (const db::TIndexDef& index : table.IndexDefs()) names.push_back(index.Name);
  return names;
}

TEST(ResultTables, OpeningAMissingFolderCreatesItAndTheThreeEmptyTables) {
  TempFolder home;
  const std::string folder = home / "Tmp";
  TPrtTables tables;
  Prt_OpenTables(tables, folder);
  ASSERT_TRUE(fs::DirectoryExists(folder));
  EXPECT_FALSE(tables.tbl_Name.Active());  // the tables stay closed

  // The layout is checked on the files themselves, by path, and not through the TTable objects
  // that have just created them.
  const auto name = ProbeTable(folder + "/Name.DB");
  const auto lvl1 = ProbeTable(folder + "/ﾚﾍﾞﾙ1.DB");
  const auto lvl2 = ProbeTable(folder + "/ﾚﾍﾞﾙ2.DB");
  // Stops the test here if a file did not open, because the cases below index into the field
  // lists.
  ASSERT_TRUE(name.opened && lvl1.opened && lvl2.opened);
  // 1 ordinal, 1 unit class, 5 concrete names, 5 formwork names, 3 areas, 20 * 3 rebar fields, 57
  // weld names, 2 flag texts, 100 floor names and 1 floor count make 235.
  EXPECT_EQ(name.fields.size(), 235u);
  EXPECT_EQ(lvl1.fields.size(), 14u);
  // 9 leading fields and 5 + 5 + 10 + 40 + 1 + 57 = 118 amounts make 127.
  EXPECT_EQ(lvl2.fields.size(), 127u);
  // Record sizes from the field tables: Integer 4 bytes, Numeric 8, Char(n) n.
  // Name.DB: 4 + 1 + 5*6 + 5*8 + 3*8 + 20*(10+8+8) + 57*10 + 20 + 57 + 100*10 + 4
  EXPECT_EQ(name.recordSize, 2270);
  // ﾚﾍﾞﾙ1.DB: 4+4+10+4+10+4+4+20+20+4+100+30+30+30
  EXPECT_EQ(lvl1.recordSize, 274);
  // ﾚﾍﾞﾙ2.DB: 4+4+4+40+4+40+4+40+4 + (5+5+10+40+1+57)*8
  EXPECT_EQ(lvl2.recordSize, 1088);
  // One data block holds Name.DB's record with its 6-byte block header.
  EXPECT_GE(name.blockSize, 2270 + 6);

  // The cases lie mostly at the first and last fields of the repeated groups, so a group of the
  // wrong length shows as a shifted number. Rebar fields of Name.DB come in threes from 16, so the
  // 20th name is 16 + 19 * 3 = 73. In ﾚﾍﾞﾙ2.DB they come in pairs from 30, so 鉄筋Kg20 is 31 + 19 *
  // 2 = 69.
  struct Case {
    const test::ProbedTable* table;
    int number;  // 1-based, as the layouts count
    const char* field;
    int type;
    int size;
  } cases[] = {
      {&name, 1, "ﾚｺｰﾄﾞ序数", pxfLong, 4},      {&name, 2, "単位区分", pxfAlpha, 1},
      {&name, 3, "ｺﾝｸﾘｰﾄ名称1", pxfAlpha, 6},   {&name, 12, "型枠名称5", pxfAlpha, 8},
      {&name, 15, "施工面積", pxfNumber, 8},     {&name, 16, "鉄筋名称01", pxfAlpha, 10},
      {&name, 17, "単位重量01", pxfNumber, 8},   {&name, 18, "ロス比率01", pxfNumber, 8},
      {&name, 73, "鉄筋名称20", pxfAlpha, 10},   {&name, 75, "ロス比率20", pxfNumber, 8},
      {&name, 76, "圧接名称01", pxfAlpha, 10},   {&name, 132, "圧接名称57", pxfAlpha, 10},
      {&name, 133, "鉄筋FLG", pxfAlpha, 20},     {&name, 134, "圧接FLG", pxfAlpha, 57},
      {&name, 135, "階名称001", pxfAlpha, 10},   {&name, 234, "階名称100", pxfAlpha, 10},
      {&name, 235, "階数", pxfLong, 4},          {&lvl1, 1, "ﾚｺｰﾄﾞ序数", pxfLong, 4},
      {&lvl1, 6, "明細区分1", pxfLong, 4},       {&lvl1, 10, "名称3", pxfAlpha, 4},
      {&lvl1, 11, "計算式1", pxfAlpha, 100},     {&lvl1, 14, "備考", pxfAlpha, 30},
      {&lvl2, 2, "集計ﾚﾍﾞﾙ", pxfLong, 4},        {&lvl2, 7, "Ｎｏ", pxfLong, 4},
      {&lvl2, 9, "ヵ所数", pxfLong, 4},          {&lvl2, 10, "ｺﾝｸﾘｰﾄ1", pxfNumber, 8},
      {&lvl2, 19, "型枠5", pxfNumber, 8},        {&lvl2, 20, "土工事01", pxfNumber, 8},
      {&lvl2, 29, "土工事10", pxfNumber, 8},     {&lvl2, 30, "鉄筋01", pxfNumber, 8},
      {&lvl2, 31, "鉄筋Kg01", pxfNumber, 8},     {&lvl2, 69, "鉄筋Kg20", pxfNumber, 8},
      {&lvl2, 70, "鉄筋Kg計", pxfNumber, 8},     {&lvl2, 71, "圧接01", pxfNumber, 8},
      {&lvl2, 127, "圧接57", pxfNumber, 8},
  };
  for (const Case& c : cases) {
    // The case numbers count from 1 and the vector from 0. at() throws on a number past the end,
    // where [] would read outside the vector.
    const test::ProbedField& f = c.table->fields.at(c.number - 1);
    EXPECT_EQ(f.name, c.field) << c.number;
    EXPECT_EQ(f.type, c.type) << c.field;
    EXPECT_EQ(f.size, c.size) << c.field;
  }
  for (const auto* t : {&name, &lvl1, &lvl2}) {
    EXPECT_EQ(t->records, 0);
    // The pxlib type of a .DB file that has a primary key, which goes with the one key field
    // checked next.
    EXPECT_EQ(t->fileType, pxfFileTypIndexDB);
    EXPECT_EQ(t->primaryKeyFields, 1);
    // Code page 932 is the Japanese one of Windows. It stores a full-width character in two bytes
    // and a half-width katakana in one, and the Char(n) sizes count these bytes.
    EXPECT_EQ(t->codePage, 932);
  }

  EXPECT_TRUE(IndexNames(tables.tbl_Name).empty());
  EXPECT_EQ(IndexNames(tables.tbl_Lvl1), (std::vector<std::string>{"Index1", "Index2"}));
  EXPECT_EQ(IndexNames(tables.tbl_Lvl2), (std::vector<std::string>{"Index1", "Index2", "Index9"}));
  EXPECT_EQ(tables.tbl_Lvl2.IndexDefs()[2].Fields, (std::vector<std::string>{"集計ﾚﾍﾞﾙ", "階区分", "部材区分"}));
  // A table without rows has to open without an error and stand at its end straight after First.
  for (db::TTable* table : {&tables.tbl_Name, &tables.tbl_Lvl1, &tables.tbl_Lvl2}) {
    table->Open();
    table->First();
    EXPECT_TRUE(table->Eof()) << table->TableName();
    table->Close();
  }
}

TEST(ResultTables, OnlyTheMissingTableIsCreatedAndTheOthersKeepTheirRows) {
  TempFolder folder;
  {
    // The block ends the life of this first set of tables before a file is deleted, so the second
    // set below starts from the disk alone.
    TPrtTables tables;
    Prt_OpenTables(tables, folder.path());
    tables.tbl_Name.Open();
    tables.tbl_Name.Insert();
    tables.tbl_Name.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
    tables.tbl_Name.FieldByName("階数").SetAsInteger(3);
    tables.tbl_Name.Post();
    tables.tbl_Name.Close();
    tables.tbl_Lvl1.Open();
    tables.tbl_Lvl1.Insert();
    tables.tbl_Lvl1.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
    tables.tbl_Lvl1.FieldByName("計算式1").SetAsString("1.00*2.00");
    tables.tbl_Lvl1.Post();
    tables.tbl_Lvl1.Close();
  }
  ASSERT_TRUE(fs::DeleteFile(folder / "ﾚﾍﾞﾙ2.DB"));
  // Whole files are kept for the comparison, taken after the rows were written and before the
  // second opening. Equal bytes show that the files were not created anew, which a look at the
  // rows alone would show less strictly.
  const auto nameBytes = fs::ReadFile(folder / "Name.DB");
  const auto lvl1Bytes = fs::ReadFile(folder / "ﾚﾍﾞﾙ1.DB");

  TPrtTables tables;
  Prt_OpenTables(tables, folder.path());
  EXPECT_EQ(fs::ReadFile(folder / "Name.DB"), nameBytes);
  EXPECT_EQ(fs::ReadFile(folder / "ﾚﾍﾞﾙ1.DB"), lvl1Bytes);
  EXPECT_EQ(ProbeTable(folder / "ﾚﾍﾞﾙ2.DB").fields.size(), 127u);
  EXPECT_EQ(IndexNames(tables.tbl_Lvl2), (std::vector<std::string>{"Index1", "Index2", "Index9"}));
  tables.tbl_Name.Open();
  EXPECT_EQ(tables.tbl_Name.FieldByName("階数").AsInteger(), 3);
  tables.tbl_Lvl1.Open();
  tables.tbl_Lvl1.SetIndexName(kIndex2);  // the existing table has its indexes too
  EXPECT_EQ(tables.tbl_Lvl1.FieldByName("計算式1").AsString(), "1.00*2.00");
}

// Every field of a Name.DB record: texts by width ("地中大梁", half-width
// "ﾚｺｰﾄﾞ", 100 floor names), numbers 0.995 and -1.2 in turn.
std::string NameText(const db::TFieldDef& f, int number) {
  // Widths 1, 6, 8, 20 and 57 each belong to one kind of text field in Name.DB, so the size is
  // enough to choose the value. Width 10 is shared by rebar, weld and floor names, and there the
  // field's name and number decide.
  if (f.Size == 1) return "1";
  if (f.Size == 6) return "ﾚｺｰﾄﾞ";
  if (f.Size == 8) return "Fc" + std::to_string(number);
  if (f.Size == 20) return "10101010101010101010";
  if (f.Size == 57) return std::string(57, '1');
  // The floor names begin at field 135, so field 135 gives "1Ｆ" and field 234 gives "100Ｆ".
  if (f.Name.rfind("階名称", 0) == 0) return std::to_string(number - 134) + "Ｆ";
  // Field 16 is 鉄筋名称01, whose four full-width characters take 8 of its 10 bytes. The others carry
  // their own field number, so a value that lands in the wrong field is noticed.
  return number == 16 ? "地中大梁" : "D" + std::to_string(number);
}

TEST(ResultTables, ARecordOfEveryFieldAndLevelRowsReadBackEqual) {
  TempFolder folder;
  const auto& nameFields = NameTableFields();
  const auto& lvl2Fields = Lvl2TableFields();
  {
    TPrtTables tables;
    Prt_OpenTables(tables, folder.path());
    db::TTable& name = tables.tbl_Name;
    name.Open();
    name.Insert();
    // i counts from 0 while NameText takes the number from 1, hence i + 1 here and in the loop
    // that reads back. Integer fields are passed over and set by hand after the loop.
    for (std::size_t i = 0; i < nameFields.size(); ++i) {
      const db::TFieldDef& f = nameFields[i];
      const db::TField field = name.FieldByName(f.Name);
      if (f.DataType == db::TFieldType::ftString) field.SetAsString(NameText(f, i + 1));
      if (f.DataType == db::TFieldType::ftFloat) field.SetAsFloat(i % 2 ? 0.995 : -1.2);
    }
    name.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
    name.FieldByName("階数").SetAsInteger(100);
    name.Post();
    name.Close();

    db::TTable& lvl2 = tables.tbl_Lvl2;
    lvl2.Open();
    // Row 2 goes in before row 1. Reading back in the order 1, 2 then shows that the rows follow
    // the primary key and not the order of insertion.
    for (int row = 2; row >= 1; --row) {
      lvl2.Insert();
      for (std::size_t i = 0; i < lvl2Fields.size(); ++i) {
        const db::TField field = lvl2.FieldByName(lvl2Fields[i].Name);
        if (lvl2Fields[i].DataType == db::TFieldType::ftString) field.SetAsString("地中大梁" + std::to_string(row));
        // Differs for each row and field: row 2 at i = 9 gets 2009.25. A quarter is exact in
        // binary, so the sum is stored without rounding.
        if (lvl2Fields[i].DataType == db::TFieldType::ftFloat) field.SetAsFloat(row * 1000 + i + 0.25);
        // Field 0 is the ordinal, so the two rows get the keys 100 and 200; the other integers
        // follow the same rule, such as 208 for ヵ所数 in row 2.
        if (lvl2Fields[i].DataType == db::TFieldType::ftInteger) field.SetAsInteger(row * 100 + i);
      }
      lvl2.Post();
    }
    lvl2.Close();
  }
  // The same header values as on a newly created table, now after rows have been written to it.
  for (const char* file : {"Name.DB", "ﾚﾍﾞﾙ2.DB"}) {
    const auto probe = ProbeTable(folder / file);
    EXPECT_EQ(probe.primaryKeyFields, 1) << file;
    EXPECT_EQ(probe.codePage, 932) << file;
  }

  TPrtTables tables;
  Prt_OpenTables(tables, folder.path());
  tables.tbl_Name.Open();
  // Leaves out the first and the last field, the two integers. The expected values are worked out
  // again by the same rule of i as when writing.
  for (std::size_t i = 1; i + 1 < nameFields.size(); ++i) {
    const db::TFieldDef& f = nameFields[i];
    const db::TField field = tables.tbl_Name.FieldByName(f.Name);
    if (f.DataType == db::TFieldType::ftString) {
      EXPECT_EQ(field.AsString(), NameText(f, i + 1)) << f.Name;
    }
    if (f.DataType == db::TFieldType::ftFloat) {
      // An exact comparison on purpose: neither 0.995 nor -1.2 has an exact binary form, so
      // equality holds only if the stored double comes back unchanged.
      EXPECT_EQ(field.AsFloat(), i % 2 ? 0.995 : -1.2) << f.Name;
    }
  }
  // Written out as literals, because the loop above takes its expected texts from NameText and
  // would agree with a mistake in it.
  EXPECT_EQ(tables.tbl_Name.FieldByName("鉄筋名称01").AsString(), "地中大梁");
  EXPECT_EQ(tables.tbl_Name.FieldByName("階名称100").AsString(), "100Ｆ");
  EXPECT_EQ(tables.tbl_Name.FieldByName("階数").AsInteger(), 100);

  db::TTable& lvl2 = tables.tbl_Lvl2;
  lvl2.Open();
  // The table is closed and opened before this, so it starts on the first row. The assertion stops
  // the test if fewer than two rows come back.
  for (int row = 1; row <= 2; ++row, lvl2.Next()) {
    ASSERT_FALSE(lvl2.Eof());
    for (std::size_t i = 0; i < lvl2Fields.size(); ++i) {
      const db::TField field = lvl2.FieldByName(lvl2Fields[i].Name);
      if (lvl2Fields[i].DataType == db::TFieldType::ftString) {
        EXPECT_EQ(field.AsString(), "地中大梁" + std::to_string(row));
      }
      if (lvl2Fields[i].DataType == db::TFieldType::ftFloat) {
        EXPECT_EQ(field.AsFloat(), row * 1000 + i + 0.25);
      }
      if (lvl2Fields[i].DataType == db::TFieldType::ftInteger) {
        EXPECT_EQ(field.AsInteger(), int(row * 100 + i));
      }
    }
  }
}

// ﾚﾍﾞﾙ2.DB rows of levels 2 to 4: (ordinal, level, floor, kind, Ｎｏ).
class ResultRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    Prt_OpenTables(tables, folder.path());
    // The ordinals are deliberately out of step with the other keys: within level 2 the lowest
    // floor and kind belong to ordinal 4. An index that is ignored would give 1, 2, 3 and be seen
    // at once. In level 4, kAllCode stands in the field that a total sums over, and the grand
    // total, row 12, has it in both.
    struct Row {
      int ordinal, level, floor, kind, no;
    } rows[] = {
        {1, 2, 1, 7, 1},   {2, 2, 2, 1, 1},   {3, 2, 1, 7, 2},   {4, 2, 1, 1, 1},
        {5, 2, 2, 6, 1},   {6, 2, 2, 1, 2},   {7, 3, 1, 1, 0},   {8, 3, 1, 7, 0},
        {9, 4, kAllCode, 1, kAllCode},        {10, 4, 1, kAllCode, kAllCode},
        {11, 4, 2, kAllCode, kAllCode},       {12, 4, kAllCode, kAllCode, kAllCode},
        {13, 4, kAllCode, 7, kAllCode},
    };
    db::TTable& t = tables.tbl_Lvl2;
    t.Open();
    for (const Row& r : rows) {
      t.Insert();
      t.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(r.ordinal);
      t.FieldByName("集計ﾚﾍﾞﾙ").SetAsInteger(r.level);
      t.FieldByName("階区分").SetAsInteger(r.floor);
      t.FieldByName("部材区分").SetAsInteger(r.kind);
      t.FieldByName("Ｎｏ").SetAsInteger(r.no);
      t.Post();
    }
    t.Close();  // written and read again
    t.Open();
  }
  std::vector<int> Ordinals() {
    std::vector<int> ids;
    // Starts with First, so the list begins at the first row of the range in force. The limit of
    // 20 is above the 13 rows and ends the loop if the end of the table is never reported.
    for (tables.tbl_Lvl2.First(); !tables.tbl_Lvl2.Eof() && ids.size() < 20; tables.tbl_Lvl2.Next())
      ids.push_back(tables.tbl_Lvl2.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger());
    return ids;
  }
  TempFolder folder;
  TPrtTables tables;
};

// A range compares whole keys, field by field from the left, and takes both ends. Index1 orders by
// level, floor, kind, Ｎｏ and ordinal; Index2 has kind before floor. Under Index2 level 2 therefore
// gives kind 1 first (4, 2, 6), then kind 6 (5), then kind 7 (1, 3).
TEST_F(ResultRanges, LevelRangesFollowTheIndexKeyOrder) {
  struct Case {
    const char* index;
    db::TKeyValues start, end;
    std::vector<int> ordinals;
    const char* why;
  } cases[] = {
      {kIndex1, {2, 0, 0, 0, 0}, {2, 9999, 9999, 9999, 9999}, {4, 1, 3, 2, 6, 5},
       "level 2 by floor, kind, Ｎｏ, ordinal"},
      {kIndex2, {2, 0, 0, 0, 0}, {2, 9999, 9999, 9999, 9999}, {4, 2, 6, 5, 1, 3}, "level 2 by kind first"},
      {kIndex1, {2, 1, 7, 1, 1}, {2, kAllCode, kAllCode, 9999, 9999}, {1, 3, 2, 6, 5},
       "from row 1's own key: on over floor 2 with its smaller kind 1"},
      {kIndex1, {2, 1, 7, 1, 2}, {2, kAllCode, kAllCode, 9999, 9999}, {3, 2, 6, 5},
       "a start just above row 1's key leaves it out"},
      {kIndex1, {2, 0, 0, 0, 0}, {2, 2, 1, 1, 2}, {4, 1, 3, 2}, "an end equal to row 2's key takes it"},
      {kIndex1, {2, 0, 0, 0, 0}, {2, 2, 1, 1, 1}, {4, 1, 3}, "an end just below row 2's key leaves it out"},
      {kIndex1, {3, 0, 0, 0, 0}, {3, 9999, 9999, 9999, 9999}, {7, 8}, "level 3"},
      {kIndex2, {4, kAllCode, 0, 0, 0}, {4, kAllCode, 9999, 9999, 9999}, {10, 11},
       "level-4 floor totals; the grand total (floor 99999) lies above the end"},
      {kIndex1, {4, kAllCode, 0, 0, 0}, {4, kAllCode, 9999, 9999, 9999}, {9, 13},
       "level-4 kind totals; the grand total (kind 99999) lies above the end"},
  };
  db::TTable& t = tables.tbl_Lvl2;
  for (const Case& c : cases) {
    // The index comes first because it gives the range values their meaning: the second value is a
    // floor under Index1 and a kind under Index2. The same {4, kAllCode, ...} thus selects kind
    // totals with one and floor totals with the other.
    t.SetIndexName(c.index);
    t.SetRange(c.start, c.end);
    EXPECT_EQ(Ordinals(), c.ordinals) << c.why;
  }
}

TEST_F(ResultRanges, TotalRowLookUpAndTheEndsOfARange) {
  db::TTable& t = tables.tbl_Lvl2;
  // Index9 consists of level, floor and kind only, so the three values of each look-up form a full
  // key.
  t.SetIndexName(kIndex9);
  ASSERT_TRUE(t.FindKey({kLevelTotal, kAllCode, kAllCode}));
  EXPECT_EQ(t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger(), 12);
  // There is no floor 5. The look-up must fail and not settle for a neighbouring key.
  EXPECT_FALSE(t.FindKey({kLevelTotal, 5, kAllCode}));
  // Finds row 8, which is level 3, floor 1, kind 7, so the named codes agree with the numbers in
  // the rows above.
  ASSERT_TRUE(t.FindKey({kLevelFloorKind, 1, kKindGirder}));
  EXPECT_EQ(t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger(), 8);

  t.SetIndexName(kIndex1);
  // The rows of this range run 4, 1, 3, 2, 6, 5, so 4 is the first row and 5 the last in the
  // checks that follow.
  t.SetRange({2, 0, 0, 0, 0}, {2, 9999, 9999, 9999, 9999});
  t.First();
  t.Prior();
  EXPECT_TRUE(t.Bof());
  EXPECT_EQ(t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger(), 4);  // stays on the first row
  // From row 5 back to row 6 and on to row 5 again. Standing on the last row is not yet the end;
  // only one more Next sets Eof, and the cursor then still reads row 5.
  t.Last();
  t.Prior();
  t.Next();
  EXPECT_FALSE(t.Eof());
  t.Next();
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger(), 5);
}

TEST(ResultTables, CreationThatFailsNamesTableAndFolderAndAddsNoIndex) {
  TempFolder home;
  // A folder that cannot take the file: a folder named like the table stands
  // in the way for every user; a read-only folder for all but root.
  const std::string blocked = home / "blocked";
  ASSERT_TRUE(fs::ForceDirectories(blocked + "/Name.DB"));
  const std::string readOnly = home / "readonly";
  ASSERT_TRUE(fs::CreateFolder(readOnly));
  ASSERT_EQ(chmod(fs::OsPath(readOnly).c_str(), 0555), 0);
  for (const std::string& folder : {blocked, readOnly}) {
    // Permission bits do not hold root back, so the tables would be created there and no error
    // would come.
    if (folder == readOnly && geteuid() == 0) continue;
    TPrtTables tables;
    const std::string error = DbErrorOf([&] { Prt_OpenTables(tables, folder); });
    EXPECT_TRUE(Has(error, "Name.DB") && Has(error, folder)) << error;
    // Name.DB fails first, and the error has to end the whole opening: the two level tables get
    // neither indexes nor, as checked below for ﾚﾍﾞﾙ1.DB, a file.
    EXPECT_TRUE(tables.tbl_Lvl1.IndexDefs().empty());
    EXPECT_TRUE(tables.tbl_Lvl2.IndexDefs().empty());
    EXPECT_FALSE(fs::FileExists(folder + "/ﾚﾍﾞﾙ1.DB"));
  }
  // Gives back the write permission, without which entries cannot be removed from the folder.
  chmod(fs::OsPath(readOnly).c_str(), 0755);
  // A folder that cannot be created.
  ASSERT_TRUE(fs::WriteFile(home / "file", "x"));
  TPrtTables tables;
  // An ordinary file already has this name, so no folder can be made there, and the message has to
  // name the path.
  EXPECT_TRUE(Has(DbErrorOf([&] { Prt_OpenTables(tables, home / "file"); }), home / "file"));
}

TEST(ResultTables, ATableOfAnotherLayoutOrACutFileIsRefusedAtOpen) {
  TempFolder folder;
  std::vector<db::TFieldDef> withoutTotal;
  for (const db::TFieldDef& f : Lvl2TableFields())
    if (f.Name != "鉄筋Kg計") withoutTotal.push_back(f);
  // Written before Prt_OpenTables, which then finds the table present and leaves it as it is. It
  // has 126 of the 127 fields, and the difference is reported only when the table is opened.
  ASSERT_TRUE(db::CreateTableFile(folder / "ﾚﾍﾞﾙ2.DB", withoutTotal));
  TPrtTables tables;
  Prt_OpenTables(tables, folder.path());
  std::string error = DbErrorOf([&] { tables.tbl_Lvl2.Open(); });
  EXPECT_TRUE(Has(error, "鉄筋Kg計") && Has(error, "ﾚﾍﾞﾙ2.DB")) << error;

  // Prt_OpenTables has just created this file, as it was missing from the folder, so there is
  // content to take and cut.
  const std::string name = *fs::ReadFile(folder / "Name.DB");
  ASSERT_TRUE(fs::WriteFile(folder / "Name.DB", name.substr(0, name.size() - 100)));
  error = DbErrorOf([&] { tables.tbl_Name.Open(); });
  EXPECT_TRUE(Has(error, folder / "Name.DB")) << error;
  // A refused Open must leave the table closed, not half open on a damaged file.
  EXPECT_FALSE(tables.tbl_Name.Active());
}

}  // namespace
}  // namespace vorn
