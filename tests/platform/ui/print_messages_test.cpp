// What the program tells of a print command that wrote many PDF files: one
// box that names the folder, the first files and how many more there are,
// and so fits the screen whatever the command printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/print_handlers.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

TEST(PrintMessages, ACommandOfManyPdfFilesNamesTheFolderTheFirstFilesAndHowManyMore) {
  Application().Initialize();  // the program's own messages
  gfx::TPrinter& printer = gfx::Printer();
  printer.UsePdf();
  std::vector<std::string> files;
  {
    UiDriver driver;
    driver.Answer(mrOk, "印刷内容をＰＤＦファイルに出力しました。");
    {
      gfx::TPdfNoticeScope command;
      for (int page = 1; page <= 14; ++page) {
        printer.Title = "一頁ずつの印刷";
        printer.BeginDoc();
        printer.Canvas().TextOut(100, 100, std::to_string(page));
        printer.EndDoc();
        files.push_back(printer.LastPdfFile());
      }
    }
    ASSERT_EQ(driver.Boxes().size(), 1u);
    std::string expected = "印刷内容をＰＤＦファイルに出力しました。\r\r" + fs::JoinPath(fs::DataFolder(), "print");
    for (std::size_t i = 0; i < 10; ++i) expected += "\r" + fs::ExtractFileName(files[i]);
    expected += "\rほか 4 個のファイルも、このフォルダーにあります。";
    EXPECT_EQ(driver.Boxes()[0].Text, expected);
    EXPECT_EQ(driver.Boxes()[0].Type, mtInformation);
  }
  for (const std::string& file : files) EXPECT_TRUE(fs::FileExists(file)) << "every file is in the folder";
  test::ClearPrintHandlers();
}

}  // namespace
}  // namespace vorn::platform::ui
