// The print run and the CSV buttons of the result window, driven as a user
// does: ticks, range, 印刷実行 and the CSV buttons, the print dialog answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/level_records.h"
#include "csv_probe.h"
#include "list_fixture.h"
#include "page_probe.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/print_dialog_form.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_printer.h"
#include "results/totals/level_total_all.h"
#include "platform/clock/clock.h"
#include "results/window/calc_memo_window.h"
#include "results_test_base.h"
#include "support/modal_script.h"
#include "support/private_cupsd.h"
#include "support/pdf_ink.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
using test::PrivateCupsd;
using Doc = TRecordingReportPrinter::TDocument;

class PrintRunWindow : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    project->Write();
    WriteListFixture(dir.path());
    SetResultReportPrinter(&printer);
    platform::clock::SetNowSource({});
  }
  void TearDown() override {
    // Later tests print to PDF with no one to answer a box.
    platform::gfx::SetPdfWrittenHandler({});
    platform::gfx::SetPdfFilesWrittenHandler({});
    platform::gfx::SetNothingPrintedHandler({});
    platform::gfx::SetPrintFailedHandler({});
    platform::gfx::SetJobUnconfirmedHandler({});
    SetResultReportPrinter(nullptr);
    ResultsTest::TearDown();
  }
  void Open(std::int32_t mode, const std::function<void(TCalcMemo&)>& script) {
    CalcMemoMode = mode;
    TCalcMemo form(nullptr, prog.path());
    RunWhileShown(driver, form, "CalcMemo", script);
  }
  // Ticks the sections of the pattern (cbLevel3Bui only in pattern 1).
  void TickAll(TCalcMemo& f) {
    for (ui::TCheckBox* c : {&f.cbLevel4, &f.cbLevel4ByFloor, &f.cbLevel3, &f.cbLevel3Bui, &f.cbLevel2, &f.cbLevel1,
                             &f.cbSlitLength, &f.cbTateguLength, &f.cbHonsushukei})
      if (c->Width() > 0 && !c->Checked()) driver.Click(*c);
  }
  void Print(TCalcMemo& f, bool ok = true) {
    driver.AnswerPrintDialog(ok);
    driver.Click(f.btnStartPrt);
  }
  // The contents sheet: the texts after the last page of the document.
  std::vector<TCanvasCall> Contents(Doc& doc) { return Texts(*doc.Device, doc.Device->Pages); }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }

  TempFolder prog;
  TRecordingReportPrinter printer{7016, 4961};
  ui::testing::UiDriver driver;
};

