// The print run of the table print dialog without its window: one job per
// ticked level on the recording printer (title, orientation, pages numbered
// from 1 with a page break between them), the progress marks seen where the
// messages are processed, a cancel at that point, an error inside a job, a
// busy printer's neighbour cases, and level 4 on the PDF printer.

#include "results/tables/table_print_run.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/db/db_error_text.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "results/page_probe.h"
#include "results/tables/selection_grid_marks.h"
#include "results/tables/table_pages_probe.h"
#include "support/pdf_ink.h"
#include "support/run_command.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using Doc = TRecordingReportPrinter::TDocument;

class TablePrintRun : public test::TablePagesTest {
 protected:
  TRecordingReportPrinter printer{7016, 4961};
  bool flag = true;                    // PrintingFlag
  std::set<int> ticked = {1, 2, 3, 4};  // the level boxes
  std::function<void()> pump;
  int order = kTblOrderByFloor;

  TTblPrintRun Run(TReportPrinter& p) {
    TTblPrintRun run{p, tables, grid, options, order, {}, {}, {}};
    run.LevelTicked = [this](int level) { return ticked.count(level) > 0; };
    run.Running = [this] { return flag; };
    run.ProcessMessages = [this] {
      if (pump) pump();
    };
    return run;
  }
  void PrintAll() {
    TTblPrintRun run = Run(printer);
    Prt_PrintLevels(run);
  }
  // Both tables closed after a job, whatever happened.
  void ExpectClosed() {
    EXPECT_FALSE(tables.tbl_Name.Active());
    EXPECT_FALSE(tables.tbl_Lvl1.Active());
    EXPECT_FALSE(tables.tbl_Lvl2.Active());
  }
};

// "Page;" and the number in three places, without the date.
std::string PageText(int n) { return std::string("Page;") + (n < 10 ? "  " : " ") + std::to_string(n); }

TEST_F(TablePrintRun, EveryLevelIsAJobWithItsTitleOrientationAndPagesFromOne) {
  Build();
  std::vector<std::string> atPump;  // cell (1, 1) and the floor-name cells when the messages are processed
  pump = [&] { atPump.push_back(grid.Cell(1, 1) + "|" + grid.Cell(0, 1) + "|" + grid.Cell(0, 2)); };
  PrintAll();
  ExpectClosed();

  // Level 1: the one 基礎 1F block; level 2: pages per member group 2 + 1 + 2 + 1 (基礎 1F totals and
  // earthwork, 土間 1F totals, 大梁 2F totals and welds, 雑３ 2F totals); level 3: 1F totals and
  // earthwork, 2F totals and rebar; level 4 by floor: grand total, member kinds, rebar page A.
  const struct {
    const char* title;
    gfx::TPrinterOrientation orientation;
    int pages, width;
  } want[] = {{"Vorn 計算式詳細", gfx::poPortrait, 1, 4961},
              {"Vorn 部位別階別集計表", gfx::poLandscape, 6, 7016},
              {"Vorn 部位別集計表", gfx::poLandscape, 4, 7016},
              {"Vorn 部位別総集計表", gfx::poLandscape, 3, 7016}};
  ASSERT_EQ(printer.Documents.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    Doc& d = printer.Documents[i];
    SCOPED_TRACE(want[i].title);
    EXPECT_EQ(d.Title, want[i].title);
    EXPECT_EQ(d.Orientation, want[i].orientation);
    EXPECT_EQ(d.Device->PageWidth(), want[i].width);
    EXPECT_TRUE(d.Ended);
    EXPECT_FALSE(d.Aborted);
    ASSERT_EQ(d.Device->Sheets(), want[i].pages);
    // A page break between the pages only: the job ends on its last page, so
    // a printer puts out no blank sheet after it.
    EXPECT_EQ(d.Device->Pages, want[i].pages - 1);
    EXPECT_NE(d.Device->Recording().Calls.back().Name, "NewPage");
    for (int s = 0; s < want[i].pages; ++s)
      EXPECT_NE(test::FindDrawn(test::SheetTexts(*d.Device, s), PageText(s + 1)), nullptr) << s;
  }
  // One pump per page: 1 + 6 + 4 + 3.
  ASSERT_EQ(atPump.size(), 14u);
  // The first level-2 page is 基礎 of 1F: its cell shows the level's progress mark.
  EXPECT_EQ(atPump[1], "レベル２\r印刷中|1F|2F");
  // Level 4 by floor takes both floor totals into its one record: their marks go into the floor-name
  // cells.
  EXPECT_EQ(atPump[11], "レベル３\r印刷中|レベル４\r印刷中|レベル４\r印刷中");

  // The wind-up's rebuild: every marked cell reads 印刷, the names and headings are back.
  Prt_BuildGrid(tables, grid, true);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 0), "全て");
  EXPECT_EQ(grid.Cell(0, 1), "1F");
  EXPECT_EQ(grid.Cell(0, 2), "2F");
  EXPECT_EQ(grid.Cell(4, 0), "地中\r大梁");
  EXPECT_EQ(grid.Cell(15, 0), "雑３");
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(grid.Cell(c, r), kMarkPrint) << c << "," << r;
}

