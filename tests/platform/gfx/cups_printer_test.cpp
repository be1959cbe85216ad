// The printer on a CUPS queue of a cupsd the test starts itself: a job
// arrives whole with its title, an aborted job and a job without a page send
// nothing, a queue's margins are kept but never below the usual ones, and a
// queue or scheduler that does not take the job (or does not answer) leaves
// the PDF and a message naming the printer and the reason in Japanese.
#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <memory>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/cups_server.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"
#include "support/private_cupsd.h"

namespace vorn::platform::gfx {
namespace {

using test::PrivateCupsd;

std::string Output(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  if (!p) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
  return out;
}

std::string PrintFolder() { return fs::JoinPath(fs::DataFolder(), "print"); }
std::size_t PdfsKept() { return fs::ListFiles(PrintFolder(), "*.pdf").size(); }

class CupsPrinter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cupsd = new PrivateCupsd({{"Vorn", PrivateCupsd::QueueState::Idle, "", true},
                              {"Rejecting", PrivateCupsd::QueueState::Rejecting, "Paper jam", false},
                              {"Stopped", PrivateCupsd::QueueState::Stopped, "Out of toner", false},
                              {"PDF", PrivateCupsd::QueueState::Idle, "", false},
                              // Four margins, each its own (points): left 14, bottom 20, right 24, top 32.
                              {"Margins", PrivateCupsd::QueueState::Idle, "", false, {14, 20, 24, 32}},
                              // A4 on the whole sheet, as a print-to-PDF queue offers it.
                              {"Borderless", PrivateCupsd::QueueState::Idle, "", false, {0, 0, 0, 0}},
                              // Left and right under the usual 12 points, top and bottom above.
                              {"Narrow", PrivateCupsd::QueueState::Idle, "", false, {0, 30, 6, 20}}});
  }
  static void TearDownTestSuite() {
    delete cupsd;
    cupsd = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(cupsd->Running());
    SetPrintFailedHandler([this](const std::string& m) { failures.push_back(m); });
    SetNothingPrintedHandler([this](const std::string& m) { nothingPrinted.push_back(m); });
  }
  void TearDown() override {
    SetPrintFailedHandler(nullptr);
    SetNothingPrintedHandler(nullptr);
    SetPrintServerWaitHandler(nullptr);
  }

  // A two-page landscape job with a line of text on each page.
  void PrintTwoPages(TPrinter& p, const std::string& title) {
    p.SetOrientation(poLandscape);
    p.Title = title;
    p.BeginDoc();
    p.Canvas().Font.Name = "ＭＳ ゴシック";
    p.Canvas().TextOut(600, 600, "通り芯の一頁目");
    p.NewPage();
    p.Canvas().TextOut(600, 600, "二頁目の合計");
    p.EndDoc();
  }

  static PrivateCupsd* cupsd;
  std::vector<std::string> failures;
  std::vector<std::string> nothingPrinted;
};

PrivateCupsd* CupsPrinter::cupsd = nullptr;

TEST_F(CupsPrinter, StartsOnTheDefaultQueueAndKeepsThePdfPrinterApart) {
  TPrinter p;
  EXPECT_FALSE(p.IsPdf());
  EXPECT_EQ(p.PrinterName(), "Vorn");
  EXPECT_THAT(TPrinter::SystemPrinters(), ::testing::UnorderedElementsAre("Vorn", "Rejecting", "Stopped", "PDF", "Margins",
                                                                          "Borderless", "Narrow"));
  EXPECT_EQ(TPrinter::DefaultSystemPrinter(), "Vorn");
  // A queue named "PDF" is a queue; the program's PDF printer has a name no queue can take.
  ASSERT_TRUE(p.UseSystemPrinter("PDF"));
  EXPECT_FALSE(p.IsPdf());
  EXPECT_EQ(p.PrinterName(), "PDF");
  ASSERT_TRUE(p.UseSystemPrinter(kPdfPrinterName));
  EXPECT_TRUE(p.IsPdf());
  EXPECT_FALSE(p.UseSystemPrinter("NoSuchQueue"));
  EXPECT_TRUE(p.IsPdf()) << "an unknown queue leaves the printer as it was";
}

