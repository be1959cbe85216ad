// The table print dialog driven as the estimator uses it on the tables of
// the small run: the grid from Name.DB and its sizing, marking by floor,
// member kind and the level-1 groups, a whole run on the recording printer
// with the progress seen where the messages are processed, a cancel by a
// second click, a busy printer, an error inside a job, closing during a
// run, an empty Name.DB, a level with nothing to print on a CUPS queue, the
// layout and a screenshot.

#include "results/tables/table_print_form.h"

#include <gtest/gtest.h>

#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/page_probe.h"
#include "results/pages/report_printer.h"
#include "results/tables/table_pages_probe.h"
#include "support/private_cupsd.h"
#include "support/returning_print_server.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class PrintForm : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteResultTablesProject(home.path());
    SetResultReportPrinter(&printer);
  }
  void TearDown() override {
    SetResultReportPrinter(nullptr);
    // Later tests print with no one to answer the program's boxes.
    gfx::SetPdfWrittenHandler({});
    gfx::SetPdfFilesWrittenHandler({});
    gfx::SetNothingPrintedHandler({});
    gfx::SetPrintFailedHandler({});
    gfx::SetJobUnconfirmedHandler({});
  }

  // Opens the dialog on the folder, runs the script while it shows, then closes it.
  void Show(const std::function<void(TPrint_Form&)>& script, const std::string& folder = "") {
    TPrint_Form form(nullptr, {"/prog", folder.empty() ? home.path() : folder, "試験物件"});
    bool shown = false;
    driver.OnModal("Print_Form", [&](ui::TForm&) {
      shown = true;
      script(form);
      form.Close();
    });
    form.ShowModal();
    EXPECT_TRUE(shown);
  }
  // Marks every cell: the corner, then 印刷設定.
  void MarkAll(TPrint_Form& f) {
    driver.ClickCell(f.sgr_Prt_01, 0, 0);
    driver.Click(f.bt_Prt_32);
  }
  static std::string Row(TPrint_Form& f, int row) {
    std::string s;
    for (int c = 1; c <= 15; ++c) s += f.sgr_Prt_01.Cells(c, row).empty() ? '.' : 'x';
    return s;
  }

  TempFolder home;
  ui::testing::UiDriver driver;
  TRecordingReportPrinter printer{7016, 4961};
};

TEST_F(PrintForm, GridFromNameTableAndMarkingByFloorKindAndLevelOneGroups) {
  Show([&](TPrint_Form& f) {
    EXPECT_EQ(f.Caption(), "積算基準印刷メニュー  （ 試験物件 ）");
    EXPECT_EQ(f.PageOffset, 200);
    EXPECT_TRUE(f.cb_Prt_41.Checked());
    EXPECT_EQ(f.rg_Prt_12.ItemIndex(), 0);
    EXPECT_FALSE(f.chb_Prt_11.Checked() || f.chb_Prt_12.Checked() || f.chb_Prt_13.Checked() ||
                 f.chb_Prt_14.Checked());
    ui::TStringGrid& g = f.sgr_Prt_01;
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(0, 0), "全て");
    EXPECT_EQ(g.Cells(0, 1), "1F");
    EXPECT_EQ(g.Cells(0, 2), "2F");
    EXPECT_EQ(g.Cells(4, 0), "地中\r大梁");
    EXPECT_EQ(g.Cells(12, 0), "階段");
    EXPECT_EQ(g.Cells(13, 0), "");
    EXPECT_EQ(g.Cells(15, 0), "雑３");
    // 720 x 400: Trunc((720 - 1 x 16) / 16) - 1 = 43; Trunc((400 - 1 x 11) / 11) - 1 = 34.
    ASSERT_EQ(g.Width(), 720);
    ASSERT_EQ(g.Height(), 400);
    EXPECT_EQ(g.DefaultColWidth(), 43);
    EXPECT_EQ(g.DefaultRowHeight(), 34);

    driver.ClickCell(g, 0, 1);  // the floor name 1F
    driver.Click(f.bt_Prt_32);
    EXPECT_EQ(Row(f, 1), "xxxxxxxxxxxxxxx");
    EXPECT_EQ(Row(f, 2), "...............");
    driver.ClickCell(g, 7, 0);  // the heading 大梁: its column
    driver.Click(f.bt_Prt_31);
    EXPECT_EQ(Row(f, 1), "xxxxxx.xxxxxxxx");

    // Only 地中大梁 of 1F, then level 1 ticked: the girders and beams go together.
    driver.ClickCell(g, 0, 0);
    driver.Click(f.bt_Prt_31);
    EXPECT_EQ(Row(f, 1), "...............");
    driver.ClickCell(g, 4, 1);
    driver.Click(f.bt_Prt_32);
    driver.Click(f.chb_Prt_11);
    EXPECT_EQ(Row(f, 1), "...xx.xx.......");
    EXPECT_EQ(g.Cells(5, 1), "印刷");
    EXPECT_EQ(Row(f, 2), "...............");
    // A double click on 大梁 empties all four; on 床 it marks 床 and 土間.
    driver.DoubleClickCell(g, 7, 1);
    EXPECT_EQ(Row(f, 1), "...............");
    driver.DoubleClickCell(g, 9, 2);
    EXPECT_EQ(Row(f, 2), "........xx.....");
    // Level 1 off: a cell alone.
    driver.Click(f.chb_Prt_11);
    driver.DoubleClickCell(g, 9, 2);
    EXPECT_EQ(Row(f, 2), ".........x.....");
    driver.DoubleClickCell(g, 1, 2);
    EXPECT_EQ(g.Cells(1, 2), "印刷");
  });
}