TEST_F(PrintRunWindow, PatternOneEverySection) {
  // A formula line of 1F, so that the detail section has a sheet too.
  WriteLevel1File(dir.path(), "F-Level1_", 1,
                  {Level1Line(0, "F1", "X1-Y1..F", "", ""), Level1Line(101, "F1", "1.80*2.00*1.00", "=3.60", "3.60")});
  Open(100, [&](TCalcMemo& f) {
    TickAll(f);
    ui::testing::PaintedButtonCaptions painted;
    Print(f);
    EXPECT_TRUE(painted.Painted("印刷中"));
    EXPECT_EQ(f.btnStartPrt.Caption(), "印刷実行");
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  Doc& doc = printer.Documents[0];
  EXPECT_TRUE(doc.Ended);
  EXPECT_EQ(doc.Title, "試験物件・集計表") << "a job of its own name, not the last job's";
  const std::vector<TCanvasCall> contents = Contents(doc);
  std::vector<std::string> shown;
  for (const TCanvasCall& c : contents)
    if (c.Args[0] == 1089) shown.push_back(c.Text);
  EXPECT_EQ(shown, (std::vector<std::string>{"部位別総集計", "階別総集計", "階別集計", "部位集計", "部位別階別集計",
                                             "部位別階別詳細", "スリット長差筋本数集計", "壁開口部周囲長集計",
                                             "本数集計（N0～N9）"}));
  EXPECT_EQ(contents[0].Text, "試験物件");
  EXPECT_EQ(contents[0].Args, (std::vector<int>{1107, 270}));
  EXPECT_EQ(contents[0].Font.Size(), 16);
  EXPECT_EQ(contents[1].Args, (std::vector<int>{1089, 578}));
  EXPECT_EQ(contents[2].Args, (std::vector<int>{3595, 578}));
  EXPECT_EQ(contents[2].Text, "       1");
  // The sections follow one another: each starts after the one before.
  int last = 0;
  for (const TCanvasCall& c : contents)
    if (c.Args[0] == 3595) {
      const int page = std::stoi(c.Text);
      EXPECT_GT(page, last) << c.Text;  // every section drew at least one sheet
      last = page;
    }
  // The first sheet of each section is that section's own.
  const std::vector<std::string> firstSheetTexts = {"・部位別総集計表", "・階別総集計表", "・階別集計表",
                                                    "・部位別集計表",   "・部位別階別集計表", "・各部位計算式詳細",
                                                    "・構造スリット集計表", "＜壁開口部周囲長＞", "N3"};
  std::size_t section = 0;
  for (const TCanvasCall& c : contents)
    if (c.Args[0] == 3595 && section < firstSheetTexts.size()) {
      const int sheet = std::stoi(c.Text) - 1;
      bool found = false;
      for (const TCanvasCall& t : Texts(*doc.Device, sheet))
        found = found || t.Text.find(firstSheetTexts[section]) != std::string::npos;
      EXPECT_TRUE(found) << firstSheetTexts[section] << " on sheet " << sheet;
      ++section;
    }
  EXPECT_EQ(section, firstSheetTexts.size());
  // The opening list (two pages before the bar counts) and the bar-count sheet are the last sheets.
  EXPECT_EQ(TextAt(*doc.Device, 15, 482, doc.Device->Pages - 1), "N3");
  EXPECT_EQ(TextAt(*doc.Device, 15, 482, doc.Device->Pages - 2), "総長＝5.800 m");
  EXPECT_EQ(std::stoi(contents.back().Text), doc.Device->Pages);
  EXPECT_EQ(MemoPageCount, doc.Device->Pages);
}

// On the program's printer, a CUPS queue chosen in the print dialog: the job
// reaches the queue whole, with the report's title.
TEST_F(PrintRunWindow, ReportReachesTheCupsQueueWithItsTitle) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  SetResultReportPrinter(nullptr);
  Open(100, [&](TCalcMemo& f) {
    if (!f.cbLevel4.Checked()) driver.Click(f.cbLevel4);
    driver.AnswerPrintDialog(true, "Office", platform::gfx::poLandscape);
    driver.Click(f.btnStartPrt);
  });
  platform::gfx::Printer().UsePdf();
  const PrivateCupsd::Job job = cupsd.WaitForJob("Office", cupsd.LastJobId("Office"));
  EXPECT_EQ(job.State, 9) << "completed";
  EXPECT_EQ(job.Title, platform::text::ToUtf8("試験物件・集計表"));
  const std::string pdf = cupsd.OutputFile("Office");
  EXPECT_NE(RunCommand("pdfinfo '" + pdf + "'").find("842 x 595 pts (A4)"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, 1).find(platform::text::ToUtf8("試験物件・部位別総集計表")), std::string::npos);
}

// 印刷実行 with no section ticked, on a CUPS queue: the report has no page,
// so no job reaches the queue and the user hears that nothing was printed.
// With the conditions sheet ticked that sheet is the run's one job, and the
// empty report goes unsaid.
TEST_F(PrintRunWindow, NoSectionSendsNoJobToTheCupsQueueAndSaysSo) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  SetResultReportPrinter(nullptr);
  ui::Application().Initialize();
  const std::string folder = platform::fs::JoinPath(platform::fs::DataFolder(), "print");
  const std::size_t kept = platform::fs::ListFiles(folder, "*.pdf").size();
  Open(100, [&](TCalcMemo& f) {
    driver.AnswerPrintDialog(true, "Office", platform::gfx::poLandscape);
    driver.Answer(ui::mrOk, "印刷するページがありません。");
    driver.Click(f.btnStartPrt);
    EXPECT_EQ(f.btnStartPrt.Caption(), "印刷実行");
    EXPECT_EQ(cupsd.LastJobId("Office"), 0) << "no job reached the queue";

    driver.ClickItem(f.rgCalcCondition, 0);
    driver.AnswerPrintDialog(true, "Office", platform::gfx::poLandscape);
    driver.Click(f.btnStartPrt);
  });
  platform::gfx::Printer().UsePdf();
  EXPECT_EQ(driver.Boxes().size(), 1u);
  ASSERT_EQ(cupsd.LastJobId("Office"), 1) << "the conditions sheet alone";
  EXPECT_EQ(cupsd.WaitForJob("Office", 1).Title, platform::text::ToUtf8("試験物件・計算条件"));
  EXPECT_EQ(platform::fs::ListFiles(folder, "*.pdf").size(), kept) << "no file left behind";
}

