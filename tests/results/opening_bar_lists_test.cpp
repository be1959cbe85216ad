// The wall-opening perimeter list and the bar-count lists: CSV bytes, the
// printed sheets and their edge cases.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_records.h"
#include "calc/core/wall_work.h"
#include "csv_probe.h"
#include "list_fixture.h"
#include "lists/list_counts.h"
#include "lists/wall_list_record.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "results/lists/honsu_lists.h"
#include "results/lists/scratch_table.h"
#include "results/lists/tategu_length_list.h"

namespace vorn::test {
namespace {

// Runs each test on the list fixture: walls W1 and W2, an opening of 5.8 m in W1 on floor 2, and
// 12 D13 bars of category 3 on the same floor.
class OpeningBarLists : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // The project files go first and the list files are added to the same directory, which
    // PageTest's SetUp has to provide.
    project->Write();
    WriteListFixture(dir.path());
  }
  // These members hide the free functions of the same name, so the calls need the test::
  // qualifier; without it the lookup would stop at the member itself.
  void WriteWallList(const std::vector<std::string>& names, int listed) { test::WriteWallList(dir.path(), names, listed); }
  void WriteOpenings(int floor, const std::vector<TWallTateguLengthRec>& recs) { test::WriteOpenings(dir.path(), floor, recs); }
  void WriteCounts(const std::string& prefix, int floor, const std::vector<THonsuNumberRec>& recs) {
    WriteBarCounts(dir.path(), prefix, floor, recs);
  }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }
  // The table that TateguLength_Make fills. It is shared, so it shows the last list made.
  const TScratchTable& Table() { return SlitLengthTable(); }
};

TEST_F(OpeningBarLists, CsvFilesOfTheFixture) {
  Csv_TateguLength(1, 2);
  // After the title come the overall length with the wall names, the wall totals and one row per
  // floor. Wall values are padded to ten characters, floor totals are not, so 5.8 appears both as
  // "5.800" and as "     5.800".
  EXPECT_EQ(File("壁開口部周囲長集計.csv"),
            "試験物件＜壁開口部周囲長＞\r\n総長＝5.800 m,,W1,\r\n,,5.800,\r\n1F,,,\r\n2F,5.800,     5.800,\r\n\r\n");
  HonsuShukei_Out(0);
  // A category without a name of its own is shown as N and its number. Unlike the opening list, a
  // floor without bars is written as 0 here.
  EXPECT_EQ(File("本数の集計表.csv"), "N3,,SD345,\r\n,,D13,\r\n合計,12,12,\r\n1F,0,0,\r\n2F,12,12,\r\n\r\n");
  Csv_HonsuDetail(0);
  EXPECT_EQ(File("本数詳細.csv"), "N3,\r\n2F,壁\r\nW1,縦筋,D13,12,No.1\r\n\r\n");
  // Read back as cells.
  const auto lines = CsvLines(File("壁開口部周囲長集計.csv"));
  // The comma that ends each row of this list reads back as an empty last cell. Rows of the detail
  // list have no such comma, hence five cells below.
  EXPECT_EQ(CsvCells(lines[4]), (std::vector<std::string>{"2F", "5.800", "     5.800", ""}));
  EXPECT_EQ(CsvCells(CsvLines(File("本数詳細.csv"))[2]),
            (std::vector<std::string>{"W1", "縦筋", "D13", "12", "No.1"}));
  // A named category uses its name.
  ws->ShiyoCommonTexts[3] = "スリーブ";
  HonsuShukei_Out(0);
  EXPECT_EQ(CsvLines(File("本数の集計表.csv"))[0], "スリーブ,,SD345,");
}

