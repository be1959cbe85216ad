// The print dialog on a desktop whose CUPS has a queue named "PDF", as
// Debian's cups-pdf names its queue: the queue and the program's PDF file are
// two different choices, and OK prints to the one chosen. A scheduler that
// does not answer leaves the program alive and is named as the cause.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <chrono>
#include <stdlib.h>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/cups_server.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/print_dialog_form.h"
#include "platform/ui/timer.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/print_handlers.h"
#include "support/private_cupsd.h"
#include "support/temp_folder.h"

namespace vorn::platform::ui {
namespace {

using test::PrivateCupsd;
using testing::UiDriver;

std::size_t PdfFiles() { return fs::ListFiles(fs::JoinPath(fs::DataFolder(), "print"), "*.pdf").size(); }

void PrintOnePage() {
  gfx::TPrinter& p = gfx::Printer();
  p.Title = "印刷先の確認";
  p.BeginDoc();
  p.Canvas().TextOut(100, 100, "一頁");
  p.EndDoc();
}

// What the program's handlers leave behind, for the tests that follow.
void UninstallTheProgramsHandlers() {
  test::ClearPrintHandlers();
  gfx::ForgetPrintServerSilence();
}

TEST(PrintDialog, QueueNamedPdfAndThePdfFileAreTwoChoices) {
  PrivateCupsd cupsd({{"PDF", PrivateCupsd::QueueState::Idle, "", true},
                      {"Office", PrivateCupsd::QueueState::Idle, "", false}});
  ASSERT_TRUE(cupsd.Running());
  gfx::TPrinter& printer = gfx::Printer();
  // Where the program starts: on the queue CUPS names its default.
  ASSERT_TRUE(printer.UseSystemPrinter(gfx::TPrinter::DefaultSystemPrinter()));
  test::TempFolder shots;
  UiDriver driver;
  TPrintDialog dialog;

  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    driver.CheckLayout(f);
    EXPECT_TRUE(driver.SavePng(f, shots / "print_dialog.png"));
    ASSERT_EQ(f.cbPrinter.Items.Count(), 2);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 0) << "the default queue is preselected";
    EXPECT_EQ(f.cbPrinter.Text(), "PDF");
    EXPECT_NE(f.rgTarget.Items[1].find(gfx::kPdfPrinterName), std::string::npos);
    for (int i = 0; i < f.cbPrinter.Items.Count(); ++i) EXPECT_NE(f.cbPrinter.Items[i], f.rgTarget.Items[1]);
    driver.Click(f.btOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_FALSE(printer.IsPdf());
  EXPECT_EQ(printer.PrinterName(), "PDF");
  const std::size_t files = PdfFiles();
  PrintOnePage();
  const PrivateCupsd::Job job = cupsd.WaitForJob("PDF", cupsd.LastJobId("PDF"));
  EXPECT_EQ(job.State, 9) << "the CUPS queue printed it";
  EXPECT_EQ(PdfFiles(), files) << "and no PDF file was written";

  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.cbPrinter.Text(), "PDF") << "the printer in use";
    driver.ClickItem(f.rgTarget, 1);
    EXPECT_FALSE(f.cbPrinter.Enabled());
    driver.ClickItem(f.rgOrientation, 1);
    driver.Click(f.btOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(printer.IsPdf());
  EXPECT_EQ(printer.Orientation(), gfx::poLandscape);
  const int jobs = cupsd.LastJobId("PDF");
  PrintOnePage();
  EXPECT_EQ(PdfFiles(), files + 1) << "the PDF file printer wrote a file";
  EXPECT_EQ(cupsd.LastJobId("PDF"), jobs) << "and the queue got nothing";

  // Back to a queue, by the list; Cancel changes nothing.
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 1);
    driver.ClickItem(f.rgTarget, 0);
    driver.ChooseItem(f.cbPrinter, f.cbPrinter.Items.IndexOf("Office"));
    driver.Click(f.btCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(printer.IsPdf());
  // Esc cancels as キャンセル does.
  bool escaped = false;
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    driver.ClickItem(f.rgTarget, 0);
    driver.PressKey(f, VK_ESCAPE);
    escaped = f.ModalResult() == mrCancel;
    if (!escaped) f.Close();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(escaped);
  EXPECT_TRUE(printer.IsPdf());
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    driver.ClickItem(f.rgTarget, 0);
    driver.ChooseItem(f.cbPrinter, f.cbPrinter.Items.IndexOf("Office"));
    driver.Click(f.btOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(printer.PrinterName(), "Office");
  printer.UsePdf();
}

// The scheduler takes the connection and says nothing (a hung cupsd, here
// held with SIGSTOP) as the user opens the dialog: the program's timer goes
// on firing while the list is waited for, the wait ends within its bound,
// the user is told why there is no printer, and the PDF file is offered.
TEST(PrintDialog, AStalledSchedulerLeavesTheProgramAliveAndIsNamed) {
  using Clock = std::chrono::steady_clock;
  // The scheduler's patience, and 5 s for a loaded machine to notice it ran out.
  const auto bound = std::chrono::milliseconds(gfx::cups::kServerPatienceMs) + std::chrono::seconds(5);
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  gfx::TPrinter& printer = gfx::Printer();
  ASSERT_TRUE(printer.UseSystemPrinter("Office"));
  Application().Initialize();  // the program's handlers, the print scheduler's wait among them
  {
    UiDriver driver;
    TTimer timer;
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&ticks](TObject*) { ++ticks; };
    timer.SetEnabled(true);
    int ticksBeforeTheDialog = 0;
    driver.Answer(mrOk, "プリンタの一覧を取得できませんでした。\r印刷サーバー（CUPS）が応答しません。");
    driver.OnModal("PrintDialog", [&](TForm& form) {
      ticksBeforeTheDialog = ticks;
      auto& f = static_cast<TPrintDialogForm&>(form);
      EXPECT_EQ(f.cbPrinter.Items.Count(), 0);
      EXPECT_EQ(f.rgTarget.ItemIndex(), 1) << "the PDF file is chosen";
      driver.Click(f.btCancel);
    });
    PrivateCupsd::Stall stall(cupsd);
    const Clock::time_point start = Clock::now();
    TPrintDialog dialog;
    EXPECT_FALSE(dialog.Execute());
    const auto took = Clock::now() - start;
    EXPECT_LT(took, bound) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    // The dialog opens only once the list was waited for: every tick before
    // it fired during that wait, which lasts the patience (10 s) and runs the
    // timers every 20 ms: some hundreds of ticks, and surely more than 50
    // (one in 200 ms) on a loaded machine.
    EXPECT_GT(ticksBeforeTheDialog, 50) << "the timers did not run throughout the wait";
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Type, mtError);
    EXPECT_EQ(printer.PrinterName(), "Office") << "Cancel changes nothing";
  }
  UninstallTheProgramsHandlers();
  printer.UsePdf();
}

// While the dialog waits for the list of a scheduler that does not answer,
// the user clicks the button that opened it and types into a field: the
// program shows the wait cursor, and nothing pressed meanwhile acts, then
// or after the wait (before, a click held back opened a second dialog with
// a second wait once the first had ended).
TEST(PrintDialog, ClicksAndKeysDuringAServerWaitAreDropped) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  gfx::TPrinter& printer = gfx::Printer();
  ASSERT_TRUE(printer.UseSystemPrinter("Office"));
  Application().Initialize();
  {
    UiDriver driver;
    TForm form("PrintWaitForm");
    form.SetClientSize(300, 120);
    TButton print(&form, "印刷実行");
    print.SetBounds(8, 8, 100, 28);
    TEdit field(&form);
    field.SetBounds(8, 48, 200, 24);
    int opened = 0, keys = 0;
    field.OnKeyDown = [&keys](TObject*, int&, TShiftState) { ++keys; };
    TPrintDialog dialog;
    print.OnClick = [&](TObject*) {
      ++opened;
      dialog.Execute();
    };
    form.Show();
    bool pressed = false, waitCursor = false;
    TTimer timer;
    timer.SetInterval(20);
    // Once, while the dialog waits for the list.
    timer.OnTimer = [&](TObject*) {
      if (opened == 0 || pressed) return;
      pressed = true;
      waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      driver.Click(print);
      field.SetFocus();  // the program's doing: the key needs no click first
      driver.PressKey(field, 'A');
    };
    timer.SetEnabled(true);
    driver.Answer(mrOk, "プリンタの一覧を取得できませんでした。\r印刷サーバー（CUPS）が応答しません。");
    driver.OnModal("PrintDialog", [&](TForm& f) {
      timer.SetEnabled(false);
      driver.Click(static_cast<TPrintDialogForm&>(f).btCancel);
    });
    {
      PrivateCupsd::Stall stall(cupsd);
      driver.Click(print);
    }
    driver.ProcessEvents();
    ASSERT_TRUE(pressed) << "the timer ran during the wait";
    EXPECT_TRUE(waitCursor) << "the program showed it was waiting";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and shows it no longer";
    EXPECT_EQ(opened, 1) << "the click made during the wait opened the dialog again";
    EXPECT_EQ(keys, 0) << "the key pressed during the wait reached the field";
    EXPECT_EQ(driver.Boxes().size(), 1u);
    // What the user does after the wait acts as ever.
    driver.PressKey(field, 'A');
    EXPECT_EQ(keys, 1);
  }
  UninstallTheProgramsHandlers();
  printer.UsePdf();
}

