// The table layer over Paradox files: cursor, indexes and ranges, editing,
// fields, and the files it reads and writes.

#include "platform/db/table.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/db_error_text.h"
#include "platform/db/paradox_file.h"
#include "platform/db/paradox_probe.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn::platform::db {
namespace {

using test::DbErrorOf;
using test::TempFolder;

const std::vector<TFieldDef> kFields{
    {"ID", TFieldType::ftInteger, 0}, {"A", TFieldType::ftInteger, 0}, {"B", TFieldType::ftInteger, 0},
    {"Name", TFieldType::ftString, 10}, {"Val", TFieldType::ftFloat, 0}};

class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateTableFile(dir / "T.DB", kFields));
    table.SetDatabaseName(dir.path());
    table.SetTableName("T.DB");
  }
  void Add(int id, int a, int b, const std::string& name = "", double val = 0) {
    table.Insert();
    table.FieldByName("ID").SetAsInteger(id);
    table.FieldByName("A").SetAsInteger(a);
    table.FieldByName("B").SetAsInteger(b);
    table.FieldByName("Name").SetAsString(name);
    table.FieldByName("Val").SetAsFloat(val);
    table.Post();
  }
  // IDs from the cursor to the end of the range.
  std::vector<int> Rest() {
    std::vector<int> ids;
    for (; !table.Eof(); table.Next()) {
      ids.push_back(table.FieldByName("ID").AsInteger());
      if (ids.size() > 100) break;
    }
    return ids;
  }
  std::vector<int> All() {
    table.First();
    return Rest();
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  TempFolder dir;
  TTable table;
};

TEST_F(Table, CursorStaysOnTheEndRowsAndSetsTheFlags) {
  table.Open();
  table.First();
  EXPECT_TRUE(table.Eof());  // empty: both flags
  EXPECT_TRUE(table.Bof());
  Add(3, 0, 0);
  Add(1, 0, 0);
  Add(2, 0, 0);
  EXPECT_EQ(All(), (std::vector<int>{1, 2, 3}));  // primary order, whatever the insert order

  table.First();
  EXPECT_TRUE(table.Bof());
  EXPECT_FALSE(table.Eof());
  table.Prior();  // on the first row: stays, Bof
  EXPECT_TRUE(table.Bof());
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 1);
  table.Next();
  EXPECT_FALSE(table.Bof());
  table.Last();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
  table.Prior();
  EXPECT_FALSE(table.Eof());
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 2);
  table.Next();
  EXPECT_FALSE(table.Eof());  // the last row itself is no end
  table.Next();               // past it: Eof, still on the last row
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
}

TEST_F(Table, RangeIsAnIntervalInKeyOrderWithBothEndsIncluded) {
  table.AddIndex("AB", {"A", "B", "ID"});
  table.Open();
  //     id  a  b
  Add(1, 1, 5);
  Add(2, 1, 7);
  Add(3, 2, 1);
  Add(4, 2, 9);
  Add(5, 3, 0);
  table.SetIndexName("AB");
  EXPECT_EQ(All(), (std::vector<int>{1, 2, 3, 4, 5}));
  struct Case {
    TKeyValues start, end;
    std::vector<int> ids;
    const char* why;
  } cases[] = {
      {{1, 7}, {2, 9}, {2, 3, 4}, "both bounds equal to a row's key: included; (2,1) lies inside though 1 < 7"},
      {{1, 6}, {2, 8}, {2, 3}, "bounds just around rows: (1,5) below the start, (2,9) above the end"},
      {{1, 8}, {2, 0}, {}, "between keys: nothing"},
      {{2}, {2}, {3, 4}, "one leading field: every row with a = 2"},
      {{1, 7, 2}, {3, 0, 5}, {2, 3, 4, 5}, "third field equal at the start and below the end"},
      {{1, 7, 3}, {3, 0, 4}, {3, 4}, "third field just past the start row and just below the end row"},
      {{3}, {1}, {}, "start above the end: empty"},
  };
  for (const Case& c : cases) {
    table.SetRange(c.start, c.end);
    EXPECT_EQ(All(), c.ids) << c.why;
    if (c.ids.empty()) {
      EXPECT_TRUE(table.Eof() && table.Bof()) << c.why;
    }
  }
  table.CancelRange();
  EXPECT_EQ(All().size(), 5u);
  // Switching the index drops the range.
  table.SetRange({2}, {2});
  table.SetIndexName("");
  EXPECT_EQ(All().size(), 5u);
  EXPECT_NE(DbErrorOf([&] { table.SetIndexName("Nope"); }).find("Nope"), std::string::npos);
}