// Both patterns print on landscape sheets: the print dialog shows 横 when it
// opens, though the printer stood upright before, and offers no 縦 (which
// the report would not follow). The sheets reach the queue landscape.
TEST_F(PrintRunWindow, TheDialogShowsTheLandscapeTheReportPrintsIn) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  SetResultReportPrinter(nullptr);
  platform::gfx::TPrinter& p = platform::gfx::Printer();
  for (const std::int32_t pattern : {100, 2}) {
    SCOPED_TRACE(pattern);
    p.UsePdf();
    p.SetOrientation(platform::gfx::poPortrait);
    const int before = cupsd.LastJobId("Office");
    Open(pattern, [&](TCalcMemo& f) {
      if (!f.cbLevel4.Checked()) driver.Click(f.cbLevel4);
      driver.OnModal("PrintDialog", [&](ui::TForm& form) {
        auto& d = static_cast<ui::TPrintDialogForm&>(form);
        EXPECT_EQ(d.rgOrientation.ItemIndex(), 1) << "the dialog shows 縦; the report prints 横";
        EXPECT_FALSE(d.rgOrientation.Enabled()) << "縦 is offered; the report would print 横 regardless";
        driver.ClickItem(d.rgTarget, 0);
        driver.ChooseItem(d.cbPrinter, d.cbPrinter.Items.IndexOf("Office"));
        driver.Click(d.btOK);
      });
      driver.Click(f.btnStartPrt);
    });
    const int job = cupsd.LastJobId("Office");
    ASSERT_GT(job, before);
    EXPECT_EQ(cupsd.WaitForJob("Office", job).State, 9);
    // A4 turned: 842 pt wide, 595 pt high.
    EXPECT_NE(RunCommand("pdfinfo '" + cupsd.OutputFile("Office") + "'").find("842 x 595 pts (A4)"),
              std::string::npos);
  }
  p.UsePdf();
}

