/*
 * Runs a print action against a private cupsd, with the server away or answering, and checks the
 * pair of results. Both public calls go through Run, which takes file and job counts as
 * differences, so earlier prints do not disturb them. FirstPrint comes first, because only it
 * starts the printer on the default; PrintAgain relies on that choice.
 */
#include "support/returning_print_server.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/print_folder_files.h"
#include "support/print_handlers.h"

namespace vorn::test {

namespace gfx = platform::gfx;

// gone_ is built from cupsd_'s folder, so cupsd_ must stay declared before it.
ReturningPrintServer::ReturningPrintServer(Away away)
    : away_(away),
      cupsd_({{"Vorn", PrivateCupsd::QueueState::Idle, "", true}}),
      gone_(cupsd_.Folder() + "/gone.sock") {}

ReturningPrintServer::~ReturningPrintServer() {
  ClearPrintHandlers();
  gfx::ForgetPrintServerSilence();
  gfx::Printer().UsePdf();
}

ReturningPrintServer::Outcome ReturningPrintServer::Run(const std::function<void()>& action, bool away) {
  Outcome outcome;
  const int files = PdfFilesInThePrintFolder();
  // Asked before the stall, as a held daemon would leave this query without an answer.
  const std::size_t jobs = cupsd_.Jobs("Vorn").size();
  GatherPrintMessages(outcome.Messages);
  gfx::ForgetPrintServerSilence();  // the click that starts the action
  {
    // Ends with the block, so the daemon runs again before its jobs are counted below.
    std::optional<PrivateCupsd::Stall> stall;
    if (away && away_ == Away::Silent) stall.emplace(cupsd_);
    setenv("CUPS_SERVER", (away && away_ == Away::Absent ? gone_ : cupsd_.Socket()).c_str(), 1);
    // Follows the setenv, so that the printer starts against the socket chosen there.
    if (away) gfx::Printer().StartOnDefault();  // as at the program's first print
    action();
  }
  setenv("CUPS_SERVER", cupsd_.Socket().c_str(), 1);
  outcome.FilesKept = PdfFilesInThePrintFolder() - files;
  outcome.Jobs = static_cast<int>(cupsd_.Jobs("Vorn").size() - jobs);
  ClearPrintHandlers();
  return outcome;
}

ReturningPrintServer::Outcome ReturningPrintServer::FirstPrint(const std::function<void()>& action) {
  return Run(action, true);
}

ReturningPrintServer::Outcome ReturningPrintServer::PrintAgain(const std::function<void()>& action) {
  return Run(action, false);
}

void ReturningPrintServer::ExpectTheQueueOnceItAnswers(const Outcome& first, const Outcome& again, int jobs) const {
  const std::string cause = away_ == Away::Silent
                                ? std::string("印刷サーバー（CUPS）が応答しません。")
                                : "印刷サーバー（CUPS）に接続できません。（" + platform::text::FromUtf8(gone_) + "）";
  EXPECT_EQ(first.Jobs, 0);
  EXPECT_EQ(first.FilesKept, jobs);
  // Not an ASSERT, so the checks of the second print still run after a wrong count here.
  if (first.Messages.size() != 1u) {
    ADD_FAILURE() << "one message for the first print, not " << first.Messages.size();
  } else {
    const std::string& m = first.Messages[0];
    // With start position 0, rfind returns 0 only when the message begins with this text.
    EXPECT_EQ(m.rfind("既定のプリンタで印刷できませんでした。\r" + cause +
                          "\r\r印刷内容は次のＰＤＦファイルに保存しました。\r",
                      0),
              0u)
        << platform::text::ToUtf8(m);
    EXPECT_EQ(PdfFilesNamed(m), jobs) << platform::text::ToUtf8(m);
  }
  EXPECT_EQ(again.Jobs, jobs) << "the default queue took the print once the server answered";
  EXPECT_EQ(again.FilesKept, 0);
  EXPECT_TRUE(again.Messages.empty()) << platform::text::ToUtf8(again.Messages.empty() ? "" : again.Messages[0]);
  if (again.Jobs > 0) {
    const int last = cupsd_.LastJobId("Vorn");
    EXPECT_EQ(cupsd_.WaitForJob("Vorn", last).State, 9) << "and printed it";
  }
}

}  // namespace vorn::test
