// The printer on a CUPS queue of a cupsd the test starts itself: a job
// arrives whole with its title, an aborted job and a job without a page send
// nothing, a queue's margins are kept but never below the usual ones, and a
// queue or scheduler that does not take the job (or does not answer) leaves
// the PDF and a message naming the printer and the reason in Japanese.
#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/cups_server.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/fault_child.h"
#include "support/job_silence_relay.h"
#include "support/open_descriptor.h"
#include "support/pdf_ink.h"
#include "support/print_handlers.h"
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
    // A scheduler found silent by an earlier test is asked again.
    ForgetPrintServerSilence();
    SetPrintFailedHandler([this](const std::string& m) { failures.push_back(m); });
    SetNothingPrintedHandler([this](const std::string& m) { nothingPrinted.push_back(m); });
  }
  void TearDown() override {
    test::ClearPrintHandlers();
    ForgetPrintServerSilence();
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

  // Three one-page jobs, as a command prints a job per page; the file each
  // left (empty where it left none). `afterEach` runs after each job.
  std::vector<std::string> PrintAJobPerPage(TPrinter& p, const std::function<void()>& afterEach = nullptr) {
    std::vector<std::string> files;
    for (const char* page : {"一頁", "二頁", "三頁"}) {
      p.Title = page;
      p.BeginDoc();
      p.Canvas().TextOut(100, 100, page);
      p.EndDoc();
      files.push_back(p.LastPdfFile());
      if (afterEach) afterEach();
    }
    return files;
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
  // libcups keeps the scheduler it last read on this thread; a test that
  // pointed CUPS_SERVER elsewhere for a while must not leave it there.
  cupsSetServer(nullptr);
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

// Holds the size a file of this process may reach while it lives, as a disk
// that fills up stops a file there: a write past it fails (EFBIG), and the
// signal the kernel sends with that failure is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

// A job whose PDF the disk cannot hold, on a queue and on the PDF printer,
// with the disk full from the start (not a byte of it written) or filling up
// within it (the file cut short, its end missing): the job's end says that
// the PDF could not be written, with the folder and the cause; nothing
// reaches the queue, no file is left or named as kept.
TEST_F(CupsPrinter, APdfTheDiskCannotHoldIsNeitherSentNorKept) {
  struct Case {
    const char* printer;
    rlim_t room;  // bytes the file may take
  } cases[] = {{"Vorn", 0}, {"Vorn", 3000}, {kPdfPrinterName, 0}, {kPdfPrinterName, 3000}};
  std::vector<std::string> written;
  SetPdfWrittenHandler([&](const std::string& path) { written.push_back(path); });
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.printer) + " " + std::to_string(c.room));
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.printer));
    const int before = cupsd->LastJobId("Vorn");
    const std::size_t kept = PdfsKept();
    std::string message;
    {
      FileSizeLimit disk(c.room);
      try {
        PrintTwoPages(p, "入りきらない印刷");
      } catch (const EPrinter& e) {
        message = e.what();
      }
    }
    const std::string sent = p.IsPdf() ? "" : "\rプリンタ「Vorn」には何も送っていません。";
    EXPECT_EQ(message, "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" + PrintFolder() + sent +
                           "\r\r原因：容量不足");
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(PdfsKept(), kept) << "the partial file is removed";
    EXPECT_EQ(p.LastPdfFile(), "");
    EXPECT_TRUE(written.empty()) << text::ToUtf8(written.empty() ? "" : written[0]);
    EXPECT_TRUE(failures.empty()) << text::ToUtf8(failures.empty() ? "" : failures[0]);
    EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
    written.clear();
    failures.clear();
  }
  SetPdfWrittenHandler(nullptr);
  // With room again, the next job prints whole.
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  PrintTwoPages(p, "入りきる印刷");
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(cupsd->WaitForJob("Vorn", cupsd->LastJobId("Vorn")).State, 9);
}

// The names of the files a message lists after a folder: at most ten, and
// how many more there are in the folder.
std::string FirstTenAndHowManyMore(const std::vector<std::string>& files) {
  std::string list = PrintFolder();
  for (std::size_t i = 0; i < files.size() && i < 10; ++i) list += "\r" + fs::ExtractFileName(files[i]);
  if (files.size() > 10)
    list += "\rほか " + std::to_string(files.size() - 10) + " 個のファイルも、このフォルダーにあります。";
  return list;
}

// One page of a job of its own, as a command of a job a page prints it; the
// file the job left (empty: none).
std::string PrintAPage(TPrinter& p, int page) {
  p.Title = "一頁ずつの印刷";
  p.BeginDoc();
  p.Canvas().TextOut(100, 100, std::to_string(page) + "頁");
  p.EndDoc();
  return p.LastPdfFile();
}

