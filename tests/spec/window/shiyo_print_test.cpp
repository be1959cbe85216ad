// The two printed sheets of the specification window, read back from the
// PDF printer: one job each, the grade columns that are named, the girder
// anchorage with its top-bar text.
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "shiyo_window_fixture.h"
#include "support/pdf_ink.h"
#include "support/returning_print_server.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

std::string PdfText(const std::string& path) {
  // The page lies on the printable area of the sheet.
  ::vorn::test::ExpectInkOnPrintableArea(platform::fs::OsPath(path));
  std::string out;
  const std::string command = "pdftotext -layout '" + platform::fs::OsPath(path) + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
  return platform::text::FromUtf8(out);
}

class ShiyoPrint : public ShiyoWindowTest {
 protected:
  std::vector<std::string> jobs;
  void SetUp() override {
    gfx::Printer().UsePdf();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
  }
  void TearDown() override { gfx::SetPdfWrittenHandler(nullptr); }
};

TEST_F(ShiyoPrint, PageSheetPrintsTheNamedGradesAndTheTopBarTexts) {
  auto data = std::make_unique<TShiyoData>();
  for (int k = 1; k <= 3; ++k) data->Cell(k, 0, 0).FG.GradeName = "SDX" + std::to_string(k);
  data->Cell(5, 0, 0).FG.GradeName = "SDLATE";  // behind an unnamed column: not printed
  data->Cell(1, 0, 0).FG.Anchor[kAnchorTopColOuter] = "L2";
  data->Cell(1, 0, 0).FG.TopAnchor[kAnchorTopColOuter] = "L2";
  data->Cell(1, 0, 0).FG.Anchor[kAnchorBottomColOuter] = "L2";
  data->Cell(1, 0, 0).FG.TopAnchor[kAnchorBottomColOuter] = "L1";
  TShiyoFgHokyoSet fg{};
  SaveShiyoCopy(*data, fg, workDir);
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
  Show([&](TShiyo& f) {
    driver.Click(f.btFG);
    driver.Click(f.Button2);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PdfText(jobs[0]);
    EXPECT_NE(text.find("仕様 {仕様1}"), std::string::npos);
    EXPECT_NE(text.find("地中梁/"), std::string::npos);
    EXPECT_NE(text.find("SDX3"), std::string::npos);
    EXPECT_EQ(text.find("SDLATE"), std::string::npos);
    EXPECT_NE(text.find("L2(〃)"), std::string::npos);
    EXPECT_NE(text.find("L2(L1)"), std::string::npos);
    EXPECT_NE(text.find("定着/主筋(トップ筋)"), std::string::npos);

    driver.Click(f.BitBtn7);
    driver.Click(f.Button4);
    driver.Click(f.Panel26);
    ASSERT_EQ(jobs.size(), 2u);
    const std::string sheet = PdfText(jobs[1]);
    EXPECT_NE(sheet.find("L3Hb"), std::string::npos);
    EXPECT_NE(sheet.find("SD490"), std::string::npos);
    EXPECT_NE(sheet.find("10d&0.15m"), std::string::npos);
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
}

// Each sheet (no print dialog) as the program's first print while no print
// server runs: it goes to a PDF file, told with the default printer and the
// cause. Once the server answers, the same sheet goes to the default queue.
TEST_F(ShiyoPrint, ASheetPrintedAfterTheServerAnswersGoesToTheDefaultQueue) {
  auto data = std::make_unique<TShiyoData>();
  data->Cell(1, 0, 0).FG.GradeName = "SDX1";
  TShiyoFgHokyoSet fg{};
  SaveShiyoCopy(*data, fg, workDir);
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](TShiyo& f) {
    auto expectTheQueue = [&](const std::function<void()>& print) {
      const ReturningPrintServer::Outcome first = server.FirstPrint(print);
      server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
    };
    driver.Click(f.btFG);
    expectTheQueue([&] { driver.Click(f.Button2); });
    driver.Click(f.BitBtn7);
    driver.Click(f.Button4);
    expectTheQueue([&] { driver.Click(f.Panel26); });
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
}

}  // namespace
}  // namespace vorn::test