TEST_F(Table, FindKeyMatchesLeadingFieldsWithinTheRange) {
  table.AddIndex("AB", {"A", "B"});
  table.Open();
  Add(1, 1, 5);
  Add(2, 2, 5);
  Add(3, 2, 6);
  table.SetIndexName("AB");
  EXPECT_TRUE(table.FindKey({2}));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 2);  // the first of a = 2
  EXPECT_TRUE(table.FindKey({2, 6}));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
  EXPECT_FALSE(table.FindKey({2, 7}));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);  // unmoved
  table.SetRange({2}, {2});
  EXPECT_FALSE(table.FindKey({1, 5}));  // outside the range
  table.SetIndexName("");
  EXPECT_TRUE(table.FindKey({1}));
  EXPECT_FALSE(table.FindKey({4}));
  EXPECT_TRUE(Has(DbErrorOf([&] { table.FindKey({"x"}); }), "ID"));  // a text for a number
}

TEST_F(Table, TextKeysIgnoreAsciiCaseButNeverTouchTrailBytes) {
  table.AddIndex("ByName", {"Name"});
  table.Open();
  Add(1, 0, 0, "abd");
  Add(2, 0, 0, "ABC");
  Add(3, 0, 0, "\x81\x61");  // ∥: trail byte 'a'
  Add(4, 0, 0, "\x81\x41");  // 、: what an upper-cased trail byte would make of ∥
  table.SetIndexName("ByName");
  EXPECT_EQ(All(), (std::vector<int>{2, 1, 4, 3}));  // "ABC" < "ABD" < 81 41 < 81 61
  ASSERT_TRUE(table.FindKey({"abc"}));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 2);
  ASSERT_TRUE(table.FindKey({"\x81\x61"}));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(table.FieldByName("Name").AsString(), "\x81\x61");
}

TEST_F(Table, PostPlacesTheRowByItsKeyAndRefusesATakenKey) {
  table.AddIndex("ByA", {"A"});
  table.Open();
  Add(1, 10, 0);
  Add(2, 20, 0);
  table.SetIndexName("ByA");
  table.First();
  table.Edit();
  table.FieldByName("A").SetAsInteger(30);
  table.Post();
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 1);  // the cursor follows the row
  EXPECT_TRUE(table.Eof() == false);
  EXPECT_EQ(All(), (std::vector<int>{2, 1}));

  table.Insert();
  table.FieldByName("ID").SetAsInteger(2);
  const std::string taken = DbErrorOf([&] { table.Post(); });
  EXPECT_TRUE(Has(taken, "T.DB")) << taken;
  EXPECT_EQ(table.State(), TDataSetState::dsInsert);  // the edit is kept
  table.FieldByName("ID").SetAsInteger(5);
  table.Post();
  EXPECT_EQ(All(), (std::vector<int>{5, 2, 1}));  // A empty sorts first

  table.First();
  EXPECT_TRUE(Has(DbErrorOf([&] { table.FieldByName("A").SetAsInteger(1); }), "編集中ではありません"));
  table.Edit();
  table.FieldByName("A").SetAsInteger(99);
  table.Cancel();
  EXPECT_TRUE(table.FieldByName("A").IsNull());
}