// A command of a job a page whose every job the queue refused, its file kept:
// the one message names the folder, the first ten files and how many more
// there are (every one of them is in the folder), so that it fits the screen
// however many jobs the command printed.
TEST_F(CupsPrinter, ACommandThatKeptManyFilesNamesTheFolderTheFirstFilesAndHowManyMore) {
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Rejecting"));
  std::vector<std::string> files;
  {
    TPdfNoticeScope command;
    for (int page = 1; page <= 14; ++page) files.push_back(PrintAPage(p, page));
  }
  ASSERT_EQ(failures.size(), 1u);
  const std::string& m = failures[0];
  const std::size_t kept = m.find("印刷内容は次のＰＤＦファイルに保存しました。\r");
  ASSERT_NE(kept, std::string::npos) << text::ToUtf8(m);
  EXPECT_EQ(m.substr(kept), "印刷内容は次のＰＤＦファイルに保存しました。\r" + FirstTenAndHowManyMore(files));
  for (const std::string& file : files) EXPECT_TRUE(fs::FileExists(file)) << text::ToUtf8(file);
}

// A print folder the program cannot write (a read-only drive): no job
// starts, and the message names the folder, as no file was made, says for a
// queue that nothing was sent to it, and gives the cause.
TEST_F(CupsPrinter, AReadOnlyPrintFolderIsNamedAndNothingIsSent) {
  fs::ForceDirectories(PrintFolder());
  test::ReadOnlyFolder readOnly(PrintFolder(), [] {});
  if (!readOnly.Ready()) GTEST_SKIP() << "this process writes whatever a folder's permissions say";
  for (const char* printer : {"Vorn", kPdfPrinterName}) {
    SCOPED_TRACE(text::ToUtf8(printer));
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(printer));
    const int before = cupsd->LastJobId("Vorn");
    std::string message;
    try {
      PrintTwoPages(p, "書けない印刷");
    } catch (const EPrinter& e) {
      message = e.what();
    }
    const std::string sent = p.IsPdf() ? "" : "\rプリンタ「Vorn」には何も送っていません。";
    EXPECT_EQ(message,
              "印刷を開始できません。\r印刷内容を書き込むＰＤＦファイルを次のフォルダーに作れませんでした。\r" +
                  PrintFolder() + sent + "\r\r" + readOnly.Cause());
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(p.LastPdfFile(), "");
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
  }
}

// A command of six jobs, a page each, whose print folder fills up at a job,
// on the PDF printer, on a queue that refuses every job (their files kept)
// and on a queue that prints them: the print stops there, and the command's
// one message says so, what became of the pages before it (printed by the
// queue, or in the files it names) and that nothing from the page named on
// was printed or kept, and why. It says that nothing was sent to the queue
// only when nothing was. Nothing else is told, and no job stays open.
TEST_F(CupsPrinter, ACommandTheDiskStopsSaysTrulyWhatBecameOfItsPages) {
  const std::string full = "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" + PrintFolder();
  const std::string cause = "\r\r原因：容量不足";
  const std::string after = "ページ目から後は印刷していません（ＰＤＦファイルにも保存していません）。\r";
  struct Case {
    const char* printer;
    int stop;           // the page at which the disk is full
    std::string head;   // the message up to its account of the files
    std::string files;  // how it names the files of the pages before (empty: it names none)
  } cases[] = {
      {kPdfPrinterName, 4, "印刷を途中で中止しました。4" + after + full + cause,
       "\r\r印刷内容をＰＤＦファイルに出力しました。\r\r"},
      {kPdfPrinterName, 1, "印刷を中止しました。\r" + full + cause, ""},
      {"Rejecting", 4, "印刷を途中で中止しました。4" + after + full + "\rプリンタ「Rejecting」には何も送っていません。" + cause,
       "印刷内容は次のＰＤＦファイルに保存しました。\r"},
      {"Rejecting", 1, "印刷を中止しました。\r" + full + "\rプリンタ「Rejecting」には何も送っていません。" + cause, ""},
      {"Vorn", 4, "印刷を途中で中止しました。3ページ目まではプリンタ「Vorn」に送りました。4" + after + full + cause, ""},
      {"Vorn", 1, "印刷を中止しました。\r" + full + "\rプリンタ「Vorn」には何も送っていません。" + cause, ""},
  };
  int written = 0;
  SetPdfWrittenHandler([&](const std::string&) { ++written; });
  SetPdfFilesWrittenHandler([&](const std::string&, const std::vector<std::string>&) { ++written; });
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.printer) + " " + std::to_string(c.stop));
    failures.clear();
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(c.printer));
    const int before = cupsd->LastJobId("Vorn");
    std::vector<std::string> files;
    std::optional<FileSizeLimit> disk;
    const bool ended = RunPrintCommand([&] {
      for (int page = 1; page <= 6; ++page) {
        if (page == c.stop) disk.emplace(0);
        files.push_back(PrintAPage(p, page));
      }
    });
    disk.reset();
    EXPECT_FALSE(ended);
    EXPECT_FALSE(p.Printing());
    ASSERT_EQ(files.size(), static_cast<std::size_t>(c.stop - 1));
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_EQ(m.substr(0, c.head.size()), c.head) << text::ToUtf8(m);
    if (c.files.empty()) {
      EXPECT_EQ(m, c.head) << text::ToUtf8(m);
    } else {
      const std::size_t list = m.find(c.files);
      ASSERT_NE(list, std::string::npos) << text::ToUtf8(m);
      EXPECT_EQ(m.substr(list), c.files + FirstTenAndHowManyMore(files));
    }
    if (std::string(c.printer) == "Vorn") {
      // The scheduler numbers jobs over all its queues, so count the queue's
      // jobs since, not the numbers between.
      const std::vector<test::PrivateCupsd::Job> jobs = cupsd->Jobs("Vorn");
      EXPECT_EQ(std::count_if(jobs.begin(), jobs.end(), [&](const auto& j) { return j.Id > before; }), c.stop - 1)
          << "the pages before went to the queue";
      for (const std::string& file : files) EXPECT_EQ(file, "") << "none of them kept";
    }
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(nothingPrinted.empty());
  }
  SetPdfWrittenHandler(nullptr);
  SetPdfFilesWrittenHandler(nullptr);
}