TEST_F(TablePrintRun, OrderByMemberKindTitlesAndTheUnmarkedFloorAndUntickedLevels) {
  Build();
  // 2F unmarked: level 2 keeps 基礎 1F (2 pages) and 土間 1F (1 page).
  for (int c = 1; c <= 15; ++c) grid.SetCell(c, 2, "");
  ticked = {2};
  PrintAll();
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_EQ(printer.Documents[0].Device->Sheets(), 3);

  // 部材別: the level-3 and level-4 jobs read the other way round from their pages.
  order = kTblOrderByKind;
  EXPECT_EQ(TblJobTitle(3, order), "Vorn 階別集計表");
  EXPECT_EQ(TblJobTitle(4, order), "Vorn 階別総集計表");
  EXPECT_EQ(TblJobTitle(1, order), "Vorn 計算式詳細");
  EXPECT_EQ(TblJobTitle(2, order), "Vorn 部位別階別集計表");

  // No level ticked: no job at all; the tables stay closed.
  ticked.clear();
  PrintAll();
  EXPECT_EQ(printer.Documents.size(), 1u);
  ExpectClosed();
}

TEST_F(TablePrintRun, ACancelAtThePumpAbortsTheJobInHandAndSkipsTheRest) {
  Build();
  int pages = 0;
  // The second click arrives while the first level-2 page is processed.
  pump = [&] {
    if (++pages == 2) flag = false;
  };
  PrintAll();
  ExpectClosed();
  ASSERT_EQ(printer.Documents.size(), 2u);  // levels 3 and 4 never start
  EXPECT_TRUE(printer.Documents[0].Ended);
  EXPECT_TRUE(printer.Documents[1].Aborted);
  EXPECT_FALSE(printer.Documents[1].Ended);
  // The record in hand draws nothing after the click.
  EXPECT_EQ(printer.Documents[1].Device->Sheets(), 1);
}

TEST_F(TablePrintRun, AnUnreadableFlagInsideTheJobAbortsItAndNamesTheField) {
  Build();
  platform::db::TTable& t = tables.tbl_Name;
  t.Open();
  ASSERT_TRUE(t.FindKey({1}));
  t.Edit();
  t.FieldByName("鉄筋FLG").SetAsString("1X");
  t.Post();
  t.Close();
  ticked = {2, 3};
  const std::string error = test::DbErrorOf([&] { PrintAll(); });
  EXPECT_NE(error.find("鉄筋FLG"), std::string::npos) << error;
  ExpectClosed();
  // The level-2 job began and was discarded; level 3 did not start.
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Aborted);
  EXPECT_FALSE(printer.Documents[0].Ended);
}

// A level-1 line whose 明細区分2 gives no group stops the print with the
// table, field and record named: no line is left out of a printed page.
TEST_F(TablePrintRun, ALevelOneLineWithoutAGroupStopsThePrint) {
  Build();
  platform::db::TTable& t = tables.tbl_Lvl1;
  t.Open();
  t.First();
  t.Next();  // the second line of the 基礎 1F block
  t.Edit();
  t.FieldByName("明細区分2").SetAsInteger(-50);
  t.Post();
  const int record = t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger();
  t.Close();
  ticked = {1, 2};
  const std::string error = test::DbErrorOf([&] { PrintAll(); });
  EXPECT_NE(error.find("明細区分2"), std::string::npos) << error;
  EXPECT_NE(error.find("ﾚｺｰﾄﾞ序数 " + std::to_string(record)), std::string::npos) << error;
  ExpectClosed();
  ASSERT_EQ(printer.Documents.size(), 1u);  // level 2 never starts
  EXPECT_TRUE(printer.Documents[0].Aborted);
  EXPECT_EQ(printer.Documents[0].Device->Sheets(), 0);
}

TEST_F(TablePrintRun, NotRunningPrintsNothingAndTheBoxIsReadBeforeEveryRecord) {
  Build();
  flag = false;
  PrintAll();
  EXPECT_TRUE(printer.Documents.empty());
  ExpectClosed();

  // The box of level 2 unticked after its first page: the job ends with that page.
  flag = true;
  ticked = {2};
  pump = [&] { ticked.clear(); };
  TTblPrintRun run = Run(printer);
  Lvl2_Print(run);
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Ended);
  // The 基礎 1F record draws its earthwork page after the totals page (its pages are one step), then
  // the loop stops.
  EXPECT_EQ(printer.Documents[0].Device->Sheets(), 2);
}

TEST_F(TablePrintRun, LevelFourOnThePdfPrinterAndAnAbortedJobLeavesNoFile) {
  Build();
  std::vector<std::string> files;
  gfx::SetPdfWrittenHandler([&](const std::string& path) { files.push_back(path); });
  gfx::Printer().UsePdf();
  TProgramReportPrinter pdf;
  ticked = {4};
  TTblPrintRun run = Run(pdf);
  Prt_PrintLevels(run);
  ASSERT_EQ(files.size(), 1u);
  const std::string text = platform::text::FromUtf8(test::PdfPageText(files[0]));
  // Three pages and no blank sheet after them, all on the printable area.
  const std::string info = test::RunCommand("pdfinfo '" + platform::fs::OsPath(files[0]) + "'");
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  for (int page = 1; page <= 3; ++page) test::ExpectInkOnPrintableArea(platform::fs::OsPath(files[0]), page);
  EXPECT_NE(text.find("試験物件・階別総集計表"), std::string::npos) << text;
  EXPECT_NE(text.find("8.50"), std::string::npos) << text;
  EXPECT_EQ(gfx::Printer().Orientation(), gfx::poLandscape);

  // Cancelled after the first page: the job is aborted and no file is written.
  files.clear();
  pump = [&] { flag = false; };
  ticked = {1, 2};
  TTblPrintRun cancelled = Run(pdf);
  Prt_PrintLevels(cancelled);
  gfx::SetPdfWrittenHandler({});
  EXPECT_TRUE(files.empty());
  EXPECT_EQ(gfx::Printer().LastPdfFile(), "");
  EXPECT_FALSE(gfx::Printer().Printing());
}

}  // namespace
}  // namespace vorn