// An index is built when it is first used. Built at once on opening and
// kept through every change, or built only after the changes (or halfway),
// it walks the rows in the same order: the order of the key values (an empty
// number first, texts by their upper-cased ASCII bytes), also after the file
// is read again.
TEST_F(Table, AnIndexBuiltWhenFirstUsedWalksAsOneKeptFromTheOpening) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> keys = {
      {"NameA", {"Name", "A", "ID"}}, {"ValB", {"Val", "B", "ID"}}, {"BA", {"B", "A"}}};
  for (const auto& [name, fields] : keys) {
    table.AddIndex("Kept" + name, fields);
    table.AddIndex("Late" + name, fields);
  }
  table.Open();
  for (const auto& key : keys) table.SetIndexName("Kept" + key.first);
  table.SetIndexName("");

  struct Row {
    int id;
    std::optional<int> a, b;
    std::string name;
    std::optional<double> val;
  };
  std::map<int, Row> rows;
  std::mt19937 random(160);
  const std::vector<std::string> names = {"", "abc", "ABC", "Abd", "b", "\x81\x61", "\x81\x41", "zz"};
  const auto any = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto put = [&](Row& r) {
    r.a = any(5) ? std::optional<int>(any(7) - 2) : std::nullopt;
    r.b = any(5) ? std::optional<int>(any(4)) : std::nullopt;
    r.name = names[any(static_cast<int>(names.size()))];
    r.val = any(5) ? std::optional<double>((any(9) - 4) * 0.25) : std::nullopt;
    const auto number = [&](const char* field, auto v) {
      if (v) table.FieldByName(field).SetAsFloat(*v);
      else table.FieldByName(field).Clear();
    };
    number("A", r.a);
    number("B", r.b);
    table.FieldByName("Name").SetAsString(r.name);
    number("Val", r.val);
  };
  std::vector<int> ids(300);
  for (int i = 0; i < 300; ++i) ids[i] = i + 1;
  std::shuffle(ids.begin(), ids.end(), random);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i == ids.size() / 2) table.SetIndexName("LateBA");  // built halfway, then kept
    table.Insert();
    Row r{ids[i], {}, {}, "", {}};
    table.FieldByName("ID").SetAsInteger(r.id);
    put(r);
    table.Post();
    rows[r.id] = r;
    if (i % 7 == 6) {  // a change of a row added before
      const int id = ids[any(static_cast<int>(i))];
      table.SetIndexName("");
      ASSERT_TRUE(table.FindKey({id}));
      table.Edit();
      put(rows[id]);
      table.Post();
    }
  }

  const auto walk = [&](const std::string& index) {
    table.SetIndexName(index);
    std::vector<int> out;
    for (table.First(); !table.Eof(); table.Next()) out.push_back(table.FieldByName("ID").AsInteger());
    return out;
  };
  for (const auto& key : keys) EXPECT_EQ(walk("Late" + key.first), walk("Kept" + key.first)) << key.first;

  // The order of the values, worked out here.
  const auto number = [](const auto& v) { return v ? static_cast<double>(*v) : -1e300; };
  const auto upper = [](std::string t) {  // a double-byte character's trail byte stays
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<unsigned char>(t[i]);
      if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ++i;
      else if (c >= 'a' && c <= 'z') t[i] = static_cast<char>(c - 'a' + 'A');
    }
    return t;
  };
  std::vector<Row> sorted;
  for (const auto& [id, r] : rows) sorted.push_back(r);
  const auto byNameA = [&](const Row& x, const Row& y) {
    const std::string nx = upper(x.name), ny = upper(y.name);
    if (nx != ny) return nx < ny;
    if (number(x.a) != number(y.a)) return number(x.a) < number(y.a);
    return x.id < y.id;
  };
  const auto byValB = [&](const Row& x, const Row& y) {
    if (number(x.val) != number(y.val)) return number(x.val) < number(y.val);
    if (number(x.b) != number(y.b)) return number(x.b) < number(y.b);
    return x.id < y.id;
  };
  const auto idsOf = [&](auto before) {
    std::sort(sorted.begin(), sorted.end(), before);
    std::vector<int> out;
    for (const Row& r : sorted) out.push_back(r.id);
    return out;
  };
  const std::vector<int> nameA = idsOf(byNameA), valB = idsOf(byValB);
  EXPECT_EQ(walk("LateNameA"), nameA);
  EXPECT_EQ(walk("LateValB"), valB);
  table.Close();
  table.Open();
  EXPECT_EQ(walk("KeptNameA"), nameA);
  EXPECT_EQ(walk("LateValB"), valB);
}

