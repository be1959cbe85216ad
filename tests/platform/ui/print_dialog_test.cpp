// The print dialog on a desktop whose CUPS has a queue named "PDF", as
// Debian's cups-pdf names its queue: the queue and the program's PDF file are
// two different choices, and OK prints to the one chosen.
#include <gtest/gtest.h>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/print_dialog_form.h"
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

}  // namespace
}  // namespace vorn::platform::ui