TEST_F(PrintForm, ProgressMarksAreRedAndCarriageReturnsBreakTheLine) {
  gfx::TRecordingCanvas canvas;
  canvas.Font.SetSize(9);
  DrawPrintGridCell(canvas, gfx::Rect(0, 0, 43, 34), "レベル２\r印刷中");
  DrawPrintGridCell(canvas, gfx::Rect(0, 0, 43, 34), "印刷");
  std::vector<gfx::TCanvasCall> texts;
  for (const auto& c : canvas.Calls)
    if (c.Name == "DrawText") texts.push_back(c);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Font.Color, gfx::clRed);
  EXPECT_EQ(texts[0].Args.back() & gfx::DT_SINGLELINE, 0);
  EXPECT_EQ(texts[0].Args.back() & gfx::DT_CENTER, gfx::DT_CENTER);
  EXPECT_NE(texts[1].Args.back() & gfx::DT_SINGLELINE, 0);
  // The rectangle starts 2 pixels lower.
  EXPECT_EQ(texts[1].Args[1], 2);
}

TEST_F(PrintForm, AWholeRunShowsItsProgressAndEndsIdleWithEveryMarkReadingPrint) {
  Show([&](TPrint_Form& f) {
    MarkAll(f);
    for (ui::TCheckBox* b : {&f.chb_Prt_11, &f.chb_Prt_12, &f.chb_Prt_13, &f.chb_Prt_14}) driver.Click(*b);
    driver.Click(f.cb_Prt_41);  // no date
    std::vector<std::string> seen;
    f.ProcessMessages = [&] {
      seen.push_back(f.sgr_Prt_01.Cells(1, 1) + "|" + f.bt_Prt_34.Caption() + "|" + std::to_string(f.PrintingFlag));
    };
    driver.Click(f.bt_Prt_34);
    ASSERT_EQ(seen.size(), 14u);  // 1 + 6 + 4 + 3 pages
    EXPECT_EQ(seen[1], "レベル２\r印刷中|印刷中止|1");
    EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
    EXPECT_TRUE(f.bt_Prt_34.Enabled());
    EXPECT_EQ(f.PrintingFlag, 0);
    EXPECT_EQ(f.sgr_Prt_01.Cells(0, 1), "1F");
    EXPECT_EQ(f.sgr_Prt_01.Cells(4, 0), "地中\r大梁");
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(Row(f, r), "xxxxxxxxxxxxxxx");
    EXPECT_EQ(f.sgr_Prt_01.Cells(1, 1), "印刷");
  });
  ASSERT_EQ(printer.Documents.size(), 4u);
  const char* titles[] = {"Vorn 計算式詳細", "Vorn 部位別階別集計表", "Vorn 部位別集計表", "Vorn 部位別総集計表"};
  const int pages[] = {1, 6, 4, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(printer.Documents[i].Title, titles[i]);
    EXPECT_EQ(printer.Documents[i].Device->Sheets(), pages[i]);
    EXPECT_TRUE(printer.Documents[i].Ended);
  }
  EXPECT_EQ(printer.Documents[0].Orientation, gfx::poPortrait);
  EXPECT_EQ(printer.Documents[3].Orientation, gfx::poLandscape);
  // Without the date the header holds the page number alone.
  EXPECT_NE(FindDrawn(SheetTexts(*printer.Documents[1].Device, 0), "Page;  1"), nullptr);
}