// A table opens on the index it was left on, or that was named while it was
// closed, also before its first opening: that index is built by the opening
// and the rows walk in its order, with no SetIndexName after the Open.
TEST_F(Table, AnOpeningOnANamedIndexWalksInThatIndexsOrder) {
  table.AddIndex("BA", {"B", "A"});
  table.Open();
  //     id  a  b
  Add(1, 2, 30);
  Add(2, 1, 10);
  Add(3, 9, 20);
  Add(4, 0, 30);
  // By (b, a): (10, 1) id 2, (20, 9) id 3, (30, 0) id 4, (30, 2) id 1.
  const std::vector<int> byBA = {2, 3, 4, 1};
  table.SetIndexName("BA");
  table.Close();
  table.Open();
  EXPECT_EQ(table.IndexName(), "BA");
  EXPECT_EQ(Rest(), byBA) << "reopened on the index it was left on";

  // Another table object on the same file, the index named before its first Open.
  TTable other;
  other.SetDatabaseName(dir.path());
  other.SetTableName("T.DB");
  other.AddIndex("BA", {"B", "A"});
  other.SetIndexName("BA");
  other.Open();
  std::vector<int> ids;
  for (; !other.Eof(); other.Next()) ids.push_back(other.FieldByName("ID").AsInteger());
  EXPECT_EQ(ids, byBA) << "named before the first opening";
  // Named while closed after an opening on the primary order.
  table.Close();
  table.SetIndexName("");
  table.Open();
  EXPECT_EQ(Rest(), (std::vector<int>{1, 2, 3, 4}));
  table.Close();
  table.SetIndexName("BA");
  table.Open();
  EXPECT_EQ(Rest(), byBA) << "named while closed";
}

TEST_F(Table, FieldsConvertAndCutCharTextsOnCharacterBoundaries) {
  table.Open();
  table.Insert();
  table.FieldByName("ID").SetAsInteger(1);
  const TField name = table.FieldByName("name");  // field names ignore ASCII case
  // Name is Char(10). A longer text is a program error that fails the test
  // (the caller refuses it or cuts it by name); the table still keeps what
  // fits: an 11-byte text whose 10th byte starts a double-byte character
  // keeps 9 bytes, a character ending on byte 10 is kept whole.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"123456789\x81\x40", "123456789"},      // lead 0x81 (first of the range)
      {"123456789\x9F\xFC", "123456789"},      // lead 0x9F (last of the first range), trail 0xFC
      {"123456789\xE0\x40", "123456789"},      // lead 0xE0 (first of the second range)
      {"123456789\xFC\x40", "123456789"},      // lead 0xFC (last)
      {"12345678\x95\x5C" "9", "12345678\x95\x5C"},  // 表 with its 0x5C trail ends on byte 10
      {"12345678\x83\x7E" "9", "12345678\x83\x7E"},  // trail 0x7E
      {"12345678\x83\x80" "9", "12345678\x83\x80"},  // trail 0x80
      {"1234567890", "1234567890"},            // exactly the size
  };
  for (const Case& c : cases) {
    if (c.in.size() > 10) {
      EXPECT_NONFATAL_FAILURE(name.SetAsString(c.in), "stored into a field of 10 bytes without a named cut");
    } else {
      name.SetAsString(c.in);
    }
    EXPECT_EQ(name.AsString(), c.out) << c.in;
  }
  name.SetAsString(" 12 ");
  EXPECT_EQ(name.AsInteger(), 12);
  name.SetAsString("1.5");
  EXPECT_DOUBLE_EQ(name.AsFloat(), 1.5);
  name.SetAsString("D13");
  EXPECT_TRUE(Has(DbErrorOf([&] { name.AsInteger(); }), "Name"));
  EXPECT_TRUE(Has(DbErrorOf([&] { table.FieldByName("Val").SetAsString("x"); }), "Val"));
  table.FieldByName("Val").SetAsString("2.5");
  EXPECT_EQ(table.FieldByName("Val").AsString(), "2.5");
  // A Numeric read as an integer rounds half to even: 2.5 -> 2.
  EXPECT_EQ(table.FieldByName("Val").AsInteger(), 2);
  table.FieldByName("A").SetAsFloat(3.5);  // to even: 4
  EXPECT_EQ(table.FieldByName("A").AsInteger(), 4);
  table.FieldByName("B").SetAsString("");
  EXPECT_TRUE(table.FieldByName("B").IsNull());
  EXPECT_EQ(table.FieldByName("B").AsString(), "");
  // A null Integer reads 0, also when the field behind it (Name) holds a value.
  EXPECT_EQ(table.FieldByName("B").AsInteger(), 0);
  EXPECT_EQ(table.FieldByName("B").AsFloat(), 0.0);
  table.Post();
  EXPECT_TRUE(Has(DbErrorOf([&] { table.FieldByName("Missing"); }), "Missing"));
}