TEST_F(PrintRunWindow, PatternTwoEverySection) {
  Open(2, [&](TCalcMemo& f) {
    TickAll(f);
    Print(f);
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  std::vector<std::string> shown;
  for (const TCanvasCall& c : Contents(printer.Documents[0]))
    if (c.Args[0] == 1089) shown.push_back(c.Text);
  EXPECT_EQ(shown, (std::vector<std::string>{"部位別総集計", "階別総集計", "階別集計", "部位別階別集計", "部位別階別詳細",
                                             "スリット長差筋本数集計", "壁開口部周囲長集計", "本数集計（N0～N9）"}));
  EXPECT_EQ(Contents(printer.Documents[0])[0].Args, (std::vector<int>{1107, 270}));
}

TEST_F(PrintRunWindow, NoSectionAndCancelledDialog) {
  Open(100, [&](TCalcMemo& f) {
    Print(f, false);  // cancelled: nothing written
    EXPECT_FALSE(platform::fs::FileExists(prog / "IsScrup.vrn"));
    EXPECT_TRUE(printer.Documents.empty());
    driver.Type(f.edPage, "3");  // "13"
    Print(f);
    EXPECT_EQ(f.edPage.Text(), "13");
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_EQ(printer.Documents[0].Device->Pages, 0);
  EXPECT_TRUE(Texts(*printer.Documents[0].Device).empty());  // no contents sheet
  EXPECT_TRUE(platform::fs::FileExists(prog / "IsScrup.vrn"));
}

TEST_F(PrintRunWindow, PartialRangeAndPageNumbers) {
  Open(100, [&](TCalcMemo& f) {
    // 一部 from 1F up to 2F (から above まで): the per-floor sections print nothing.
    driver.ChooseItem(f.cbCalcFlMemo1, 0);  // 2F
    driver.ChooseItem(f.cbCalcFlMemo2, 1);  // 1F
    for (ui::TCheckBox* c : {&f.cbLevel3, &f.cbLevel2, &f.cbLevel1}) driver.Click(*c);
    driver.Click(f.cbTateguLength);
    Print(f);
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  Doc& doc = printer.Documents[0];
  EXPECT_EQ(doc.Device->Pages, 1);  // the opening list alone
  std::vector<std::string> shown;
  for (const TCanvasCall& c : Contents(doc))
    if (c.Args[0] == 1089) shown.push_back(c.Text);
  EXPECT_EQ(shown, (std::vector<std::string>{"階別集計", "部位別階別集計", "部位別階別詳細", "壁開口部周囲長集計"}));

  // 全部 with both floor boxes on 1F prints every floor; start 5, three pages: No 5 to 7.
  printer.Documents.clear();
  Open(100, [&](TCalcMemo& f) {
    EXPECT_EQ(f.cbCalcFlMemo1.Text(), "1F");
    driver.Click(f.cbLevel3);
    // Concrete and formwork tables only: one level-3 page a floor.
    driver.PressKey(f.edPage, ui::VK_F6, ui::ssShift);
    driver.ToggleItem(f.CheckListBox1, 3);
    driver.ToggleItem(f.CheckListBox1, 4);
    driver.ToggleItem(f.CheckListBox1, 5);
    driver.Click(f.Panel3);
    driver.Click(f.cbTateguLength);
    f.edPage.SetText("");
    driver.Type(f.edPage, "5");
    Print(f);
    EXPECT_EQ(f.edPage.Text(), "8");
  });
  Doc& run = printer.Documents[0];
  ASSERT_EQ(run.Device->Pages, 3);  // level 3 of 1F and 2F, the opening list
  for (int sheet = 0; sheet < 3; ++sheet) {
    bool numbered = false;
    for (const TCanvasCall& c : Texts(*run.Device, sheet)) numbered = numbered || c.Text.find(std::to_string(5 + sheet)) != std::string::npos;
    EXPECT_TRUE(numbered) << sheet;
  }
  const std::vector<TCanvasCall> contents = Contents(run);
  EXPECT_EQ(contents[2].Text, "       1");
  EXPECT_EQ(contents[4].Text, "       3");
}

// The largest number a sheet carries is 2147483647. A run of three numbered
// sheets prints from 2147483645 at most: its sheets carry 2147483645 to
// 2147483647, as the run from 1 carries 1 to 3 on sheets otherwise the
// same, and the box reads 2147483648 after. A start page above it, or
// below 1, is refused with the range as the box refuses a text that is no
// number: before anything is printed, the box takes the focus and keeps
// what was typed, and no sheet wraps to a negative number.
TEST_F(PrintRunWindow, AStartPageWhoseLastSheetWouldPassTheLargestNumberIsRefusedWithTheRange) {
  const std::string forThisRun = "値が入力範囲外です。入力範囲は\r\n1 から 2147483645 までです。";
  const std::string forAnyRun = "値が入力範囲外です。入力範囲は\r\n1 から 2147483647 までです。";
  struct Case {
    const char* typed;    // null: the box as the run before left it
    std::string refusal;  // empty: it prints
    bool dialog;          // the print dialog is asked for first
    const char* after;    // what the box reads after a print
  } cases[] = {
      {"1", "", true, "4"},
      {"2147483647", forThisRun, true, ""},  // the sheets after it would wrap
      {"2147483646", forThisRun, true, ""},
      {"2147483648", forAnyRun, false, ""},
      {"0", forAnyRun, false, ""},
      {"-5", forAnyRun, false, ""},
      {"2147483645", "", true, "2147483648"},
      {nullptr, forAnyRun, false, ""},
  };
  Open(100, [&](TCalcMemo& f) {
    // Level 3 of 1F and 2F with their concrete and formwork tables, and the
    // opening list: three numbered sheets.
    driver.Click(f.cbLevel3);
    driver.PressKey(f.edPage, ui::VK_F6, ui::ssShift);
    for (int item : {3, 4, 5}) driver.ToggleItem(f.CheckListBox1, item);
    driver.Click(f.Panel3);
    driver.Click(f.cbTateguLength);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed ? c.typed : "as left");
      if (c.typed) {
        f.edPage.SetText("");
        driver.Type(f.edPage, c.typed);
      }
      const std::string typed = f.edPage.Text();
      const std::size_t documents = printer.Documents.size();
      if (c.dialog) driver.AnswerPrintDialog(true);
      if (!c.refusal.empty()) driver.Answer(ui::mrOk, c.refusal);
      driver.Click(f.btnStartPrt);
      if (c.refusal.empty()) {
        ASSERT_EQ(printer.Documents.size(), documents + 1);
        EXPECT_EQ(f.edPage.Text(), c.after);
        continue;
      }
      ASSERT_FALSE(driver.Boxes().empty());
      EXPECT_EQ(driver.Boxes().back().Text, c.refusal);
      EXPECT_EQ(printer.Documents.size(), documents) << "nothing printed";
      EXPECT_EQ(f.edPage.Text(), typed);
      EXPECT_TRUE(f.edPage.Focused());
      EXPECT_EQ(f.btnStartPrt.Caption(), "印刷実行");
    }
  });
  ASSERT_EQ(printer.Documents.size(), 2u);
  Doc &fromOne = printer.Documents[0], &run = printer.Documents[1];
  ASSERT_EQ(fromOne.Device->Pages, 3);
  ASSERT_EQ(run.Device->Pages, 3);
  for (int sheet = 0; sheet < 3; ++sheet) {
    SCOPED_TRACE(sheet);
    // Every text of a sheet, but for the number the same in both runs.
    auto texts = [sheet](Doc& doc, std::string& number) {
      std::vector<std::string> out;
      for (const TCanvasCall& c : Texts(*doc.Device, sheet)) {
        if (c.Text.rfind("No ", 0) == 0) number += c.Text;
        else out.push_back(c.Text + "@" + std::to_string(c.Args[0]) + "," + std::to_string(c.Args[1]));
      }
      return out;
    };
    std::string small, large;
    EXPECT_EQ(texts(run, large), texts(fromOne, small));
    EXPECT_EQ(small, "No          " + std::to_string(1 + sheet));
    EXPECT_EQ(large, "No " + std::to_string(2147483645 + sheet));
  }
}

TEST_F(PrintRunWindow, ConditionsSheet) {
  TCalcConditionRec cond = LastCondition;
  cond.YoboriPattern = 4;
  platform::fs::WriteBlockFile(dir / "CalcCondition.vrn", cond);
  ShortString<10> margin;
  margin = "0.5";
  platform::fs::WriteBlockFile(dir / "YoboriData.vrn", margin);
  ZatsuNames[1] = "庇";
  ZatsuSlabName1 = "HS";
  ZatsuSlabKind1 = 2;
  Open(100, [&](TCalcMemo& f) {
    driver.ClickItem(f.rgCalcCondition, 0);
    Print(f);
  });
  ASSERT_EQ(printer.Documents.size(), 2u);
  TRecordingReportDevice& sheet = *printer.Documents[0].Device;
  EXPECT_TRUE(printer.Documents[0].Ended);
  EXPECT_EQ(printer.Documents[0].Title, "試験物件・計算条件");
  EXPECT_EQ(printer.Documents[1].Title, "試験物件・集計表");
  EXPECT_EQ(TextAt(sheet, 5, 438), "*****  計算条件*****");
  EXPECT_EQ(TextAt(sheet, 5, 1622), "余掘   【パタン４】0.5m");
  EXPECT_EQ(TextAt(sheet, 5, 438 + 17 * 148), "スラブ名のうちHSは庇の集計に加えます。");
  EXPECT_EQ(TextAt(sheet, 5, 438 + 6 * 148), "鉄筋出力単位   【ｍ】");
  EXPECT_EQ(sheet.Pages, 0);
  ZatsuSlabName1.clear();
  ZatsuSlabKind1 = 0;

  // Without CalcCondition2.vrn: the message, no sheet.
  printer.Documents.clear();
  platform::fs::DeleteFile(dir / "CalcCondition2.vrn");
  Open(100, [&](TCalcMemo& f) {
    driver.ClickItem(f.rgCalcCondition, 0);
    driver.Answer(ui::mrOk, "計算がまだ済んでいません。印刷を中止します。");
    Print(f);
  });
  EXPECT_TRUE(printer.Documents.empty());
}

// 0 typed as the start page and refused by 印刷実行, which put the focus
// back: that focus noted 0 as what the box held, so Esc left 0. Esc puts
// back the page the box held before.
TEST_F(PrintRunWindow, EscGivesUpAStartPageThePrintRefused) {
  Open(100, [&](TCalcMemo& f) {
    driver.Click(f.cbLevel4);
    ASSERT_EQ(f.edPage.Text(), "1");
    driver.Click(f.edPage);
    driver.PressKey(f.edPage, 'A', ui::ssCtrl);
    driver.Type(f.edPage, "0");
    driver.Answer(ui::mrOk, "値が入力範囲外です。");
    driver.Click(f.btnStartPrt);
    ASSERT_TRUE(f.edPage.Focused());
    driver.PressKey(f.edPage, ui::VK_ESCAPE);
    EXPECT_EQ(f.edPage.Text(), "1");
    EXPECT_EQ(f.edPage.SelText(), "1");
  });
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(printer.Documents.empty());
}

TEST_F(PrintRunWindow, BadStartPageAndAnErrorInsideTheJob) {
  ui::Application().Initialize();  // the program tells of a print that stopped
  Open(100, [&](TCalcMemo& f) {
    driver.Click(f.cbLevel4);
    f.edPage.SetText("");
    driver.Type(f.edPage, "1a");
    driver.Answer(ui::mrOk, "値を再入力してください!");
    driver.Click(f.btnStartPrt);  // no dialog is asked for
    EXPECT_TRUE(printer.Documents.empty());
    EXPECT_EQ(f.edPage.Text(), "1a");
    // A damaged level-2 file stops the job: aborted, the caption back, the file named.
    f.edPage.SetText("1");
    platform::fs::WriteFile(Level2FilePath(0, 1), std::string("\x05\0\0\0", 4));
    driver.Answer(ui::mrOk, "F-Level2_1.vrn");
    Print(f);
    EXPECT_EQ(f.btnStartPrt.Caption(), "印刷実行");
    EXPECT_EQ(f.edPage.Text(), "1");
  });
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Aborted);
  EXPECT_FALSE(printer.Documents[0].Ended);

  // Pattern 2: a places count that is no whole number in a level-1 line.
  project->Write();
  WriteLevel1File(dir.path(), "F-Level1_", 1,
                  {Level1Line(0, "F1", "X1-Y1..F", "", ""), Level1Line(101, "F1", "1.80*2.00*1.00", "=3.60*2.5", "9.00")});
  Open(2, [&](TCalcMemo& f) {
    driver.Click(f.cbLevel1);
    driver.Answer(ui::mrOk, "2.5");
    Print(f);
    EXPECT_EQ(f.btnStartPrt.Caption(), "印刷実行");
  });
  ASSERT_EQ(printer.Documents.size(), 2u);
  EXPECT_TRUE(printer.Documents[1].Aborted);
}

TEST_F(PrintRunWindow, OnThePdfPrinter) {
  SetResultReportPrinter(nullptr);
  ui::Application().Initialize();  // the program tells where a PDF went
  Open(100, [&](TCalcMemo& f) {
    driver.Click(f.cbLevel4);
    driver.Answer(ui::mrOk, "印刷内容をＰＤＦファイルに出力しました。");
    Print(f);
  });
  const std::string pdf = platform::gfx::Printer().LastPdfFile();
  ASSERT_FALSE(pdf.empty());
  EXPECT_NE(pdf.find("/print/"), std::string::npos);
  EXPECT_NE(driver.Boxes().back().Text.find(pdf), std::string::npos);
  int pages = 1;
  while (!PdfPageText(pdf, pages + 1).empty()) ++pages;
  const std::string last = PdfPageText(pdf, pages);
  EXPECT_NE(last.find(platform::text::ToUtf8("部位別総集計")), std::string::npos);
  EXPECT_NE(last.find(platform::text::ToUtf8("試験物件")), std::string::npos);
  EXPECT_GT(PdfPageInk(pdf, "print_run_contents", 0.0, 0.0, 0.6, 0.3, pages), 0.001);
  for (int page : {1, pages}) ExpectInkOnPrintableArea(platform::fs::OsPath(pdf), page);

  // The second pattern's pages on the same printer.
  Open(2, [&](TCalcMemo& f) {
    driver.Click(f.cbLevel4);
    driver.Answer(ui::mrOk, "印刷内容をＰＤＦファイルに出力しました。");
    Print(f);
  });
  const std::string pattern2 = platform::gfx::Printer().LastPdfFile();
  ASSERT_NE(pattern2, pdf);
  ExpectInkOnPrintableArea(platform::fs::OsPath(pattern2));
}

// Every CSV button writes its files and says which, under the names they
// have, and where: the work copy of the project.
TEST_F(PrintRunWindow, EveryCsvButton) {
  struct Case {
    std::int32_t mode;
    ui::TButton TCalcMemo::*button;
    std::string written;  // the message's part before "を作成しました。"
    std::vector<std::string> files;
  };
  const std::vector<Case> cases = {
      {100, &TCalcMemo::btCsvLevel3, "部位別集計レベル３.csv ", {"部位別集計レベル３.csv"}},
      {100, &TCalcMemo::btCsvLevel3Kai, "階別集計レベル３.csv ", {"階別集計レベル３.csv"}},
      {100, &TCalcMemo::btCsvBuiLevel4, "部位別総集計.csv ", {"部位別総集計.csv"}},
      {100, &TCalcMemo::btCsvKaiLevel4, "階別総集計.csv ", {"階別総集計.csv"}},
      {100, &TCalcMemo::btCSVLevel1, "各階の「（階名）部位別階別詳細レベル１.csv」\r\n",
       {"1F部位別階別詳細レベル１.csv", "2F部位別階別詳細レベル１.csv"}},
      {100, &TCalcMemo::btCSVLevel2, "部位別階別集計レベル２.csv ", {"部位別階別集計レベル２.csv"}},
      {2, &TCalcMemo::btCsvSlitLength,
       "「スリット長総集計.csv」\r\n「スリット差し筋本数総集計.csv」\r\n各階の「（階名）スリット長集計.csv」\r\n"
       "各階の「（階名）スリット長及び差し筋本数詳細.csv」\r\n",
       {"1Fスリット長集計.csv", "スリット長総集計.csv", "2Fスリット長及び差し筋本数詳細.csv", "スリット差し筋本数総集計.csv"}},
      {2, &TCalcMemo::btCsvTateguLength, "壁開口部周囲長集計.csv ", {"壁開口部周囲長集計.csv"}},
      {2, &TCalcMemo::btCsvHonsuShukei, "「本数の集計表.csv」\r\n「本数詳細.csv」\r\n", {"本数の集計表.csv", "本数詳細.csv"}},
  };
  const std::string where = "\r\n\r\n作成場所：" + dir.path() +
                            "\r\n（作業中のデータのフォルダーです。物件を保存すると、物件と一緒に保存されます。）";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files[0]);
    for (const std::string& file : c.files) platform::fs::DeleteFile(dir / file);
    Open(c.mode, [&](TCalcMemo& f) {
      ui::TButton& b = f.*c.button;
      driver.Answer(ui::mrOk);
      driver.Click(b);
      EXPECT_EQ(driver.Boxes().back().Text, c.written + "を作成しました。" + where);
      EXPECT_EQ(b.Caption(), "ＣＳＶ");
      driver.CheckLayout(f);
    });
    for (const std::string& file : c.files) {
      EXPECT_TRUE(platform::fs::FileExists(dir / file)) << file;
      // The message names each file as it is called; a per-floor file after its floor's name.
      const std::string named = file.compare(0, 2, "1F") == 0 || file.compare(0, 2, "2F") == 0 ? file.substr(2) : file;
      EXPECT_NE(driver.Boxes().back().Text.find(named), std::string::npos) << named;
    }
  }
  // The full-width caption fits its button.
  Open(100, [&](TCalcMemo& f) {
    ui::testing::PaintedButtonCaptions painted;
    driver.Answer(ui::mrOk);
    driver.Click(f.btCsvBuiLevel4);
    EXPECT_TRUE(painted.Painted("作成中"));
    EXPECT_EQ(f.btCsvBuiLevel4.Caption(), "ＣＳＶ");
    driver.ProcessEvents();
    EXPECT_TRUE(painted.Painted("ＣＳＶ"));
    EXPECT_TRUE(driver.SavePng(f, ScreenshotDir() + "/calc_memo_after_csv.png"));
  });
  // Pattern 2 offers the three list buttons only.
  Open(2, [&](TCalcMemo& f) {
    for (ui::TButton* b : {&f.btCSVLevel1, &f.btCSVLevel2, &f.btCsvLevel3Kai, &f.btCsvLevel3, &f.btCsvBuiLevel4,
                           &f.btCsvKaiLevel4})
      EXPECT_EQ(b->Width(), 0) << b->Name;
    for (ui::TButton* b : {&f.btCsvSlitLength, &f.btCsvTateguLength, &f.btCsvHonsuShukei}) EXPECT_GT(b->Width(), 0);
  });
}

TEST_F(PrintRunWindow, CsvRangesAndStoredRun) {
  std::string all, partAllKinds, partFootings;
  Open(100, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk);
    driver.Click(f.btCsvLevel3);
    all = File("部位別集計レベル３.csv");
    // 一部 with 全部位 over both floors: kind 0, the same file.
    driver.ChooseItem(f.cbCalcFlMemo1, 1);
    driver.ChooseItem(f.cbCalcFlMemo2, 0);
    EXPECT_TRUE(f.rgPart.Checked());
    driver.Answer(ui::mrOk);
    driver.Click(f.btCsvLevel3);
    partAllKinds = File("部位別集計レベル３.csv");
    driver.ChooseItem(f.cbSectionMemo, 1);
    driver.Answer(ui::mrOk);
    driver.Click(f.btCsvLevel3);
    partFootings = File("部位別集計レベル３.csv");
    // 全部 ignores the range boxes: 2F only in the boxes, both floors written.
    driver.ChooseItem(f.cbCalcFlMemo1, 0);
    driver.Click(f.rgAll);
    platform::fs::DeleteFile(dir / "1F部位別階別詳細レベル１.csv");
    driver.Answer(ui::mrOk);
    driver.Click(f.btCSVLevel1);
    EXPECT_TRUE(platform::fs::FileExists(dir / "1F部位別階別詳細レベル１.csv"));
  });
  EXPECT_EQ(partAllKinds, all);
  EXPECT_NE(partFootings, all);

  // A workspace switched to kg after a run in m still writes the run's m totals.
  const std::string metres = [&] {
    std::string out;
    Open(100, [&](TCalcMemo& f) {
      driver.Answer(ui::mrOk);
      driver.Click(f.btCsvBuiLevel4);
      out = File("部位別総集計.csv");
    });
    return out;
  }();
  ws->IsKgOutput = 1;
  ws->IsLossRate = 0;
  Open(100, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk);
    driver.Click(f.btCsvBuiLevel4);
  });
  EXPECT_EQ(File("部位別総集計.csv"), metres);
  EXPECT_EQ(ws->IsKgOutput, 0);

  // Two floors of one label: the replaced floor is named.
  FloorNames[1] = "2F/B";
  Open(100, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk, "2F/B");
    driver.Click(f.btCSVLevel1);
  });
}