// The same on a queue that took the first page's job but whose scheduler
// broke the talk off before confirming it, and printed the second: the
// message says that one of the two pages went to the printer, asks of the
// job not confirmed, and never says that nothing was sent.
TEST_F(CupsPrinter, ACommandTheDiskStopsAfterAJobNotConfirmedSaysWhatWentToThePrinter) {
  std::vector<TUnconfirmedJob> unconfirmed;
  SetJobUnconfirmedHandler([&](const TUnconfirmedJob& job) { unconfirmed.push_back(job); });
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  std::vector<std::string> files;
  int job = 0;
  {
    test::JobSilenceRelay relay(*cupsd, test::JobSilenceRelay::Cut::ClosedBeforeConfirming);
    ASSERT_TRUE(relay.Running());
    std::optional<FileSizeLimit> disk;
    EXPECT_FALSE(RunPrintCommand([&] {
      for (int page = 1; page <= 4; ++page) {
        if (page == 3) disk.emplace(0);
        files.push_back(PrintAPage(p, page));
      }
    }));
    job = relay.SilencedJob();
  }
  SetJobUnconfirmedHandler(nullptr);
  ASSERT_GT(job, 0);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_TRUE(failures.empty());
  ASSERT_EQ(unconfirmed.size(), 1u);
  const std::string& m = unconfirmed[0].Question;
  EXPECT_EQ(m.substr(0, m.find("\r\r")),
            "印刷を途中で中止しました。2ページ目までのうち1ページをプリンタ「Vorn」に送りました。"
            "3ページ目から後は印刷していません（ＰＤＦファイルにも保存していません）。\r"
            "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" +
                PrintFolder())
      << text::ToUtf8(m);
  EXPECT_EQ(m.find("何も送っていません"), std::string::npos) << text::ToUtf8(m);
  EXPECT_NE(m.find(files[0]), std::string::npos) << "the file of the job not confirmed is named";
  EXPECT_EQ(cupsd->WaitForJob("Vorn", job).State, 9);
  EXPECT_EQ(cupsd->WaitForJob("Vorn", cupsd->LastJobId("Vorn")).State, 9) << "the second page printed";
}

using Clock = std::chrono::steady_clock;

// The scheduler's patience, and 5 s for a loaded machine to notice it ran out.
const auto kBound = std::chrono::milliseconds(cups::kServerPatienceMs) + std::chrono::seconds(5);
// The longest stretch of a wait without a turn of the wait handler that still
// counts as turning throughout: a turn is due every cups::kWaitTurnMs (20 ms);
// a quarter of the patience leaves a loaded machine ample room and still
// fails a call that waits out the scheduler before it turns the handler.
const auto kLongestWithoutATurn = std::chrono::milliseconds(cups::kServerPatienceMs / 4);