TEST_F(CupsPrinter, JobArrivesWithItsTitleOnA4AndLeavesNoFile) {
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  p.SetOrientation(poLandscape);
  EXPECT_EQ(p.PixelsPerInch(), 1200);
  // The queue's printable area: A4 less 12 pt on every side, at 1,200 dpi:
  // (842 - 24) / 72 x 1200 = 13633 and (595 - 24) / 72 x 1200 = 9517.
  EXPECT_NEAR(p.PageWidth(), 13633, 3);
  EXPECT_NEAR(p.PageHeight(), 9517, 3);
  const std::size_t kept = PdfsKept();
  const int before = cupsd->LastJobId("Vorn");
  PrintTwoPages(p, "試験物件・部位別総集計表");
  EXPECT_TRUE(failures.empty()) << text::ToUtf8(failures.empty() ? "" : failures[0]);
  EXPECT_EQ(p.LastPdfFile(), "");
  EXPECT_EQ(PdfsKept(), kept) << "the file handed to CUPS is removed";

  const int id = cupsd->LastJobId("Vorn");
  ASSERT_GT(id, before);
  const PrivateCupsd::Job job = cupsd->WaitForJob("Vorn", id);
  EXPECT_EQ(job.State, 9) << "completed";
  EXPECT_EQ(job.Title, text::ToUtf8("試験物件・部位別総集計表"));
  const std::string out = cupsd->OutputFile("Vorn");
  const std::string info = Output("pdfinfo '" + out + "'");
  EXPECT_THAT(info, ::testing::ContainsRegex("Pages: +2\n"));
  EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(Output("pdftotext -enc UTF-8 -f 1 -l 1 '" + out + "' -").find(text::ToUtf8("通り芯の一頁目")),
            std::string::npos);
  EXPECT_NE(Output("pdftotext -enc UTF-8 -f 2 -l 2 '" + out + "' -").find(text::ToUtf8("二頁目の合計")),
            std::string::npos);
}

// A4 as libcups reports it for the queue: its name and margins (hundredths
// of a millimetre).
cups_size_t A4AsLibcupsReportsIt(const std::string& queue) {
  cups_size_t size{};
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return size;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT, &size);
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  return size;
}

// Each side of the page keeps the queue's margin, but never less than the
// usual 12 pt: the page is that printable area, upright and turned a quarter
// counter-clockwise for landscape, and its top left corner lies at the
// area's top left on the sheet.
TEST_F(CupsPrinter, EverySideKeepsTheQueuesMarginButNoLessThanTwelvePoints) {
  // The queue that offers A4 only without borders, as libcups reports it.
  const cups_size_t borderless = A4AsLibcupsReportsIt("Borderless");
  EXPECT_STREQ(borderless.media, "iso_a4_210x297mm_borderless");
  EXPECT_EQ(borderless.left + borderless.top + borderless.right + borderless.bottom, 0);
  struct Case {
    const char* queue;
    TPrinterOrientation orientation;
    double width, height;  // points
    double left, top;      // points from the sheet's edge
  } cases[] = {
      // Upright: 595 - 14 - 24 by 842 - 32 - 20.
      {"Margins", poPortrait, 557, 790, 14, 32},
      // Turned: the sheet's bottom margin on the left, its left on the top.
      {"Margins", poLandscape, 790, 557, 20, 14},
      // No margins at all: 12 pt on every side, 595 - 24 by 842 - 24.
      {"Borderless", poPortrait, 571, 818, 12, 12},
      {"Borderless", poLandscape, 818, 571, 12, 12},
      // Left 0 and right 6 become 12; top 20 and bottom 30 stay.
      {"Narrow", poPortrait, 571, 792, 12, 20},
      {"Narrow", poLandscape, 792, 571, 30, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.queue) + (c.orientation == poLandscape ? " landscape" : " portrait"));
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.queue));
    p.SetOrientation(c.orientation);
    EXPECT_NEAR(p.PageWidth(), c.width / 72 * 1200, 3);
    EXPECT_NEAR(p.PageHeight(), c.height / 72 * 1200, 3);
    // A frame round the whole page, as the report pages draw theirs.
    p.Title = "余白";
    const int before = cupsd->LastJobId(c.queue);
    p.BeginDoc();
    p.Canvas().Pen.Width = 2;
    p.Canvas().Brush.Style = bsClear;
    p.Canvas().Rectangle(0, 0, p.PageWidth(), p.PageHeight());
    p.EndDoc();
    ASSERT_TRUE(failures.empty());
    const int id = cupsd->LastJobId(c.queue);
    ASSERT_GT(id, before);
    EXPECT_EQ(cupsd->WaitForJob(c.queue, id).State, 9);
    const test::TPdfInk ink = test::PdfPageInk(cupsd->OutputFile(c.queue));
    ASSERT_TRUE(ink.Any);
    EXPECT_NEAR(ink.Left, c.left, 1);
    EXPECT_NEAR(ink.Top, c.top, 1);
    EXPECT_NEAR(ink.Right - ink.Left, c.width, 1);
    EXPECT_NEAR(ink.Bottom - ink.Top, c.height, 1);
  }
}