// No scheduler runs at all: the dialog says so when it opens, with where the
// scheduler was looked for, and again when the user asks for a printer
// from the empty list; the PDF file stays the choice.
TEST(PrintDialog, NoSchedulerIsToldWithItsCause) {
  const std::string cause = std::string("印刷サーバー（CUPS）に接続できません。（") + getenv("CUPS_SERVER") + "）";
  const std::string box = "プリンタの一覧を取得できませんでした。\r" + cause;
  UiDriver driver;
  driver.Answer(mrOk, box);
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.cbPrinter.Items.Count(), 0);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 1);
    driver.Answer(mrOk, box);
    driver.ClickItem(f.rgTarget, 0);
    driver.Click(f.btOK);
    EXPECT_EQ(f.ModalResult(), mrNone) << "the dialog stays";
    driver.Click(f.btCancel);
  });
  TPrintDialog dialog;
  EXPECT_FALSE(dialog.Execute());
  ASSERT_EQ(driver.Boxes().size(), 2u);
  for (const auto& b : driver.Boxes()) {
    EXPECT_EQ(b.Text, box);
    EXPECT_EQ(b.Type, mtError);
  }
}

// The program's printer started while no scheduler ran, so it stands on the
// PDF file for want of the default queue. A dialog opened while the
// scheduler is still away offers the PDF file alone, and its OK is no choice
// of it: once the scheduler answers, the dialog offers the default queue,
// not the PDF file. A PDF file the user chose stays the choice.
TEST(PrintDialog, TheDefaultQueueFoundAgainIsOfferedNotThePdfFileTheStartFellBackOn) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  gfx::TPrinter& printer = gfx::Printer();
  const std::string server = getenv("CUPS_SERVER");
  const std::string gone = cupsd.Folder() + "/gone.sock";
  setenv("CUPS_SERVER", gone.c_str(), 1);
  printer.StartOnDefault();
  ASSERT_TRUE(printer.SeeksDefault());
  UiDriver driver;
  TPrintDialog dialog;
  driver.Answer(mrOk, "プリンタの一覧を取得できませんでした。\r印刷サーバー（CUPS）に接続できません。（" + gone + "）");
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 1) << "the PDF file alone";
    driver.Click(f.btOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(printer.IsPdf());
  EXPECT_TRUE(printer.SeeksDefault()) << "no queue was offered to choose from";
  setenv("CUPS_SERVER", server.c_str(), 1);
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 0) << "the default queue is offered";
    EXPECT_EQ(f.cbPrinter.Text(), "Office");
    EXPECT_TRUE(f.cbPrinter.Enabled());
    driver.Click(f.btOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(printer.PrinterName(), "Office");
  printer.UsePdf();
  driver.OnModal("PrintDialog", [&](TForm& form) {
    auto& f = static_cast<TPrintDialogForm&>(form);
    EXPECT_EQ(f.rgTarget.ItemIndex(), 1) << "the PDF file chosen";
    driver.Click(f.btCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(printer.IsPdf());
}

// The dialog shows the orientation the pages will print in: the printer's,
// for the user to change, where the pages follow it; landscape alone, not
// to be changed, where the pages are laid out for it; none where each
// report takes its own.
TEST(PrintDialog, TheOrientationShownIsTheOneThePagesPrintIn) {
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  test::TempFolder shots;
  const struct {
    const char* what;
    TPrintOrientationOffer offer;
    gfx::TPrinterOrientation before;
    int shown;          // the item shown: 0 縦, 1 横, -1 none
    bool changeable;
    int clicked;        // the item the user clicks, -1 none
    gfx::TPrinterOrientation after;
  } cases[] = {
      {"choice", TPrintOrientationOffer::Choice, gfx::poLandscape, 1, true, 0, gfx::poPortrait},
      {"landscape_only", TPrintOrientationOffer::LandscapeOnly, gfx::poPortrait, 1, false, -1, gfx::poLandscape},
      {"each_report", TPrintOrientationOffer::EachReportItsOwn, gfx::poPortrait, -1, false, -1, gfx::poPortrait},
  };
  gfx::TPrinter& printer = gfx::Printer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(printer.UseSystemPrinter("Office"));
    printer.SetOrientation(c.before);
    UiDriver driver;
    driver.OnModal("PrintDialog", [&](TForm& form) {
      auto& f = static_cast<TPrintDialogForm&>(form);
      driver.CheckLayout(f);
      EXPECT_TRUE(driver.SavePng(f, shots / (std::string("print_dialog_") + c.what + ".png")));
      EXPECT_EQ(f.rgOrientation.ItemIndex(), c.shown);
      EXPECT_EQ(f.rgOrientation.Enabled(), c.changeable);
      if (c.clicked >= 0) driver.ClickItem(f.rgOrientation, c.clicked);
      driver.Click(f.btOK);
    });
    TPrintDialog dialog(c.offer);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(printer.Orientation(), c.after);
    EXPECT_EQ(printer.PrinterName(), "Office");
  }
  printer.UsePdf();
  printer.SetOrientation(gfx::poPortrait);
}

}  // namespace
}  // namespace vorn::platform::ui