// Runs a call with the wait handler installed and checks that it ended within
// the bound and, when it had to wait, turned the handler throughout.
class TimedCall {
 public:
  TimedCall() {
    SetPrintServerWaitHandler([this](TServerWait step) {
      if (step == TServerWait::Turn) turns_.push_back(Clock::now());
    });
  }
  ~TimedCall() { SetPrintServerWaitHandler(nullptr); }
  // The turns the call made.
  std::size_t Run(const char* call, const std::function<void()>& run) {
    SCOPED_TRACE(call);
    turns_.clear();
    const Clock::time_point start = Clock::now();
    run();
    const Clock::time_point end = Clock::now();
    EXPECT_LT(end - start, kBound) << Ms(end - start) << " ms";
    if (turns_.empty()) return 0;
    auto longest = std::max(turns_.front() - start, end - turns_.back());
    for (std::size_t i = 1; i < turns_.size(); ++i) longest = std::max(longest, turns_[i] - turns_[i - 1]);
    EXPECT_LT(Ms(longest), Ms(kLongestWithoutATurn))
        << "the wait handler stood still for " << Ms(longest) << " ms of a " << Ms(end - start)
        << " ms wait: the call waited before it turned the handler, not throughout";
    return turns_.size();
  }

 private:
  static long long Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }
  std::vector<Clock::time_point> turns_;
};

// A scheduler that takes the connection but never answers (a hung cupsd,
// here one held with SIGSTOP): handing over a job to the queue chosen before,
// listing the queues, choosing a queue and starting a new printer each end
// within their bound (each a user action of its own), the calling thread
// turns the wait handler throughout (the GUI repaints there), and the user
// hears the true cause; the job's PDF is kept.
TEST_F(CupsPrinter, AStalledSchedulerHoldsNoCallPastItsBound) {
  TimedCall timed;
  // Each call waits a bound: 10 s at 20 ms a turn, some hundreds of turns.
  const std::size_t kSomeTurns = 50;
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  const int before = cupsd->LastJobId("Vorn");
  const std::size_t kept = PdfsKept();
  {
    PrivateCupsd::Stall stall(*cupsd);
    EXPECT_GT(timed.Run("a job", [&] { PrintTwoPages(p, "応答のない印刷"); }), kSomeTurns);
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_EQ(m.substr(0, m.find("\r\r")), "プリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。");
    ASSERT_NE(p.LastPdfFile(), "");
    EXPECT_NE(m.find(p.LastPdfFile()), std::string::npos);
    EXPECT_EQ(PdfsKept(), kept + 1);

    ForgetPrintServerSilence();  // the user acts again
    EXPECT_GT(timed.Run("the list of queues",
                        [] {
                          const TPrinter::TSystemPrinters all = TPrinter::ListSystemPrinters();
                          EXPECT_TRUE(all.Names.empty());
                          EXPECT_EQ(all.Failure, "印刷サーバー（CUPS）が応答しません。");
                        }),
              kSomeTurns);
    ForgetPrintServerSilence();
    EXPECT_GT(timed.Run("choosing a queue",
                        [&] {
                          std::string failure;
                          EXPECT_FALSE(p.UseSystemPrinter("Vorn", &failure));
                          EXPECT_EQ(failure, "印刷サーバー（CUPS）が応答しません。");
                        }),
              kSomeTurns);
    ForgetPrintServerSilence();
    EXPECT_GT(timed.Run("a new printer", [] { EXPECT_TRUE(TPrinter().IsPdf()) << "it starts on the PDF printer"; }),
              kSomeTurns);
  }
  EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue once it went on";
}

// The first print after start-up with a silent scheduler: the printer starts
// (asking for the default queue) and the print dialog lists the queues at
// once after. One user action waits one bound: the list is not asked for
// again a moment after the scheduler did not answer, and the user hears the
// same cause. Once the user acts again, the scheduler is asked anew.
TEST_F(CupsPrinter, OneActionWaitsOneBoundNotOnePerQuestion) {
  TimedCall timed;
  {
    PrivateCupsd::Stall stall(*cupsd);
    EXPECT_GT(timed.Run("the printer's start", [] { EXPECT_TRUE(TPrinter().IsPdf()); }), 0u);
    EXPECT_EQ(timed.Run("the dialog's list a moment after",
                        [] {
                          const TPrinter::TSystemPrinters all = TPrinter::ListSystemPrinters();
                          EXPECT_TRUE(all.Names.empty());
                          EXPECT_EQ(all.Failure, "印刷サーバー（CUPS）が応答しません。");
                        }),
              0u)
        << "the list waited for the scheduler again: a second bound in one action";
  }
  ForgetPrintServerSilence();  // the user acts again; the scheduler answers by now
  const TPrinter::TSystemPrinters all = TPrinter::ListSystemPrinters();
  EXPECT_EQ(all.Failure, "");
  EXPECT_EQ(all.Default, "Vorn");
}