TEST_F(PrintForm, ASecondClickCancelsAndABusyPrinterOnlyResetsTheSelection) {
  Show([&](TPrint_Form& f) {
    MarkAll(f);
    for (ui::TCheckBox* b : {&f.chb_Prt_12, &f.chb_Prt_13, &f.chb_Prt_14}) driver.Click(*b);
    int pages = 0;
    f.ProcessMessages = [&] {
      if (++pages == 1) {
        driver.Click(f.bt_Prt_34);
        EXPECT_FALSE(f.bt_Prt_34.Enabled());
        EXPECT_EQ(f.PrintingFlag, 0);
      }
    };
    driver.Click(f.bt_Prt_34);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
    EXPECT_TRUE(f.bt_Prt_34.Enabled());
    EXPECT_EQ(Row(f, 1), "xxxxxxxxxxxxxxx");

    // Busy: the selection goes back to (1, 1), nothing else happens.
    printer.Busy = true;
    driver.ClickCell(f.sgr_Prt_01, 0, 2);
    driver.Click(f.bt_Prt_34);
    const ui::TGridRect s = f.sgr_Prt_01.Selection();
    EXPECT_EQ(s.Left + s.Top + s.Right + s.Bottom, 4);
    EXPECT_EQ(f.PrintingFlag, 0);
    EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Aborted);
  EXPECT_EQ(printer.Documents[0].Device->Sheets(), 1);
}

TEST_F(PrintForm, AnErrorInsideAJobIsShownAndTheDialogGoesIdle) {
  ui::Application().Initialize();  // the program tells of a print that stopped
  TPrtTables t;
  Prt_OpenTables(t, home.path());
  t.tbl_Name.Open();
  ASSERT_TRUE(t.tbl_Name.FindKey({1}));
  t.tbl_Name.Edit();
  t.tbl_Name.FieldByName("鉄筋FLG").SetAsString("X1");
  t.tbl_Name.Post();
  t.tbl_Name.Close();
  Show([&](TPrint_Form& f) {
    MarkAll(f);
    driver.Click(f.chb_Prt_12);
    driver.Click(f.chb_Prt_13);
    driver.Answer(ui::mrOk, "鉄筋FLG");
    driver.Click(f.bt_Prt_34);
    EXPECT_EQ(f.PrintingFlag, 0);
    EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
    EXPECT_TRUE(f.bt_Prt_34.Enabled());
    EXPECT_EQ(Row(f, 2), "xxxxxxxxxxxxxxx");
    EXPECT_FALSE(f.Tables.tbl_Name.Active());
    EXPECT_FALSE(f.Tables.tbl_Lvl2.Active());
  });
  ASSERT_EQ(driver.Boxes().size(), 1u);
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Aborted);
}