TEST_F(Table, ChangesReachTheFileOnFlushOrCloseAndOnlyThen) {
  table.Open();
  Add(2, 7, 0, "\x92\x6E\x92\x86\x91\xE5\x97\xC0", -1.2);  // 地中大梁
  Add(1, 8, 0, "\xDA\xBA\xB0\xC4\xDE", 0.995);                 // half-width ﾚｺｰﾄﾞ
  table.FlushBuffers();
  const auto flushed = fs::ReadFile(dir / "T.DB");
  test::ProbedTable probe = test::ProbeTable(dir / "T.DB");
  EXPECT_EQ(probe.records, 2);
  EXPECT_EQ(probe.primaryKeyFields, 1);
  EXPECT_EQ(probe.codePage, 932);
  table.Close();
  EXPECT_EQ(fs::ReadFile(dir / "T.DB"), flushed);  // nothing new to write

  // Reading without a change leaves the file's bytes alone.
  table.Open();
  table.Close();
  EXPECT_EQ(fs::ReadFile(dir / "T.DB"), flushed);

  TTable again;
  again.SetDatabaseName(dir.path());
  again.SetTableName("t.db");  // file names ignore ASCII case
  again.Open();
  again.First();
  EXPECT_EQ(again.FieldByName("ID").AsInteger(), 1);
  EXPECT_EQ(again.FieldByName("Name").AsString(), "\xDA\xBA\xB0\xC4\xDE");
  EXPECT_DOUBLE_EQ(again.FieldByName("Val").AsFloat(), 0.995);
  again.Next();
  EXPECT_EQ(again.FieldByName("Name").AsString(), "\x92\x6E\x92\x86\x91\xE5\x97\xC0");
  EXPECT_DOUBLE_EQ(again.FieldByName("Val").AsFloat(), -1.2);
  EXPECT_EQ(again.Fields().size(), kFields.size());
}

TEST_F(Table, DamagedOrForeignFilesAreRefusedNamingTheFile) {
  table.Open();
  for (int id = 1; id <= 40; ++id) Add(id, id, id, "row");
  table.Close();
  const std::string good = *fs::ReadFile(dir / "T.DB");
  struct Case {
    std::string bytes;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"this is no table at all, only some text that fills more than the fixed header of one"
       " of those files, ninety bytes or so",
       "text"},
      {good.substr(0, 0x57), "cut inside the fixed header"},
      {good.substr(0, good.size() - 1), "the last block one byte short"},
      {good.substr(0, good.size() / 2), "cut in the middle"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fs::WriteFile(dir / "T.DB", c.bytes));
    const std::string error = DbErrorOf([&] { table.Open(); });
    EXPECT_TRUE(Has(error, dir / "T.DB")) << c.why << ": " << error;
    EXPECT_FALSE(table.Active()) << c.why;
  }
  ASSERT_TRUE(fs::DeleteFile(dir / "T.DB"));
  EXPECT_TRUE(Has(DbErrorOf([&] { table.Open(); }), dir / "T.DB"));
}

TEST_F(Table, OpenRefusesAFileWithoutTheFieldsTheProgramReads) {
  table.SetFieldDefs({{"ID", TFieldType::ftInteger, 0}, {"Total", TFieldType::ftFloat, 0}});
  std::string error = DbErrorOf([&] { table.Open(); });
  EXPECT_TRUE(Has(error, "Total") && Has(error, "T.DB")) << error;
  table.SetFieldDefs({{"Name", TFieldType::ftFloat, 0}});  // text where a number is expected
  error = DbErrorOf([&] { table.Open(); });
  EXPECT_TRUE(Has(error, "Name") && Has(error, "T.DB")) << error;
  table.SetFieldDefs({{"val", TFieldType::ftFloat, 0}, {"B", TFieldType::ftFloat, 0}});  // Integer serves a number
  table.AddIndex("Bad", {"A", "Gone"});
  error = DbErrorOf([&] { table.Open(); });
  EXPECT_TRUE(Has(error, "Gone")) << error;
}

