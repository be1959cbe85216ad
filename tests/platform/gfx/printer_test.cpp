/*
 * Prints whole jobs on the PDF printer and reads the finished files back with outside tools:
 * pdftotext for the words, pdfinfo for page count and sheet size, an ink measurement for the
 * margins. The orientation is set between UsePdf and BeginDoc, since a running job refuses a new
 * one. EndDoc leaves the file that LastPdfFile names; Abort leaves none.
 */
#include "platform/gfx/printer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"

namespace vorn::platform::gfx {
namespace {

// A command that cannot start gives an empty text, and its exit status is dropped, so a missing
// tool shows up as a failed search in the caller.
std::string RunText(const std::string& command) {
  std::string out;
  FILE* f = popen(command.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  pclose(f);
  return out;
}

// First and last page are the same number, so words found here cannot come from another page of
// the job.
std::string PageText(const std::string& pdf, int page) {
  return RunText("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                 platform::fs::OsPath(pdf) + "' - 2>/dev/null");
}

TEST(PdfPrinter, TwoPageJobCarriesJapaneseTextOnEveryPage) {
  TPrinter p;
  p.UsePdf();
  p.SetOrientation(poLandscape);
  // The printable area of a usual A4 printer at 600 dots per inch: A4 less
  // 12 pt on every side, (842 - 24) / 72 x 600 = 6817 by (595 - 24) / 72 x 600 = 4758.
  EXPECT_NEAR(p.PageWidth(), 6817, 3);
  EXPECT_NEAR(p.PageHeight(), 4758, 3);
  EXPECT_EQ(p.PixelsPerInch(), 600);
  p.Title = "Vorn 部位別総集計表";
  p.BeginDoc();
  EXPECT_TRUE(p.Printing());
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_THROW(p.SetOrientation(poPortrait), EPrinter);
  TCanvas& c = p.Canvas();
  c.Font.Name = "ＭＳ ゴシック";
  c.Font.SetSize(20);
  c.TextOut(600, 600, "通り芯の一頁目");
  c.Rectangle(300, 300, 6700, 4600);
  p.NewPage();
  EXPECT_EQ(p.PageNumber(), 2);
  // The table pages draw through the anisotropic page window.
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowExt(18600, 13800);
  c.SetViewportOrg(200, 0);
  // 18600 units span 6817 - 210 = 6607 dots, about 0.355 dots a unit: x = 1000 lands near 200 +
  // 355 = 555.
  c.SetViewportExt(p.PageWidth() - 10 - 200, p.PageHeight() - 10);
  c.Font.SetSize(40);
  c.DrawText("二頁目の合計", Rect(1000, 1000, 18000, 3000), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  c.SetMapMode(MM_TEXT);
  p.EndDoc();
  EXPECT_FALSE(p.Printing());

  std::string file = p.LastPdfFile();
  ASSERT_TRUE(platform::fs::FileExists(file)) << file;
  EXPECT_NE(file.find("/print/"), std::string::npos);
  // The program's text is CP932 while pdftotext was asked for UTF-8, so the words are converted
  // before the search.
  EXPECT_NE(PageText(file, 1).find(platform::text::ToUtf8("通り芯の一頁目")), std::string::npos);
  EXPECT_NE(PageText(file, 2).find(platform::text::ToUtf8("二頁目の合計")), std::string::npos);
  std::string info = RunText("pdfinfo '" + platform::fs::OsPath(file) + "'");
  EXPECT_THAT(info, ::testing::ContainsRegex("Pages: +2\n"));
  EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
}

// Page coordinates start at the top left of the printable area: a frame
// round the whole page lies 12 pt in from every edge of the sheet, in both
// orientations.
TEST(PdfPrinter, ThePageIsThePrintableAreaOfAUsualA4Printer) {
  for (TPrinterOrientation o : {poLandscape, poPortrait}) {
    SCOPED_TRACE(o);
    TPrinter p;
    p.UsePdf();
    p.SetOrientation(o);
    p.BeginDoc();
    TCanvas& c = p.Canvas();
    // Three dots at 600 per inch are 0.36 pt, well within the 1 pt allowed below.
    c.Pen.Width = 3;
    c.Brush.Style = bsClear;
    c.Rectangle(0, 0, p.PageWidth(), p.PageHeight());
    p.EndDoc();
    const test::TPdfInk ink = test::PdfPageInk(platform::fs::OsPath(p.LastPdfFile()));
    ASSERT_TRUE(ink.Any);
    EXPECT_NEAR(ink.Width, o == poLandscape ? 842 : 595, 1);
    // Right and Bottom count from the sheet's left and top, so they are taken from its size: 842 -
    // 830 = 12.
    for (double edge : {ink.Left, ink.Top, ink.Width - ink.Right, ink.Height - ink.Bottom}) EXPECT_NEAR(edge, 12, 1);
  }
}

TEST(PdfPrinter, PortraitA4AndAbortDiscardsTheJob) {
  TPrinter p;
  p.UsePdf();
  p.SetOrientation(poPortrait);
  EXPECT_NEAR(p.PageWidth(), 4758, 3);
  EXPECT_NEAR(p.PageHeight(), 6817, 3);
  std::string folder = platform::fs::JoinPath(platform::fs::DataFolder(), "print");
  // The folder may already hold PDFs of other jobs, so only the change in their number counts.
  std::size_t before = platform::fs::ListFiles(folder, "*.pdf").size();
  std::string written;
  SetPdfWrittenHandler([&](const std::string& path) { written = path; });
  p.BeginDoc();
  p.Canvas().TextOut(100, 100, "中止");
  p.Abort();
  EXPECT_TRUE(p.Aborted());
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(platform::fs::ListFiles(folder, "*.pdf").size(), before);
  // The same printer must take a new job after an abort.
  p.BeginDoc();
  p.Canvas().TextOut(100, 100, "印刷");
  p.EndDoc();
  // The handler refers to the local string, so it has to go before the test returns.
  SetPdfWrittenHandler(nullptr);
  EXPECT_EQ(written, p.LastPdfFile());
  EXPECT_TRUE(platform::fs::FileExists(written));
  EXPECT_EQ(platform::fs::ListFiles(folder, "*.pdf").size(), before + 1);
}

}  // namespace
}  // namespace vorn::platform::gfx
