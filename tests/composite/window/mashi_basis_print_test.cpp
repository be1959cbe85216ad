// The rules window's print buttons on the program's printer (its PDF
// printer, read back with pdftotext), a print that cannot start, and the
// layout of each page with pictures of pages 1 and 3.
#include <cstring>
#include <string>
#include <vector>

#include "mashi_basis_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"
#include "support/returning_print_server.h"
#include "support/run_command.h"

namespace vorn::test {
namespace {

namespace fs = platform::fs;

std::string PdfText(const std::string& path) {
  // The page lies on the printable area of the sheet.
  ExpectInkOnPrintableArea(fs::OsPath(path));
  KeepPagePng(fs::OsPath(path), "rules_slit_sheet");
  return platform::text::FromUtf8(RunCommand("pdftotext -layout '" + fs::OsPath(path) + "' -"));
}

class MashiBasisPrint : public MashiBasisTest {
 protected:
  void SetUp() override {
    MashiBasisTest::SetUp();
    gfx::Printer().UsePdf();
    gfx::Printer().SetOrientation(gfx::poPortrait);
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
  }
  void TearDown() override {
    gfx::SetPdfWrittenHandler(nullptr);
    fs::DeleteFile(fs::JoinPath(fs::DataFolder(), "print"));
  }
  std::vector<std::string> jobs;
};

TEST_F(MashiBasisPrint, EitherPrintButtonPrintsAllEightGroupsAsTheyStand) {
  Show(3, 2, [&](TMashiBasisform& f) {
    driver.ClickItem(f.Group(5).Anchor, 1);  // group f: 外側だけ
    Retype(f.Group(5).edSlitZero, "25");
    driver.Click(f.BitBtn5);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(gfx::Printer().Orientation(), gfx::poLandscape);
    const std::string text = PdfText(jobs[0]);
    EXPECT_NE(text.find("構造スリット仕様（シングル配筋の壁）"), std::string::npos);
    EXPECT_NE(text.find("構造スリット仕様（ダブル配筋の壁）"), std::string::npos);
    EXPECT_NE(text.find("<水平スリットパタン２>"), std::string::npos);
    EXPECT_NE(text.find("横筋は外側だけ定着させる"), std::string::npos);
    EXPECT_NE(text.find("逃げが25mm"), std::string::npos);
    EXPECT_NE(text.find("45d+45d"), std::string::npos);
    EXPECT_EQ(SlitShiyo[5].Anchor, 0);  // read only on closing

    driver.Click(f.BitBtn2);
    driver.Click(f.BitBtn4);
    EXPECT_EQ(jobs.size(), 2u);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

// A job that cannot start: the error box of the platform, nothing printed,
// the window and the rules as they were.
TEST_F(MashiBasisPrint, APrintThatCannotStartShowsTheErrorAndChangesNothing) {
  const std::string printFolder = fs::JoinPath(fs::DataFolder(), "print");
  fs::RemoveTree(printFolder);
  WriteBytes(printFolder, "not a folder");
  Show(3, 1, [&](TMashiBasisform& f) {
    const TSlitShiyoRec before = SlitShiyo[0];
    driver.Answer(ui::mrOk, "印刷を開始できません。");
    driver.Click(f.BitBtn4);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Type, ui::mtError);
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(gfx::Printer().Printing());
    EXPECT_EQ(std::memcmp(&before, &SlitShiyo[0], sizeof before), 0);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

// The print (no print dialog) as the program's first print while no print
// server runs: it goes to a PDF file, told with the default printer and
// the cause. Once the server answers, the same print goes to the default
// queue.
TEST_F(MashiBasisPrint, APrintAfterTheServerAnswersGoesToTheDefaultQueue) {
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show(3, 1, [&](TMashiBasisform& f) {
    const auto print = [&] { driver.Click(f.BitBtn4); };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

TEST_F(MashiBasisTest, EveryPageKeepsItsControlsInReachAndInSight) {
  Show(1, 0, [&](TMashiBasisform& f) {
    EXPECT_EQ(f.Caption(), "");
    // The content keeps its designed size; on a screen too small for it
    // (1366 x 768 under a window manager) the window fits the screen and
    // scrolls, which the layout check holds.
    EXPECT_EQ(f.ClientWidth(), 1288);
    EXPECT_EQ(f.ClientHeight(), 1032);
    driver.CheckLayout(f);
    Screenshot(f, "window_MashiBasisform_page1.png");
    driver.Click(f.BitBtn2);
    driver.CheckLayout(f);
    driver.Click(f.BitBtn3);
    driver.CheckLayout(f);
    Screenshot(f, "window_MashiBasisform_page3.png");
    // The pitch item with its edit, as a wider beam by pitch shows it.
    driver.Click(f.BitBtn1);
    driver.ClickItem(f.RadioGroup14, 1);
    driver.ClickItem(f.RadioGroup13, 1);
    driver.CheckLayout(f);
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
}

}  // namespace
}  // namespace vorn::test