// The format keeps a number with its sign bit inverted and calls all bytes
// zero empty, so the lowest Integer (and the lowest Short) would be stored
// as an empty field: it is refused naming the field, as a value beyond the
// field's range is, and the field keeps its value. The values next to it are
// kept, and pxlib reads them back from the file.
TEST(TableFiles, TheLowestIntegerAndShortAreRefusedNotStoredEmpty) {
  TempFolder dir;
  ASSERT_TRUE(test::WritePxlibTable(dir / "S.DB", "S.DB", {{"ID", pxfLong, 4}, {"L", pxfLong, 4}, {"S", pxfShort, 2}},
                                    {{"1", "5", "5"}}));
  TTable table;
  table.SetDatabaseName(dir.path());
  table.SetTableName("S.DB");
  table.Open();
  table.First();
  table.Edit();
  struct Case {
    const char* field;
    double value;
    bool kept;
  } cases[] = {
      {"L", -2147483648.0, false}, {"L", 2147483648.0, false}, {"L", 2147483647.0, true}, {"L", -2147483647.0, true},
      {"S", -32768.0, false},      {"S", 32768.0, false},      {"S", 32767.0, true},      {"S", -32767.0, true},
  };
  for (const Case& c : cases) {
    const TField field = table.FieldByName(c.field);
    const std::string text = std::to_string(static_cast<long long>(c.value));
    SCOPED_TRACE(std::string(c.field) + " = " + text);
    const std::int32_t before = field.AsInteger();
    std::vector<std::function<void()>> setters{[&] { field.SetAsFloat(c.value); },
                                               [&] { field.SetAsString(text); }};
    if (c.value >= -2147483648.0 && c.value <= 2147483647.0)
      setters.push_back([&] { field.SetAsInteger(static_cast<std::int32_t>(c.value)); });
    for (const auto& set : setters) {
      const std::string error = DbErrorOf(set);
      if (c.kept) {
        EXPECT_EQ(error, "(no error)");
        EXPECT_FALSE(field.IsNull());
        EXPECT_EQ(field.AsInteger(), static_cast<std::int32_t>(c.value));
      } else {
        EXPECT_NE(error.find(std::string("フィールド「") + c.field + "」"), std::string::npos) << error;
        EXPECT_FALSE(field.IsNull());
        EXPECT_EQ(field.AsInteger(), before);
      }
    }
  }
  table.Post();
  table.Close();
  const test::ProbedTable probe = test::ProbeTable(dir / "S.DB", true);
  ASSERT_EQ(probe.rows.size(), 1u);
  EXPECT_EQ(probe.rows[0], (std::vector<std::string>{"1", "-2147483647", "-32767"}));
}

TEST(TableFiles, CreationRefusesAnExistingFileAndAnUnfitFieldList) {
  TempFolder dir;
  ASSERT_TRUE(CreateTableFile(dir / "A.DB", kFields));
  const auto before = fs::ReadFile(dir / "A.DB");
  EXPECT_FALSE(CreateTableFile(dir / "a.db", {{"X", TFieldType::ftInteger, 0}}));
  EXPECT_EQ(fs::ReadFile(dir / "A.DB"), before);
  EXPECT_FALSE(CreateTableFile(dir / "B.DB", {}));
  EXPECT_FALSE(CreateTableFile(dir / "C.DB", {{"X", TFieldType::ftString, 256}}));
  EXPECT_TRUE(CreateTableFile(dir / "D.DB", {{"X", TFieldType::ftString, 255}}));
  EXPECT_FALSE(CreateTableFile(dir / "E.DB", {{"X", TFieldType::ftInteger, 0}, {"x", TFieldType::ftInteger, 0}}));
  EXPECT_FALSE(CreateTableFile(dir / "gone/F.DB", kFields));
}

}  // namespace
}  // namespace vorn::platform::db
