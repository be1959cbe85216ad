// The print dialog on a desktop whose CUPS has a queue named "PDF", as
// Debian's cups-pdf names its queue: the queue and the program's PDF file are
// two different choices, and OK prints to the one chosen. A scheduler that
// does not answer leaves the program alive and is named as the cause.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/cups_server.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/print_dialog_form.h"
#include "platform/ui/timer.h"
#include "platform/ui/testing/ui_driver.h"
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
    // it fired during that wait.
    EXPECT_GT(ticksBeforeTheDialog, 0);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Type, mtError);
    EXPECT_EQ(printer.PrinterName(), "Office") << "Cancel changes nothing";
  }
  gfx::SetPrintServerWaitHandler(nullptr);
  gfx::SetPrintFailedHandler(nullptr);
  gfx::SetPdfWrittenHandler(nullptr);
  gfx::SetPdfFilesWrittenHandler(nullptr);
  gfx::SetNothingPrintedHandler(nullptr);
  printer.UsePdf();
}

}  // namespace
}  // namespace vorn::platform::ui
