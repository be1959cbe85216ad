// 異物件統合印刷 of the main window as a new user meets it: the dialog opens,
// two calculated projects are added, the PDF printer is chosen and the print
// writes one file a page and says where.
#include <gtest/gtest.h>

#include "fixtures/combined_projects.h"
#include "main_window_fixture.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/ui/application.h"
#include "results/combined/all_print_form.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

TEST_F(MainWindowFixture, CombinedPrintOfTwoProjectsOnThePdfPrinter) {
  TempFolder projects;
  WriteProjectA(projects / "A");
  WriteProjectB(projects / "B");
  InstallEditorWindows();
  TSecondMenu& m = Start();
  ASSERT_TRUE(m.mn_Smn_311.Enabled());
  ui::Application().Initialize();  // the program tells where its PDF files went
  std::string caption;
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    caption = f.Caption();
    for (const char* folder : {"A", "B"}) {
      driver.ClickFolder(f.ftvp_file11, projects / folder);
      driver.Click(f.bt_File31);
    }
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 1), "試験物件");
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 2), "第二物件");
    driver.AnswerPrintDialog(true, platform::gfx::kPdfPrinterName, platform::gfx::poLandscape);
    driver.Click(f.bt_File34);
    driver.Answer(ui::mrOk, "印刷内容をＰＤＦファイルに出力しました。");
    driver.Click(f.bt_File35);
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(m.mn_Smn_311);
  platform::gfx::SetPdfWrittenHandler({});
  EXPECT_EQ(caption, "躯体積算（ＶＯＲＮ）");
  // One box names the folder and the three files, one a page.
  const std::string& said = driver.Boxes().back().Text;
  const std::string pdf = platform::gfx::Printer().LastPdfFile();
  ASSERT_FALSE(pdf.empty());
  const std::string folder = pdf.substr(0, pdf.rfind('/'));
  EXPECT_NE(said.find(folder), std::string::npos) << said;
  int files = 0;
  for (std::size_t at = said.find(".pdf"); at != std::string::npos; at = said.find(".pdf", at + 1)) ++files;
  EXPECT_EQ(files, 3) << said;
  EXPECT_TRUE(platform::fs::FileExists(pdf));
}

}  // namespace
}  // namespace vorn::test
