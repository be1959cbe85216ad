/*
 * Checks the slit length and dowel lists twice over: as CSV files compared byte for byte, and as
 * sheets drawn on a recording printer or written to PDF. The fixture puts counted record files for
 * floor 2 into the work folder, and the list functions find them there by name. Floor 1 starts
 * without such files, so the first test also covers a floor with no data.
 */
#include "results/lists/slit_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/wall_slit_records.h"
#include "csv_probe.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// Direction 1 lands in the horizontal table and 2 in the vertical one. The record is zeroed first,
// because clearing it after the assignments would wipe them.
TWallSlitLengthRec Slit(const char* type, const char* wall, float length, int direction) {
  TWallSlitLengthRec rec;
  std::memset(&rec, 0, sizeof rec);
  rec.SlitType = type;
  rec.Name = wall;
  rec.Length = length;
  rec.Type = direction;
  return rec;
}

class SlitLists : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    project->Write();
    platform::fs::WriteCountedFile(dir / "WallSlitLength2.vrn",
                                   std::vector<TWallSlitLengthRec>{Slit("SL1", "W1", 1.5f, 1), Slit("SL2", "W1", 2.0f, 1),
                                                                   Slit("SL1", "W1", 3.0f, 2)});
    TWallSlitLengthTmpRec tmp;
    std::memset(&tmp, 0, sizeof tmp);
    tmp.Memo = "1 X1-X2/Y1";
    tmp.Name = "W1";
    tmp.HorzTypes[0] = "SL1";
    tmp.HorzTypes[1] = "SL2";
    tmp.HorzLengths[0] = 1.5f;
    tmp.HorzLengths[1] = 2.0f;
    tmp.VertTypes[0] = "SL1";
    tmp.VertLengths[0] = 3.0f;
    // The lists are expected to show 12, not 2 x 12 = 24: the row number is not a factor in the
    // dowel count.
    tmp.DowelRows[0] = 2;
    tmp.DowelCounts[0] = 12;
    platform::fs::WriteCountedFile(dir / "WallSlitLengthtmp2.vrn", std::vector<TWallSlitLengthTmpRec>{tmp});
  }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }
};

TEST_F(SlitLists, CsvFiles) {
  EXPECT_TRUE(Csv_SlitLength(1, 2).empty());
  EXPECT_EQ(File("2Fスリット長集計.csv"),
            "試験物件 構造スリット長・階別集計表  2F\r\n"
            " ＜　水平スリット　＞\r\n,SL1,SL2,計,\r\nW1,1.500,2.000,3.500,\r\n計,1.500,2.000,3.500,\r\n\r\n"
            " ＜　垂直スリット　＞\r\n,SL1,計,\r\nW1,3.000,3.000,\r\n計,3.000,3.000,\r\n\r\n\r\n");
  // A floor without slit records still gets its file, holding one bare line end.
  EXPECT_EQ(File("1Fスリット長集計.csv"), "\r\n");
  EXPECT_TRUE(Csv_SlitDowel().empty());
  EXPECT_EQ(File("2Fスリット長及び差し筋本数詳細.csv"),
            "2F\r\nW1,1 X1-X2/Y1\r\n,水平スリット,SL1,1.500\r\n,,SL2,2.000\r\n,垂直スリット,SL1,3.000\r\n"
            ",差し筋本数,D13,12\r\n\r\n");
  EXPECT_EQ(File("1Fスリット長及び差し筋本数詳細.csv"), "試験物件 構造スリット長・差し筋本数詳細  \r\n,\r\n");
  Csv_SlitDowelTotal();
  EXPECT_EQ(File("スリット差し筋本数総集計.csv"),
            "試験物件・構造スリット集計表 ＜差し筋本数＞\r\n 総計　= 12 本\r\n,,D13,\r\n,,12,\r\n1F,,,\r\n2F,12,12,\r\n\r\n");
  // The comma that ends each row yields a last, empty cell.
  const auto cells = CsvCells(CsvLines(File("2Fスリット長集計.csv"))[3]);
  EXPECT_EQ(cells, (std::vector<std::string>{"W1", "1.500", "2.000", "3.500", ""}));
}