// The scheduler is silent as the program starts its printer at its first
// print, which offers no print dialog: the print goes to a PDF file, and
// its one message says that the default printer could not be printed on,
// and why, where the file is. Once the scheduler answers again, the same
// print goes to the default queue. A printer the user chose (the PDF file
// here) stays as chosen.
TEST_F(CupsPrinter, APrintAfterTheSchedulerAnswersAgainGoesToTheDefaultQueue) {
  SetPrintFailedHandler([this](const std::string& m) {
    failures.push_back(m);
    ForgetPrintServerSilence();  // the OK that closes the box
  });
  std::vector<std::string> written;
  SetPdfWrittenHandler([&](const std::string& path) { written.push_back(path); });
  TPrinter& program = Printer();
  // As a print without a dialog does: the printer first, then the command.
  auto print = [&] {
    TPrinter& p = PrinterForPrint();
    RunPrintCommand([&] { PrintTwoPages(p, "既定のプリンタへの印刷"); });
    return p.LastPdfFile();
  };
  const int before = cupsd->LastJobId("Vorn");
  std::string kept;
  {
    PrivateCupsd::Stall stall(*cupsd);
    program.StartOnDefault();  // as the program starts its printer
    EXPECT_TRUE(program.IsPdf());
    EXPECT_TRUE(program.SeeksDefault());
    kept = print();
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "既定のプリンタで印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。"
                         "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                             kept);
  EXPECT_TRUE(written.empty()) << "told once, with the cause";
  EXPECT_TRUE(fs::FileExists(kept));
  EXPECT_EQ(cupsd->LastJobId("Vorn"), before);

  failures.clear();
  EXPECT_EQ(print(), "") << "no file kept";
  EXPECT_FALSE(program.IsPdf());
  EXPECT_EQ(program.PrinterName(), "Vorn");
  EXPECT_FALSE(program.SeeksDefault());
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(written.empty());
  // The scheduler numbers jobs over all its queues: the queue's own jobs
  // since are counted, not the numbers between.
  std::vector<test::PrivateCupsd::Job> jobs = cupsd->Jobs("Vorn");
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&](const auto& j) { return j.Id <= before; }), jobs.end());
  ASSERT_EQ(jobs.size(), 1u);
  const int job = jobs[0].Id;
  EXPECT_EQ(cupsd->WaitForJob("Vorn", job).State, 9) << "the default queue printed it";

  program.UsePdf();
  EXPECT_FALSE(program.SeeksDefault());
  print();
  EXPECT_TRUE(program.IsPdf()) << "the PDF file chosen stays";
  EXPECT_EQ(written.size(), 1u);
  EXPECT_EQ(cupsd->LastJobId("Vorn"), job);
  SetPdfWrittenHandler(nullptr);
}

// No scheduler runs at all: the list is empty and says why, as a job does,
// naming where the scheduler was looked for.
TEST_F(CupsPrinter, NoSchedulerIsNamedAsTheCause) {
  const std::string server = getenv("CUPS_SERVER");
  const std::string gone = cupsd->Folder() + "/gone.sock";
  setenv("CUPS_SERVER", gone.c_str(), 1);
  const TPrinter::TSystemPrinters all = TPrinter::ListSystemPrinters();
  std::string failure;
  TPrinter p;
  const bool chosen = p.UseSystemPrinter("Vorn", &failure);
  setenv("CUPS_SERVER", server.c_str(), 1);
  const std::string cause = "印刷サーバー（CUPS）に接続できません。（" + gone + "）";
  EXPECT_TRUE(all.Names.empty());
  EXPECT_EQ(all.Failure, cause);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(failure, cause);
  EXPECT_TRUE(p.IsPdf());
}