// A job that draws nothing, on a queue and on the PDF printer, with or
// without page breaks (measuring a text draws nothing): no job reaches the
// queue, no file is written or kept, and the user hears that nothing was
// printed instead.
TEST_F(CupsPrinter, AJobWithoutAPageStartsNothingAndSaysSo) {
  struct Case {
    const char* printer;
    int pageBreaks;
  } cases[] = {{"Vorn", 0}, {"Vorn", 2}, {kPdfPrinterName, 0}, {kPdfPrinterName, 1}};
  std::vector<std::string> written;
  SetPdfWrittenHandler([&](const std::string& path) { written.push_back(path); });
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.printer) + " " + std::to_string(c.pageBreaks));
    nothingPrinted.clear();
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.printer));
    const std::size_t kept = PdfsKept();
    const int before = cupsd->LastJobId("Vorn");
    p.Title = "空の印刷";
    p.BeginDoc();
    EXPECT_GT(p.Canvas().TextWidth("集計表"), 0);
    for (int i = 0; i < c.pageBreaks; ++i) p.NewPage();
    p.EndDoc();
    EXPECT_FALSE(p.Printing());
    EXPECT_FALSE(p.Aborted());
    EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
    EXPECT_EQ(PdfsKept(), kept) << "no file written or kept";
    EXPECT_EQ(p.LastPdfFile(), "");
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_THAT(nothingPrinted, ::testing::ElementsAre("印刷するページがありません。"));
  }
  SetPdfWrittenHandler(nullptr);
}

// A command of several jobs says that nothing was printed only when none of
// its jobs had a page, and then once.
TEST_F(CupsPrinter, ACommandSaysNothingWasPrintedOnlyWhenNoJobHadAPage) {
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  auto job = [&p](bool drawn) {
    p.Title = drawn ? "印刷する" : "空の印刷";
    p.BeginDoc();
    if (drawn) p.Canvas().TextOut(100, 100, "集計表");
    p.EndDoc();
  };
  const std::size_t jobs = cupsd->Jobs("Vorn").size();
  {
    TPdfNoticeScope command;
    job(true);
    job(false);
  }
  EXPECT_TRUE(nothingPrinted.empty());
  EXPECT_EQ(cupsd->Jobs("Vorn").size(), jobs + 1) << "the job with a page alone";
  const int id = cupsd->LastJobId("Vorn");
  EXPECT_EQ(cupsd->WaitForJob("Vorn", id).Title, text::ToUtf8("印刷する"));
  {
    TPdfNoticeScope command;
    job(false);
    job(false);
    EXPECT_TRUE(nothingPrinted.empty()) << "told when the command ends";
  }
  EXPECT_EQ(nothingPrinted.size(), 1u);
  EXPECT_EQ(cupsd->Jobs("Vorn").size(), jobs + 1);
}

