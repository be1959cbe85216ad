/*
 * Runs the CSV exports of levels 1 and 2 and compares the files they leave in the test directory,
 * mostly byte for byte or line by line. Level 1 reads a file of calculation lines and writes one
 * CSV per floor, named after the floor; level 2 writes a single CSV with a block per floor and
 * kind of member. Both take a section and a floor range, where section 0 covers more than one
 * kind. Floor names, ReportOptions and IsGBSeperate steer the result, so tests set them before the
 * call.
 */
#include "results/csv/level_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"
#include "csv_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

class LevelCsv : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
    // Only floor 1 gets level 1 lines: a heading record with code 0 and one formula line. Floor 2
    // stays without any, which the first test relies on.
    WriteLevel1File(dir.path(), "F-Level1_", 1,
                    {Level1Line(0, "F1", "No.1", "", ""), F1Line("2.00*2.00*0.90", "=3.60*1", "3.60")});
  }
  static TLevel1Rec F1Line(const char* formula, const char* value, const char* result) {
    TLevel1Rec rec = Level1Line(101, "F1", formula, value, result);
    rec.Name2 = "Fc21";
    return rec;
  }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }
  // Compares whole lines and returns the index of the first match, or -1, so callers can go on to
  // address the lines after it.
  static int Find(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(LevelCsv, Level1FilesPerFloor) {
  // The returned list names floors whose file was overwritten by a later floor; here there are
  // none.
  EXPECT_TRUE(Csv_Level1(0, 1, 2).empty());
  // The "=" before the value is dropped, and the formula line ends in a comma because its weld
  // cell is empty.
  EXPECT_EQ(File("1F部位別階別詳細レベル１.csv"),
            "試験物件・各部位計算式詳細  [ 1F/基礎 ]\r\n"
            "レベル１,,,計算式,式結果＊箇所,結果,圧接\r\n"
            "F1,,,No.1\r\n"
            "F1,Fc21,,2.00*2.00*0.90,3.60*1,3.60,\r\n"
            "\r\n");
  // A floor without lines still gets a file, holding a single blank line.
  EXPECT_EQ(File("2F部位別階別詳細レベル１.csv"), "\r\n");
  const auto cells = CsvCells(CsvLines(File("1F部位別階別詳細レベル１.csv"))[3]);
  EXPECT_EQ(cells, (std::vector<std::string>{"F1", "Fc21", "", "2.00*2.00*0.90", "3.60*1", "3.60", ""}));
}

TEST_F(LevelCsv, Level1Cases) {
  struct Case {
    const char* name;
    const char *floor1, *floor2;
    const char *file1, *file2;
    std::vector<std::int32_t> replaced;
  };
  // The file name uses the floor name up to the slash, or its first six bytes. 1地下階 has seven
  // bytes in its double-byte encoding, and a cut at six would halve the last character, so five
  // remain. With equal labels, floor 1 is reported as replaced.
  for (const Case& c : {Case{"girder levels", "1F/2G", "PH1F/PRG", "1F", "PH1F", {}},
                        Case{"seven bytes without a slash", "1234567", "2F", "123456", "2F", {}},
                        Case{"a double-byte name is not split", "1地下階", "2F", "1地下", "2F", {}},
                        Case{"one label twice", "1F", "1F/2G", "1F", "1F", {1}}}) {
    SCOPED_TRACE(c.name);
    FloorNames[1] = c.floor1;
    FloorNames[2] = c.floor2;
    EXPECT_EQ(Csv_Level1(0, 1, 2), c.replaced);
    EXPECT_TRUE(platform::fs::FileExists(dir / (std::string(c.file1) + "部位別階別詳細レベル１.csv")));
    EXPECT_TRUE(platform::fs::FileExists(dir / (std::string(c.file2) + "部位別階別詳細レベル１.csv")));
  }
  // The later floor's file stays: floor 2 has no lines.
  EXPECT_EQ(File("1F部位別階別詳細レベル１.csv"), "\r\n");

  FloorNames[1] = "1F";
  FloorNames[2] = "2F";
  // F2 has nothing but a zero result, so its heading must go as well; F1 keeps its heading because
  // one of its two lines has a quantity.
  WriteLevel1File(dir.path(), "F-Level1_", 1,
                  {Level1Line(0, "F1", "No.1", "", ""), F1Line("a", "=1.250*2", "2.50"), F1Line("z", "0", "0.00"),
                   Level1Line(0, "F2", "No.2", "", ""), F1Line("zero", "0", "0.00")});
  Csv_Level1(skFooting, 1, 1);
  const auto lines = CsvLines(File("1F部位別階別詳細レベル１.csv"));
  EXPECT_EQ(lines[3], "F1,Fc21,,a,1.250*2,2.50,");  // only the first "=" goes
  EXPECT_EQ(Find(lines, "F2,,,No.2"), -1);          // a block of zero lines loses its heading
  // With no kind of item ticked, no line passes and the file shrinks to the blank line.
  for (bool& tick : ReportOptions.ItemKinds) tick = false;
  Csv_Level1(0, 1, 1);
  EXPECT_EQ(File("1F部位別階別詳細レベル１.csv"), "\r\n");

  // The floor name becomes part of the file name, and one containing a tab ends in TCalcError.
  FloorNames[2] = "2\tF";
  EXPECT_THROW(Csv_Level1(0, 1, 2), TCalcError);
}

TEST_F(LevelCsv, Level2File) {
  Csv_Level2(0, 1, 2);
  const auto lines = CsvLines(File("部位別階別集計レベル２.csv"));
  const int base = Find(lines, "試験物件・部位別階別集計表  [ 1F/基礎 ]");
  ASSERT_GE(base, 0);
  // Five tables of four lines each: heading, member, total, blank. The trailing commas differ from
  // table to table and belong to the format.
  const std::vector<std::string> footing = {
      "コ ン ク リ ー ト,箇所数,Fc21,計", "F1,4,3.60,3.60,", "計,4,3.60,3.60,", "",
      "型枠,箇所数,普通,計", "F1,4,24.00,24.00,", "計,4,24.00,24.00,", "",
      "鉄筋m,箇所数,D10,D13,m計", "F1,4,100.00,50.00,150.00", "m計,4,100.00,50.00,150.00", "",
      "圧接,箇所数,D10,計", "F1,4,2.0,2.0", "計,4,2.0,2.0", "",
      "土工事,箇所数,捨コン,捨コン型枠長,地業,ﾗｯﾌﾟﾙコン,ﾗｯﾌﾟﾙ型枠,根伐,盛土,鋤取,埋戻,残土,",
      "F1,4,0.00,0.00,0.00,0.00,0.00,12.50,0.00,0.00,0.00,0.00",
      "計,4,0.00,0.00,0.00,0.00,0.00,12.50,0.00,0.00,0.00,0.00", ""};
  for (std::size_t i = 0; i < footing.size(); ++i) EXPECT_EQ(lines[base + 1 + i], footing[i]) << i;
  // The next block's title follows directly after these 20 lines.
  EXPECT_EQ(lines[base + 1 + footing.size()], "試験物件・部位別階別集計表  [ 1F/土間スラブ ]");

  const int girder = Find(lines, "試験物件・部位別階別集計表  [ 2F/大梁 ]");
  ASSERT_GE(girder, 0);
  EXPECT_EQ(lines[girder + 1], "コ ン ク リ ー ト,箇所数,Fc21,Fc24,計");
  EXPECT_EQ(lines[girder + 2], "G1,2,1.25,0.75,2.00,");
  EXPECT_EQ(lines[girder + 3], "計,2,1.25,0.75,2.00,");
  EXPECT_EQ(lines[girder + 6], "G1,2,10.00,10.00,");
  EXPECT_EQ(lines[girder + 7], "G1,,-1.20,-1.20,");  // the adjustment record: formwork only, no count
  // The adjustment is part of the total, 10.00 - 1.20 = 8.80, while the count stays at 2.
  EXPECT_EQ(lines[girder + 8], "計,2,8.80,8.80,");
  EXPECT_EQ(lines[girder + 11], "G1,2,30.00,30.00");
  EXPECT_EQ(Find(lines, "試験物件・部位別階別集計表  [ 2F/地中大梁 ]"), -1);  // no members
  // The workspace stands at the last pair.
  EXPECT_EQ(ws->CalcFloor, 2);
  EXPECT_EQ(ws->CalcSection, skZatsu3);

  IsGBSeperate = 0;
  Csv_Level2(skGirder, 2, 2);
  // The title is the first line again, so a new run replaces the file instead of adding to it.
  EXPECT_EQ(CsvLines(File("部位別階別集計レベル２.csv"))[0], "試験物件・部位別階別集計表  [ 2F/梁 ]");
  IsGBSeperate = 1;
}

}  // namespace
}  // namespace vorn::test