// The scheduler took the job (named its id), the document went out, and no
// confirmation came: the scheduler fell silent, or it closed the connection
// where its answer was due; here a relay in front of the private cupsd passes
// the document on and drops the scheduler's answer. The job is not counted
// printed: the PDF is kept, and the user hears which job, what became of
// the talk after it took it (no code of an answer that never came), and that
// it may still print or be lost. It does print here, once the scheduler has
// the document.
TEST_F(CupsPrinter, AJobTheSchedulerDidNotConfirmIsNotCountedPrinted) {
  const struct {
    test::JobSilenceRelay::Cut cut;
    const char* after;  // what the scheduler did after it took the job
  } cases[] = {
      {test::JobSilenceRelay::Cut::DocumentDelivered, "応答しなくなりました。"},
      {test::JobSilenceRelay::Cut::ClosedBeforeConfirming, "印刷内容を受け取ったと知らせる前に接続を切りました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    ForgetPrintServerSilence();
    std::vector<TUnconfirmedJob> unconfirmed;
    SetJobUnconfirmedHandler([&](const TUnconfirmedJob& job) { unconfirmed.push_back(job); });
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
    const std::size_t kept = PdfsKept();
    int job = 0;
    {
      test::JobSilenceRelay relay(*cupsd, c.cut);
      ASSERT_TRUE(relay.Running());
      PrintTwoPages(p, "確認のない印刷");
      job = relay.SilencedJob();
    }
    SetJobUnconfirmedHandler(nullptr);
    ASSERT_GT(job, 0) << "the scheduler named the job before the talk broke off";
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(unconfirmed.size(), 1u) << "the user is told of the job";
    ASSERT_NE(p.LastPdfFile(), "");
    const std::string n = std::to_string(job);
    EXPECT_EQ(unconfirmed[0].Question,
              "プリンタ「Vorn」で印刷されたか確かめられませんでした。\r印刷サーバー（CUPS）がジョブ " + n +
                  " を受け付けた後、" + c.after +
                  "\rこのジョブは、あとで印刷されることも、失われることもあります。"
                  "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                  p.LastPdfFile() + "\r\rジョブ " + n + " を取り消しますか？");
    EXPECT_EQ(PdfsKept(), kept + 1) << "the PDF of a job not confirmed is kept";
    EXPECT_NE(
        Output("pdftotext -enc UTF-8 '" + fs::OsPath(p.LastPdfFile()) + "' -").find(text::ToUtf8("二頁目の合計")),
        std::string::npos)
        << "the whole job is in the file kept";
    EXPECT_EQ(cupsd->WaitForJob("Vorn", job).State, 9) << "the job printed after all";
    // Asked to cancel it now, the user hears that it has printed.
    const TJobCancelOutcome late = unconfirmed[0].Cancel();
    EXPECT_FALSE(late.Failed);
    EXPECT_EQ(late.Message, "プリンタ「Vorn」のジョブ " + n + "は、すでに印刷を終えていました。");
  }
}

// The scheduler stops right after the head of its answer to the request for
// a job: it made the job, but its id never arrives. The print waits one
// bound, not one for the answer and another to empty the connection; the
// PDF is kept, and the user hears that the scheduler may hold a job of this
// print that will not print, and where to find it: the user's last job on
// the queue, under the print's title.
TEST_F(CupsPrinter, AStopInTheAnswerForANewJobWaitsOneBoundAndSaysWhereTheJobIs) {
  TimedCall timed;
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  const int before = cupsd->LastJobId("Vorn");
  const std::size_t kept = PdfsKept();
  {
    test::JobSilenceRelay relay(*cupsd, test::JobSilenceRelay::Cut::AfterCreateJobHead);
    ASSERT_TRUE(relay.Running());
    timed.Run("a job", [&] { PrintTwoPages(p, "名のない印刷"); });
    EXPECT_TRUE(relay.CutMade());
  }
  ASSERT_EQ(failures.size(), 1u);
  ASSERT_NE(p.LastPdfFile(), "");
  EXPECT_EQ(failures[0], "プリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。"
                         "\r印刷サーバーに、この印刷のジョブが印刷されないまま残っていることがあります。"
                         "\r印刷サーバーが応答するようになったら、プリンタ「Vorn」のユーザー「" +
                             text::FromUtf8(cupsUser()) +
                             "」の最後のジョブ（「名のない印刷」）を確かめてください。"
                             "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                             p.LastPdfFile());
  EXPECT_EQ(PdfsKept(), kept + 1);
  // The job is where the message says: the last of the queue, with the title,
  // not printed. Job numbers count over every queue of the scheduler, so
  // another queue's jobs of an earlier test may lie between.
  int made = 0;
  for (const PrivateCupsd::Job& j : cupsd->Jobs("Vorn")) made += j.Id > before ? 1 : 0;
  ASSERT_EQ(made, 1) << "the scheduler made the job";
  const int id = cupsd->LastJobId("Vorn");
  for (const PrivateCupsd::Job& j : cupsd->Jobs("Vorn")) {
    if (j.Id != id) continue;
    EXPECT_EQ(j.Title, text::ToUtf8("名のない印刷"));
    EXPECT_NE(j.State, 9) << "it holds no document";
  }
  // Cleared away, as the user would, so that it holds up no later job.
  cupsSetServer(nullptr);
  EXPECT_LE(cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, id, 0), IPP_STATUS_OK_CONFLICTING) << cupsLastErrorString();
}

// The same, with the document lost on the way: the job waits in the queue.
// The user asks to cancel it: while the scheduler is still silent that fails
// within the bound and says the job may yet print; once it answers, the job
// is cancelled.
TEST_F(CupsPrinter, AJobNotConfirmedIsCancelledWhenTheUserAsksAndTheSchedulerAnswers) {
  std::vector<TUnconfirmedJob> unconfirmed;
  SetJobUnconfirmedHandler([&](const TUnconfirmedJob& job) { unconfirmed.push_back(job); });
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  test::JobSilenceRelay relay(*cupsd, test::JobSilenceRelay::Cut::DocumentLost);
  ASSERT_TRUE(relay.Running());
  PrintTwoPages(p, "取り消す印刷");
  SetJobUnconfirmedHandler(nullptr);
  const int job = relay.SilencedJob();
  ASSERT_GT(job, 0);
  ASSERT_EQ(unconfirmed.size(), 1u);
  const std::string name = "プリンタ「Vorn」のジョブ " + std::to_string(job);
  {
    PrivateCupsd::Stall stall(*cupsd);
    TimedCall timed;
    TJobCancelOutcome outcome;
    timed.Run("cancelling while the scheduler is silent", [&] { outcome = unconfirmed[0].Cancel(); });
    EXPECT_TRUE(outcome.Failed);
    EXPECT_EQ(outcome.Message, name + "を取り消せませんでした。\r印刷サーバー（CUPS）が応答しません。\r"
                                      "このジョブは、あとで印刷されることがあります。");
  }
  // The request sent into the silence lies in the scheduler's socket, and
  // the scheduler may still read it once it goes on: the job is then
  // cancelled by it, which the message above leaves open ("may yet print").
  // Either way the job never prints, and the cancel asked now says truly
  // which it was.
  for (const PrivateCupsd::Job& j : cupsd->Jobs("Vorn")) {
    if (j.Id == job) {
      EXPECT_LE(j.State, 7) << "the job waits for its document or was cancelled, never printed";
    }
  }
  const TJobCancelOutcome outcome = unconfirmed[0].Cancel();
  EXPECT_FALSE(outcome.Failed);
  EXPECT_TRUE(outcome.Message == name + "を取り消しました。" ||
              outcome.Message == name + "は、すでに取り消されたか中止されていました。")
      << text::ToUtf8(outcome.Message);
  EXPECT_EQ(cupsd->WaitForJob("Vorn", job).State, 7) << "cancelled";
  const TJobCancelOutcome again = unconfirmed[0].Cancel();
  EXPECT_FALSE(again.Failed);
  EXPECT_EQ(again.Message, name + "は、すでに取り消されたか中止されていました。");
  EXPECT_NE(p.LastPdfFile(), "");
  EXPECT_TRUE(fs::FileExists(p.LastPdfFile())) << "the PDF stays for the user to print again";
}

// A print command of a job per page (as 異物件統合印刷 and the member lists
// print) to a scheduler that does not answer: the first job waits the bound,
// the others are kept as PDF files at once, and one message names them all
// when the command ends. A press within the command (a box's OK, a click on
// its cancel button, either of which the GUI takes for a new action) makes
// no job wait again.
TEST_F(CupsPrinter, ACommandWaitsOneBoundAndNamesEveryFileItKeptOnce) {
  SetPrintFailedHandler([this](const std::string& m) {
    failures.push_back(m);
    ForgetPrintServerSilence();  // the OK that closes the box
  });
  TimedCall timed;
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  const int before = cupsd->LastJobId("Vorn");
  const std::size_t kept = PdfsKept();
  std::vector<std::string> files;
  {
    PrivateCupsd::Stall stall(*cupsd);
    timed.Run("a command of three jobs", [&] {
      TPdfNoticeScope command;
      // After each job, a click on the command's cancel button.
      files = PrintAJobPerPage(p, [] { ForgetPrintServerSilence(); });
      EXPECT_TRUE(failures.empty()) << "told when the command ends";
    });
  }
  ASSERT_EQ(failures.size(), 1u);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(failures[0], "プリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。"
                         "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                             PrintFolder() + "\r" + fs::ExtractFileName(files[0]) + "\r" +
                             fs::ExtractFileName(files[1]) + "\r" + fs::ExtractFileName(files[2]));
  EXPECT_EQ(PdfsKept(), kept + 3);
  EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
}

// The same command where the first job's document went out unconfirmed: the
// others are kept at once, and the one message tells both ends and asks
// whether to cancel the job the queue took.
TEST_F(CupsPrinter, ACommandAsksOnceOfTheJobTheQueueTookAndNamesTheOthers) {
  std::vector<TUnconfirmedJob> unconfirmed;
  SetJobUnconfirmedHandler([&](const TUnconfirmedJob& job) { unconfirmed.push_back(job); });
  TPrinter p;
  ASSERT_TRUE(p.UseSystemPrinter("Vorn"));
  std::vector<std::string> files;
  int job = 0;
  {
    test::JobSilenceRelay relay(*cupsd, test::JobSilenceRelay::Cut::DocumentLost);
    ASSERT_TRUE(relay.Running());
    TPdfNoticeScope command;
    files = PrintAJobPerPage(p);
    job = relay.SilencedJob();
    EXPECT_TRUE(unconfirmed.empty()) << "told when the command ends";
  }
  SetJobUnconfirmedHandler(nullptr);
  ASSERT_GT(job, 0);
  EXPECT_TRUE(failures.empty());
  ASSERT_EQ(unconfirmed.size(), 1u);
  ASSERT_EQ(files.size(), 3u);
  const std::string n = std::to_string(job);
  EXPECT_EQ(unconfirmed[0].Question,
            "プリンタ「Vorn」で印刷されたか確かめられませんでした。\r印刷サーバー（CUPS）がジョブ " + n +
                " を受け付けた後、応答しなくなりました。\rこのジョブは、あとで印刷されることも、失われることもあります。"
                "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                files[0] +
                "\r\rプリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。"
                "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r" +
                PrintFolder() + "\r" + fs::ExtractFileName(files[1]) + "\r" + fs::ExtractFileName(files[2]) +
                "\r\rジョブ " + n + " を取り消しますか？");
  EXPECT_EQ(cupsd->LastJobId("Vorn"), job) << "the queue took the first job alone";
  const TJobCancelOutcome outcome = unconfirmed[0].Cancel();
  EXPECT_FALSE(outcome.Failed);
  EXPECT_EQ(outcome.Message, "プリンタ「Vorn」のジョブ " + n + "を取り消しました。");
  EXPECT_EQ(cupsd->WaitForJob("Vorn", job).State, 7) << "cancelled";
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

// A job whose PDF lost its descriptor before the job's end (closed behind
// its back, as a stray close elsewhere in the program would): what the end
// writes and the close fail (EBADF), so the file is not whole. On a queue and
// on the PDF printer the end says the PDF could not be written, with the
// folder and the cause; nothing reaches the queue, no file is left or named.
TEST_F(CupsPrinter, APdfWhoseDescriptorWasClosedBehindItIsNeitherSentNorKept) {
  std::vector<std::string> written;
  SetPdfWrittenHandler([&](const std::string& path) { written.push_back(path); });
  for (const char* printer : {"Vorn", kPdfPrinterName}) {
    SCOPED_TRACE(text::ToUtf8(printer));
    TPrinter p;
    ASSERT_TRUE(p.UseSystemPrinter(printer));
    const int before = cupsd->LastJobId("Vorn");
    const std::size_t kept = PdfsKept();
    p.Title = "閉じられた印刷";
    p.BeginDoc();
    p.Canvas().TextOut(600, 600, "通り芯の一頁目");
    const std::filesystem::path folder = fs::OsPath(PrintFolder());
    const int fd = test::OpenDescriptorOf(
        [&](const std::filesystem::path& f) { return f.parent_path() == folder && f.extension() == ".pdf"; });
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::close(fd), 0);
    std::string message;
    try {
      p.EndDoc();
    } catch (const EPrinter& e) {
      message = e.what();
    }
    const std::string sent = p.IsPdf() ? "" : "\rプリンタ「Vorn」には何も送っていません。";
    EXPECT_EQ(message, "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" + PrintFolder() + sent +
                           "\r\r原因：システムエラー " + std::to_string(EBADF));
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(PdfsKept(), kept) << "the file is removed";
    EXPECT_EQ(p.LastPdfFile(), "");
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(failures.empty()) << text::ToUtf8(failures.empty() ? "" : failures[0]);
    EXPECT_EQ(cupsd->LastJobId("Vorn"), before) << "no job reached the queue";
  }
  SetPdfWrittenHandler(nullptr);
}

}  // namespace
}  // namespace vorn::platform::gfx