TEST_F(CupsPrinter, AbortedJobSendsNothingAndLeavesNoFile) {
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  const std::size_t kept = PdfsKept();
  const int before = cupsd->LastJobId("Vorn");
  p.Title = "中止する印刷";
  p.BeginDoc();
  p.Canvas().TextOut(100, 100, "一頁目");
  p.NewPage();
  p.Canvas().TextOut(100, 100, "二頁目");
  p.Abort();
  EXPECT_TRUE(p.Aborted());
  EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
  EXPECT_EQ(PdfsKept(), kept);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(p.LastPdfFile(), "");
}

// Each way a queue can fail to take a job: the message names the printer and
// the reason, and the job's PDF stays in the print folder.
TEST_F(CupsPrinter, RefusedJobKeepsThePdfAndSaysWhy) {
  struct Case {
    const char* queue;
    bool schedulerGone;
    const char* reason;
    const char* detail;
  };
  const Case cases[] = {
      {"Rejecting", false, "印刷を受け付けていません", "Paper jam"},
      {"Stopped", false, "停止しています", "Out of toner"},
      // cupsd went away between choosing the printer and printing.
      {"Vorn", true, "印刷サーバー（CUPS）に接続できません", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queue);
    failures.clear();
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.queue));
    const int before = cupsd->LastJobId(c.queue);
    const std::size_t kept = PdfsKept();
    const std::string server = getenv("CUPS_SERVER");
    if (c.schedulerGone) setenv("CUPS_SERVER", (cupsd->Folder() + "/gone.sock").c_str(), 1);
    PrintTwoPages(p, "試験物件・集計表");
    setenv("CUPS_SERVER", server.c_str(), 1);
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_NE(m.find(std::string("プリンタ「") + c.queue + "」"), std::string::npos) << text::ToUtf8(m);
    EXPECT_NE(m.find(c.reason), std::string::npos) << text::ToUtf8(m);
    EXPECT_NE(m.find(c.detail), std::string::npos) << text::ToUtf8(m);
    ASSERT_NE(p.LastPdfFile(), "");
    EXPECT_NE(m.find(p.LastPdfFile()), std::string::npos) << "the message says where the job is";
    EXPECT_EQ(fs::ExtractFileDir(p.LastPdfFile()), PrintFolder());
    EXPECT_EQ(PdfsKept(), kept + 1);
    EXPECT_NE(Output("pdftotext -enc UTF-8 '" + fs::OsPath(p.LastPdfFile()) + "' -").find(text::ToUtf8("二頁目の合計")),
              std::string::npos)
        << "the whole job is in the file kept";
    EXPECT_EQ(cupsd->LastJobId(c.queue), before) << "no job waits in the queue";
  }
}