TEST_F(SlitLists, Cases) {
  // First floor above the last: nothing written.
  Csv_SlitLength(2, 1);
  // This must come before the later call for floor 2, which writes the same file name.
  EXPECT_FALSE(platform::fs::FileExists(dir / "2Fスリット長集計.csv"));
  // The Opt file adds to the same cell; one wall on two floors is one summed row in the total.
  platform::fs::WriteCountedFile(dir / "WallSlitLengthOpt2.vrn", std::vector<TWallSlitLengthRec>{Slit("SL1", "W1", 0.5f, 1)});
  platform::fs::WriteCountedFile(dir / "WallSlitLength1.vrn", std::vector<TWallSlitLengthRec>{Slit("SL1", "W1", 1.0f, 1)});
  Csv_SlitLengthTotal(false, 0);
  const auto total = CsvLines(File("スリット長総集計.csv"));
  EXPECT_EQ(total[0], "試験物件 構造スリット長・総集計  ");
  // SL1 is 1.5 + 0.5 from floor 2 plus 1.0 from floor 1 = 3.0; SL2 stays 2.0, so the row sums to
  // 5.0.
  EXPECT_EQ(total[3], "W1,3.000,2.000,5.000,");
  Csv_SlitLength(2, 2);
  EXPECT_EQ(CsvLines(File("2Fスリット長集計.csv"))[3], "W1,2.000,2.000,4.000,");
  // Labels: "/" cuts, a leading "/" gives the bare name, one label twice reports the earlier floor.
  FloorNames[1] = "/B";
  FloorNames[2] = "2F/3G";
  EXPECT_TRUE(Csv_SlitLength(1, 2).empty());
  EXPECT_TRUE(platform::fs::FileExists(dir / "スリット長集計.csv"));
  EXPECT_TRUE(platform::fs::FileExists(dir / "2Fスリット長集計.csv"));
  FloorNames[1] = "2F";
  EXPECT_EQ(Csv_SlitLength(1, 2), (std::vector<std::int32_t>{1}));
  FloorNames[1] = "1\nF";
  EXPECT_THROW(Csv_SlitLength(1, 2), std::exception);
}

TEST_F(SlitLists, PrintedSheets) {
  auto d = A4Landscape();
  SlitLength_Print(d, 1, 2);
  SlitDowel_Print(d);
  ASSERT_EQ(d.Pages, 3);  // horizontal, vertical, dowels
  const auto texts = Texts(d, 0);
  const TCanvasCall* title = FindText(texts, "試験物件・構造スリット集計表  ＜水平スリット長＞");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Args, (std::vector<int>{15, 270}));
  EXPECT_EQ(TextAt(d, 15, 4753, 0), "試験物件・構造スリット集計表 ＜水平スリット長＞");
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));
  EXPECT_TRUE(HasLine(d, 7005, 4746, 5, 4746));
  EXPECT_EQ(TextAt(d, 15, 482, 0), " 総長　= 3.500 ｍ");
  EXPECT_EQ(TextAt(d, 1015, 425, 0), "SL1");
  EXPECT_EQ(FindText(texts, "SL1")->Font.Size(), 7);
  EXPECT_EQ(TextAt(d, 15, 653, 0), "W1");
  EXPECT_EQ(TextAt(d, 515, 653, 0), "     3.500");
  EXPECT_TRUE(HasLine(d, 5 + 500, 405 + 2 * 114, 5 + 500, 4746));  // column rule 1 from line 2
  EXPECT_EQ(TextAt(d, 15, 482, 2), " 総計　= 12 本");
  EXPECT_EQ(TextAt(d, 1015, 425, 2), "       D13");
  EXPECT_EQ(TextAt(d, 1015, 405 + 3 * 114 + 20, 2), "        12");  // 2F in line 3
}

TEST_F(SlitLists, SheetOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { SlitLength_Print(device, 1, 2); });
  // The page text is searched as UTF-8, so the Japanese literal is converted first; the ink check
  // below covers what is visibly drawn.
  const std::string text = PdfPageText(pdf);
  EXPECT_NE(text.find(platform::text::ToUtf8("構造スリット集計表")), std::string::npos);
  EXPECT_NE(text.find("3.500"), std::string::npos);
  EXPECT_GT(PdfPageInk(pdf, "slit_sheet", 0.0, 0.05, 0.6, 0.3), 0.01);
}

}  // namespace
}  // namespace vorn::test