TEST_F(PrintRunWindow, CsvWithoutARunOrAWritableFile) {
  platform::fs::DeleteFile(dir / "CalcCondition.vrn");
  Open(2, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk, "計算がまだ済んでいません。印刷を中止します。");
    driver.Click(f.btCsvHonsuShukei);
    EXPECT_EQ(f.btCsvHonsuShukei.Caption(), "CSV");
  });
  EXPECT_FALSE(platform::fs::FileExists(dir / "本数の集計表.csv"));
  EXPECT_FALSE(platform::fs::FileExists(dir / "本数詳細.csv"));
  project->Write();
  platform::fs::DeleteFile(dir / "CalcCondition2.vrn");
  Open(2, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk, "計算がまだ済んでいません。作業を中断します。");
    driver.Click(f.btCsvTateguLength);
  });
  EXPECT_FALSE(platform::fs::FileExists(dir / "壁開口部周囲長集計.csv"));
  // A file that cannot be written: named, and the caption returns.
  project->Write();
  platform::fs::ForceDirectories(dir / "本数の集計表.csv");
  Open(2, [&](TCalcMemo& f) {
    driver.Answer(ui::mrOk, "本数の集計表.csv");
    driver.Click(f.btCsvHonsuShukei);
    EXPECT_EQ(f.btCsvHonsuShukei.Caption(), "ＣＳＶ");
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
  });
}

}  // namespace
}  // namespace vorn::test