// Cells are addressed by column, then row. Column 0 holds the labels, column 1 the floor totals,
// and walls start at column 2; row 0 holds the names, row 1 the wall totals, and floor f is in row
// f + 1. Cell(2, 3) is therefore the first wall on floor 2, and Cell(0, 0) the overall length.
TEST_F(OpeningBarLists, OpeningTableCases) {
  struct Case {
    const char* why;
    std::function<void()> setUp;
    std::function<void(const TScratchTable&)> check;
  };
  const std::vector<Case> cases = {
      {"two records of one wall on one floor are summed",
       [this] { WriteOpenings(2, {Opening("AD1", "W1", 1.5f), Opening("AD2", "W1", 2.25f)}); },
       [](const TScratchTable& tb) {
         // 1.5 + 2.25 = 3.75, in the padded form for the wall and the plain one for the overall
         // length.
         EXPECT_EQ(tb.Cell(2, 3), "     3.750");
         EXPECT_EQ(tb.Cell(0, 0), "3.750");
       }},
      {"a wall with openings on one floor keeps its column, empty elsewhere",
       [] {},
       [](const TScratchTable& tb) {
         ASSERT_EQ(tb.ColCount(), 3);
         EXPECT_EQ(tb.Cell(2, 2), "");
         EXPECT_EQ(tb.Cell(1, 2), "");  // a floor without openings: empty total
       }},
      {"a listed wall without openings has no column; an unknown wall adds to the totals only",
       [this] { WriteOpenings(1, {Opening("AD1", "WX", 1.0f)}); },
       [](const TScratchTable& tb) {
         // WX is not in the wall list, so its 1.0 m gets no column but counts on floor 1 and
         // overall: 5.800 + 1.000 = 6.800. W1 keeps 5.800, so here the wall totals do not add up
         // to the overall length.
         ASSERT_EQ(tb.ColCount(), 3);
         EXPECT_EQ(tb.Cell(2, 0), "W1");
         EXPECT_EQ(tb.Cell(1, 2), "1.000");
         EXPECT_EQ(tb.Cell(2, 1), "5.800");
         EXPECT_EQ(tb.Cell(0, 0), "6.800");
       }},
      {"no wall list file: floor rows only",
       [this] {
         platform::fs::DeleteFile(dir / kWallLstFile);
       },
       [](const TScratchTable& tb) {
         // Only the label and total columns remain; the floor total still holds the opening of the
         // wall that is no longer listed.
         EXPECT_EQ(tb.ColCount(), 2);
         EXPECT_EQ(tb.Cell(1, 3), "5.800");
       }},
      {"no count table: every entry of the wall list is read",
       [this] {
         WriteWallList({"W1", "W2"}, -1);
         WriteOpenings(1, {Opening("AD1", "W2", 1.0f)});
       },
       [](const TScratchTable& tb) {
         // Labels, totals, W1 and W2. The added opening in W2 is what makes its column appear,
         // since a wall without openings gets none.
         ASSERT_EQ(tb.ColCount(), 4);
         EXPECT_EQ(tb.Cell(3, 0), "W2");
       }},
      {"a count above the file's entries reads only what the file holds",
       [this] {
         WriteWallList({"W1", "W2"}, 50);
         WriteOpenings(1, {Opening("AD1", "W2", 1.0f)});
       },
       [](const TScratchTable& tb) { EXPECT_EQ(tb.ColCount(), 4); }},
      {"a count below the file's entries leaves the rest out",
       [this] {
         // With a count of 1 only W1 is read. W2 then has no column although it has an opening,
         // which leaves three.
         WriteWallList({"W1", "W2"}, 1);
         WriteOpenings(1, {Opening("AD1", "W2", 1.0f)});
       },
       [](const TScratchTable& tb) { EXPECT_EQ(tb.ColCount(), 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Puts back what earlier cases changed: the wall list and its count, the openings of floor 1,
    // which the fixture does not have, and those of floor 2.
    WriteWallList({"W1", "W2"}, 2);
    platform::fs::DeleteFile(dir / "WallTateguLength1.vrn");
    WriteOpenings(2, {Opening("AD1", "W1", 5.8f)});
    c.setUp();
    TateguLength_Make();
    c.check(Table());
  }
}

// The opening list shows a floor name only up to its slash: "2F/3G" becomes "2F", and "/1G" leaves
// nothing. In the CSV the row without a label is a bare line end, without even its commas, while
// the row behind it keeps its place.
TEST_F(OpeningBarLists, FloorLabelWithLeadingSlash) {
  FloorNames[1] = "/1G";
  FloorNames[2] = "2F/3G";
  Csv_TateguLength(1, 2);
  EXPECT_EQ(CsvLines(File("壁開口部周囲長集計.csv")),
            (std::vector<std::string>{"試験物件＜壁開口部周囲長＞", "総長＝5.800 m,,W1,", ",,5.800,", "",
                                      "2F,5.800,     5.800,", "", ""}));
  auto d = A4Landscape();
  TateguLength_Print(d, 1, 2);
  EXPECT_EQ(TextAt(d, 15, 405 + 2 * 114 + 20), "");  // line 2: no label for "/1G"
  EXPECT_EQ(TextAt(d, 15, 405 + 3 * 114 + 20), "     2F");
}

TEST_F(OpeningBarLists, OpeningSheet) {
  auto d = A4Landscape();
  TateguLength_Print(d, 1, 2);
  ASSERT_EQ(d.Pages, 1);
  EXPECT_EQ(TextAt(d, 15, 270), "試験物件＜壁開口部周囲長＞");
  EXPECT_EQ(TextAt(d, 15, 4753), "試験物件＜壁開口部周囲長＞");
  EXPECT_EQ(TextAt(d, 15, 482), "総長＝5.800 m");
  EXPECT_EQ(TextAt(d, 1015, 425), "     W1");
  EXPECT_EQ(TextAt(d, 1015, 539), "     5.800");
  EXPECT_EQ(TextAt(d, 515, 767), "     5.800");
  EXPECT_EQ(TextAt(d, 1015, 767), "     5.800");
  EXPECT_TRUE(HasLine(d, 5 + 500, 405 + 2 * 114, 5 + 500, 4746));
  // No wall listed: no sheet.
  platform::fs::DeleteFile(dir / kWallLstFile);
  auto none = A4Landscape();
  TateguLength_Print(none, 1, 2);
  // With no wall column nothing is printed, although the table itself would still have its floor
  // rows.
  EXPECT_EQ(none.Pages, 0);
}

// A sheet takes 12 walls across and 36 floors down. One more of either starts another sheet, and
// 13 walls with 37 floors need 2 x 2 = 4.
TEST_F(OpeningBarLists, OpeningSheetsAcrossAndDown) {
  struct Case {
    int walls, floors, pages;
  };
  for (const Case& c : {Case{12, 36, 1}, Case{13, 36, 2}, Case{12, 37, 2}, Case{13, 37, 4}}) {
    SCOPED_TRACE(std::to_string(c.walls) + " walls, " + std::to_string(c.floors) + " floors");
    FloorCount = c.floors;
    for (int f = 1; f <= c.floors; ++f) FloorNames[f] = std::to_string(f) + "F";
    std::vector<std::string> names;
    std::vector<TWallTateguLengthRec> recs;
    for (int w = 1; w <= c.walls; ++w) {
      names.push_back("W" + std::to_string(w));
      // Every wall gets an opening, because a wall without one has no column and would not widen
      // the list.
      recs.push_back(Opening("AD", names.back().c_str(), 1.0f));
    }
    WriteWallList(names, c.walls);
    WriteOpenings(2, recs);
    auto d = A4Landscape();
    TateguLength_Print(d, 1, c.floors);
    EXPECT_EQ(d.Pages, c.pages);
    if (c.floors == 37) {
      EXPECT_EQ(TextAt(d, 15, 405 + 2 * 114 + 20, c.walls == 13 ? 2 : 1), "    37F");
    }
    if (c.walls == 13) {
      EXPECT_EQ(TextAt(d, 1015, 425, 1), "    W13");
    }
  }
}

// Covers records that share a bar line, records that count for nothing, and a floor name with a
// slash, which these lists show whole where the opening list cuts it. Neither 0 bars nor 9 bars
// with bar row 0 give category 7 a table.
TEST_F(OpeningBarLists, BarCountCases) {
  // Two tokens on one bar line: one record per category, counted in both.
  WriteCounts("W", 2, {Count("W1", 2, 12, 3, "縦筋", "No.1"), Count("W1", 2, 12, 5, "縦筋", "No.1")});
  // An all-zero category: no table, no line.
  WriteCounts("F", 1, {Count("F1", 1, 0, 7, "ベース筋", "X1"), Count("F1", 0, 9, 7, "ベース筋", "X1")});
  FloorNames[2] = "2F/3G";
  HonsuShukei_Out(0);
  const auto lines = CsvLines(File("本数の集計表.csv"));
  // Two tables of five lines each (category, diameter, total, two floors), directly one after the
  // other. The closing blank line and the empty text after the last line end make 12.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "N3,,SD345,");
  EXPECT_EQ(lines[4], "2F/3G,12,12,");  // the floor name whole
  EXPECT_EQ(lines[5], "N5,,SD345,");
  auto sheets = A4Landscape();
  HonsuShukei_Out(1, &sheets);
  EXPECT_EQ(TextAt(sheets, 15, 881, 0), "  2F/3G");  // the sheet shows it whole too
  Csv_HonsuDetail(0);
  // The bar line appears under both categories, and category 7 leaves no heading behind.
  EXPECT_EQ(File("本数詳細.csv"),
            "N3,\r\n2F/3G,壁\r\nW1,縦筋,D13,12,No.1\r\nN5,\r\n2F/3G,壁\r\nW1,縦筋,D13,12,No.1\r\n\r\n");
  // No counts at all: the line end alone.
  platform::fs::DeleteFile(dir / "W-HonsuNumberData2.vrn");
  platform::fs::DeleteFile(dir / "F-HonsuNumberData1.vrn");
  HonsuShukei_Out(0);
  EXPECT_EQ(File("本数の集計表.csv"), "\r\n");
}

TEST_F(OpeningBarLists, BarCountSheet) {
  auto d = A4Landscape();
  HonsuShukei_Out(1, &d);
  ASSERT_EQ(d.Pages, 1);
  EXPECT_EQ(TextAt(d, 15, 270), "試験物件");
  EXPECT_EQ(TextAt(d, 15, 4753), "試験物件");
  EXPECT_EQ(TextAt(d, 15, 482), "N3");
  EXPECT_EQ(TextAt(d, 1015, 425), "  SD345");
  EXPECT_EQ(TextAt(d, 1015, 539), "       D13");
  EXPECT_EQ(TextAt(d, 1015, 653), "        12");
  EXPECT_EQ(TextAt(d, 15, 653), "合計");
  EXPECT_EQ(TextAt(d, 515, 653), "        12");
  EXPECT_EQ(TextAt(d, 15, 767), "     1F");    // floors from line 3
  EXPECT_EQ(TextAt(d, 515, 767), "         0");  // a floor total of 0 prints
  EXPECT_EQ(TextAt(d, 1015, 767), "");          // a count of 0 does not
  EXPECT_EQ(TextAt(d, 1015, 881), "        12");
}

// Again 12 columns across, but only 35 floors down, since the total line takes the place of one
// floor.
TEST_F(OpeningBarLists, BarCountSheetsAcrossAndDown) {
  // Names bar rows 1 to 13, so that each of the thirteen columns has a diameter to show.
  for (int b = 1; b <= 13; ++b) BarNames[b] = "D" + std::to_string(b);
  struct Case {
    int bars, floors, pages;
  };
  for (const Case& c : {Case{12, 35, 1}, Case{13, 35, 2}, Case{12, 36, 2}}) {
    SCOPED_TRACE(std::to_string(c.bars) + " bars, " + std::to_string(c.floors) + " floors");
    FloorCount = c.floors;
    for (int f = 1; f <= c.floors; ++f) FloorNames[f] = std::to_string(f) + "F";
    std::vector<THonsuNumberRec> recs;
    // One bar in each row is enough to give that row its column.
    for (int b = 1; b <= c.bars; ++b) recs.push_back(Count("W1", b, 1, 0, "縦筋", "X"));
    WriteCounts("W", 2, recs);
    auto d = A4Landscape();
    HonsuShukei_Out(1, &d);
    EXPECT_EQ(d.Pages, c.pages);
  }
}

// Both lists go to one device, so the order of the calls decides the pages: openings on page 1,
// bar counts on page 2.
TEST_F(OpeningBarLists, OneSheetOfEachOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) {
    TateguLength_Print(device, 1, 2);
    HonsuShukei_Out(1, &device);
  });
  const std::string opening = PdfPageText(pdf, 1), bars = PdfPageText(pdf, 2);
  // The text of the PDF is searched as UTF-8, so the Japanese title has to be converted first; the
  // plain digits and letters below need no conversion.
  EXPECT_NE(opening.find(platform::text::ToUtf8("＜壁開口部周囲長＞")), std::string::npos);
  EXPECT_NE(opening.find("5.800"), std::string::npos);
  EXPECT_NE(bars.find("N3"), std::string::npos);
  EXPECT_NE(bars.find("12"), std::string::npos);
  // Text found in the file does not prove that anything is visible, so part of each page must also
  // hold more than 0.01 of ink.
  EXPECT_GT(PdfPageInk(pdf, "opening_perimeter_sheet", 0.0, 0.05, 0.6, 0.3, 1), 0.01);
  EXPECT_GT(PdfPageInk(pdf, "bar_count_sheet", 0.0, 0.05, 0.6, 0.3, 2), 0.01);
}

}  // namespace
}  // namespace vorn::test