// A scheduler that takes the connection but never answers (a hung cupsd,
// here one held with SIGSTOP): handing over a job to the queue chosen before,
// listing the queues, choosing a queue and starting a new printer each end
// within their bound, the calling thread turns the wait handler meanwhile
// (the GUI repaints there), and the user hears the true cause; the job's PDF
// is kept.
TEST_F(CupsPrinter, AStalledSchedulerHoldsNoCallPastItsBound) {
  using Clock = std::chrono::steady_clock;
  // The scheduler's patience, and 5 s for a loaded machine to notice it ran out.
  const auto bound = std::chrono::milliseconds(cups::kServerPatienceMs) + std::chrono::seconds(5);
  int turns = 0;
  SetPrintServerWaitHandler([&turns] { ++turns; });
  auto within = [&](const char* call, const std::function<void()>& run) {
    SCOPED_TRACE(call);
    turns = 0;
    const Clock::time_point start = Clock::now();
    run();
    const auto took = Clock::now() - start;
    EXPECT_LT(took, bound) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_GT(turns, 0) << "the wait handler ran while the call waited";
  };
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  const int before = cupsd->LastJobId("Vorn");
  const std::size_t kept = PdfsKept();
  {
    PrivateCupsd::Stall stall(*cupsd);
    within("a job", [&] { PrintTwoPages(p, "応答のない印刷"); });
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_EQ(m.substr(0, m.find("\r\r")), "プリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。");
    ASSERT_NE(p.LastPdfFile(), "");
    EXPECT_NE(m.find(p.LastPdfFile()), std::string::npos);
    EXPECT_EQ(PdfsKept(), kept + 1);

    within("the list of queues", [] {
      const TPrinter::TSystemPrinters all = TPrinter::ListSystemPrinters();
      EXPECT_TRUE(all.Names.empty());
      EXPECT_EQ(all.Failure, "印刷サーバー（CUPS）が応答しません。");
    });
    within("choosing a queue", [&] {
      std::string failure;
      EXPECT_FALSE(p.UseSystemPrinter("Vorn", &failure));
      EXPECT_EQ(failure, "印刷サーバー（CUPS）が応答しません。");
    });
    within("a new printer", [] { EXPECT_TRUE(TPrinter().IsPdf()) << "it starts on the PDF printer"; });
  }
  EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue once it went on";
}

// Asks the scheduler as its administrator would (pause, reject, delete).
bool Administer(ipp_op_t operation, const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   queue.c_str());
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
  return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// What the scheduler says of a queue that does not take the job reaches the
// user in Japanese: no English of the scheduler's own (the state message it
// writes when a queue is paused or set to reject without a reason, a state
// keyword, a status text of libcups), and the job's PDF is kept.
TEST(CupsPrinterWords, AQueueThatRefusesIsToldInJapanese) {
  PrivateCupsd cupsd({{"Paused", PrivateCupsd::QueueState::Idle, "", true},
                      {"Refusing", PrivateCupsd::QueueState::Idle, "", false},
                      {"Halted", PrivateCupsd::QueueState::Stopped, "", false},
                      {"Removed", PrivateCupsd::QueueState::Idle, "", false}});
  ASSERT_TRUE(cupsd.Running());
  std::vector<std::string> failures;
  SetPrintFailedHandler([&failures](const std::string& m) { failures.push_back(m); });
  struct Case {
    const char* queue;
    ipp_op_t operation;  // what the administrator did after the queue was chosen
    const char* reason;  // the message's second line
  } cases[] = {
      // cupsd's own state message "Paused"; the keyword "paused"
      {"Paused", IPP_OP_PAUSE_PRINTER, "プリンタが停止しています。（一時停止中です）"},
      // cupsd's own state message "Rejecting Jobs"
      {"Refusing", IPP_OP_CUPS_REJECT_JOBS, "プリンタが印刷を受け付けていません。"},
      // stopped since the scheduler started: the keyword "paused" alone
      {"Halted", IPP_OP_CUPS_INVALID, "プリンタが停止しています。（一時停止中です）"},
      // libcups: "The printer or class does not exist."
      {"Removed", IPP_OP_CUPS_DELETE_PRINTER, "プリンタが見つかりません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queue);
    failures.clear();
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.queue));
    if (c.operation != IPP_OP_CUPS_INVALID) {
      ASSERT_TRUE(Administer(c.operation, c.queue)) << cupsLastErrorString();
    }
    p.Title = "断られる印刷";
    p.BeginDoc();
    p.Canvas().TextOut(100, 100, "一頁");
    p.EndDoc();
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    const std::size_t second = m.find('\r') + 1;
    EXPECT_EQ(m.substr(second, m.find('\r', second) - second), c.reason) << text::ToUtf8(m);
    ASSERT_NE(p.LastPdfFile(), "");
    EXPECT_TRUE(fs::FileExists(p.LastPdfFile()));
  }
  SetPrintFailedHandler(nullptr);
}

}  // namespace
}  // namespace vorn::platform::gfx