TEST_F(PrintForm, ClosingDuringARunCancelsItAndClosesAfterTheAbort) {
  TPrint_Form form(nullptr, {"/prog", home.path(), "試験物件"});
  int pages = 0;
  driver.OnModal("Print_Form", [&](ui::TForm&) {
    MarkAll(form);
    driver.Click(form.chb_Prt_12);
    driver.Click(form.chb_Prt_13);
    form.ProcessMessages = [&] {
      if (++pages == 1) form.Close();
    };
    driver.Click(form.bt_Prt_34);
    EXPECT_EQ(form.PrintingFlag, 0);
    EXPECT_EQ(form.bt_Prt_34.Caption(), "印刷開始");
  });
  EXPECT_EQ(form.ShowModal(), ui::mrCancel);
  EXPECT_EQ(pages, 1);
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Aborted);
}

TEST_F(PrintForm, AnEmptyNameTableKeepsTheRowsAtOpeningAndLeavesTheHeadingsAfterARun) {
  TempFolder empty;
  Show(
      [&](TPrint_Form& f) {
        EXPECT_EQ(f.sgr_Prt_01.RowCount(), 11);
        EXPECT_EQ(f.sgr_Prt_01.Cells(0, 0), "");
        EXPECT_EQ(f.sgr_Prt_01.Cells(1, 0), "基礎");
        driver.Click(f.bt_Prt_34);  // no level ticked
        EXPECT_EQ(f.sgr_Prt_01.RowCount(), 1);
        EXPECT_EQ(f.sgr_Prt_01.Cells(0, 0), "全て");
        EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
      },
      empty.path());
  EXPECT_TRUE(printer.Documents.empty());
}

// On a CUPS queue: a ticked level with no marked row has no page, so no job
// reaches the queue and the user hears that nothing was printed; beside a
// level that prints, the empty one goes unsaid.
TEST_F(PrintForm, ALevelWithNoRowsSendsNoJobToTheCupsQueueAndSaysSo) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  SetResultReportPrinter(nullptr);
  ui::Application().Initialize();
  ASSERT_TRUE(gfx::Printer().UseSystemPrinter("Office"));
  Show([&](TPrint_Form& f) {
    driver.Click(f.chb_Prt_11);  // no cell marked: no level-1 row to print
    driver.Answer(ui::mrOk, "印刷するページがありません。");
    driver.Click(f.bt_Prt_34);
    EXPECT_EQ(f.bt_Prt_34.Caption(), "印刷開始");
    EXPECT_EQ(cupsd.LastJobId("Office"), 0) << "no job reached the queue";
    driver.Click(f.chb_Prt_14);  // the totals print whatever the grid holds
    driver.Click(f.bt_Prt_34);
  });
  gfx::Printer().UsePdf();
  gfx::SetPdfWrittenHandler({});
  gfx::SetNothingPrintedHandler({});
  EXPECT_EQ(driver.Boxes().size(), 1u);
  ASSERT_EQ(cupsd.LastJobId("Office"), 1) << "the level-4 job alone";
  EXPECT_EQ(cupsd.WaitForJob("Office", 1).Title, platform::text::ToUtf8("Vorn 部位別総集計表"));
}

TEST_F(PrintForm, LayoutAndScreenshotWithMarks) {
  Show([&](TPrint_Form& f) {
    driver.ClickCell(f.sgr_Prt_01, 0, 1);
    driver.Click(f.bt_Prt_32);
    driver.Click(f.chb_Prt_12);
    f.Grid.SetCell(1, 2, "レベル２\r印刷中");
    f.Grid.Repaint();
    driver.CheckLayoutOnEveryPage(f);
    EXPECT_TRUE(driver.SavePng(f, ScreenshotDir() + "/table_print_form.png"));
  });
}

// 印刷開始 without the print dialog (a button of its own) as the program's
// first print while no print server runs: the totals go to a PDF file,
// told with the default printer and the cause. Once the server answers, the
// same print goes to the default queue.
TEST_F(PrintForm, APrintAfterTheServerAnswersGoesToTheDefaultQueue) {
  SetResultReportPrinter(nullptr);
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](TPrint_Form& f) {
    driver.Click(f.chb_Prt_14);
    const auto print = [&] { driver.Click(f.bt_Prt_34); };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
  });
}

}  // namespace
}  // namespace vorn::test
