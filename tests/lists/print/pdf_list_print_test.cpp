// A footing list printed on the PDF printer: one file per page, one notice
// for the whole command.

#include "lists/print/member_add_pages.h"
#include "lists/print/member_rebar_pages.h"
#include "member_page_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/text/cp932.h"
#include "platform/gfx/printer.h"
#include "support/run_command.h"
#include "support/pdf_ink.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Sorts the notices by kind: single collects paths told one at a time, while gathered and names_
// take the folder and file names of a notice covering several files.
class PdfListPrintTest : public MemberPageTest {
 protected:
  void SetUp() override {
    MemberPageTest::SetUp();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { single.push_back(path); });
    gfx::SetPdfFilesWrittenHandler([this](const std::string& folder, const std::vector<std::string>& names) {
      gathered.push_back(folder);
      names_ = names;
    });
    printer.UsePdf();
  }
  void TearDown() override {
    // The handlers are set through free functions and capture this fixture, so they must be
    // cleared before it is destroyed.
    gfx::SetPdfWrittenHandler(nullptr);
    gfx::SetPdfFilesWrittenHandler(nullptr);
  }
  void PrintFootings(int count) {
    TFootingLstRec f = Named<TFootingLstRec>("F1");
    f.SizeX = 1.2f;
    // Every entry is the same footing; only the count matters, as it decides the number of pages.
    // The size 1.2 is what the text check later finds as "1.200".
    lists.FootingList.assign(static_cast<std::size_t>(count), f);
    TPrinterPlanDevice device(printer, "基礎リスト");
    PrintMemberBasicData(lists, device, concrete, 0, kListFooting);
  }

  gfx::TPrinter printer;
  std::vector<std::string> single, gathered, names_;
};

TEST_F(PdfListPrintTest, OnePageTellsItsFileAndHoldsTheTexts) {
  {
    // The notice goes out when the scope is destroyed, hence the inner block: inside it nothing
    // has been told yet, after it the path is there.
    gfx::TPdfNoticeScope scope;
    PrintFootings(1);
    EXPECT_TRUE(single.empty());  // told when the command ends
  }
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(gathered.empty());
  ExpectInkOnPrintableArea(platform::fs::OsPath(single[0]));
  EXPECT_EQ(printer.Orientation(), gfx::poLandscape);
  // Needs the pdftotext tool; "-" sends the text to standard output. If the tool cannot run, its
  // error output is dropped and the searches below fail on the text they get.
  const std::string text = RunCommand("pdftotext -enc UTF-8 '" + platform::fs::OsPath(single[0]) + "' - 2>/dev/null");
  EXPECT_NE(text.find(platform::text::ToUtf8("基本データ")), std::string::npos) << text;
  EXPECT_NE(text.find("1.200"), std::string::npos) << text;
}

TEST_F(PdfListPrintTest, ThreePagesGiveOneNotice) {
  {
    gfx::TPdfNoticeScope outer;
    gfx::TPdfNoticeScope inner;  // nested scopes tell once, at the outermost end
    PrintFootings(61);          // 30 + 30 + 1 entries
  }
  // Several files go to the gathering handler alone, so no single path may arrive.
  EXPECT_TRUE(single.empty());
  ASSERT_EQ(gathered.size(), 1u);
  ASSERT_EQ(names_.size(), 3u);
  EXPECT_EQ(gathered[0], platform::fs::ExtractFileDir(printer.LastPdfFile()));
  EXPECT_EQ(names_.back(), platform::fs::ExtractFileName(printer.LastPdfFile()));
  // Without a scope every file is told at once.
  PrintFootings(31);
  // 31 entries make two pages, 30 + 1, and each file brings its own call.
  EXPECT_EQ(single.size(), 2u);
}

TEST_F(PdfListPrintTest, RebarAndAdditionalPagesHoldTheirTexts) {
  // The base set-up names only bars 13 and 16; the tie bar below has diameter 10 and prints as
  // D10.
  BarNames[10] = "D10";
  TColumnLstRec c = Named<TColumnLstRec>("C1");
  c.TieBarX.Dia1 = 10;
  c.TieBarX.Times = 2;
  lists.ColumnLists[2] = {c};
  lists.ColumnHoopLists[2] = {THoopLstRec{}};
  lists.ColumnAddLists[2] = {TColumnAddLstRec{}};
  TFootingLstRec f = Named<TFootingLstRec>("F1");
  // 1.2 * 0.5 = 0.6, times 2 gives 1.2, which the additional page shows as " = 1.200".
  f.AddPart.ConFormula[0] = "1.2*0.5";
  f.AddPart.ConTimes[0] = "2";
  lists.FootingList = {f};
  TPrinterPlanDevice device(printer, "リスト");
  PrintMemberRebarData(lists, device, 2, kListColumn);
  // Read straight after the print, because the next one replaces the last file.
  const std::string rebar = platform::fs::OsPath(printer.LastPdfFile());
  TAddPrintRun run;
  PrintMemberAddData(lists, device, concrete, run, 1, kListFooting);
  const std::string add = platform::fs::OsPath(printer.LastPdfFile());
  ASSERT_EQ(single.size(), 2u);
  const std::string text1 = RunCommand("pdftotext -enc UTF-8 '" + rebar + "' - 2>/dev/null");
  EXPECT_NE(text1.find(platform::text::ToUtf8("D10本×2")), std::string::npos) << text1;
  // The layout option keeps the columns of the page, so the equals sign and its result stay on one
  // line of text.
  const std::string text2 = RunCommand("pdftotext -layout -enc UTF-8 '" + add + "' - 2>/dev/null");
  EXPECT_NE(text2.find(" = 1.200"), std::string::npos) << text2;
}

}  // namespace
}  // namespace vorn::test
