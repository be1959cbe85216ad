/*
 * Runs a print action while the private cupsd is held, and counts the waits, messages and kept
 * files it caused. The constructor picks the queue while the daemon still answers; Run then stalls
 * it for the action alone, and ExpectOneCommand judges the outcome.
 */
#include "support/silent_print_server.h"

#include <gtest/gtest.h>

#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/print_folder_files.h"
#include "support/print_handlers.h"

namespace vorn::test {

namespace gfx = platform::gfx;

SilentPrintServer::SilentPrintServer() : cupsd_({{"Vorn", PrivateCupsd::QueueState::Idle, "", true}}) {
  if (!cupsd_.Running()) return;
  gfx::ForgetPrintServerSilence();
  ready_ = gfx::Printer().UseSystemPrinter("Vorn");
  EXPECT_TRUE(ready_) << "the queue Vorn could not be chosen";
}

SilentPrintServer::~SilentPrintServer() {
  ClearPrintHandlers();
  gfx::ForgetPrintServerSilence();
  gfx::Printer().UsePdf();
}

SilentPrintServer::Outcome SilentPrintServer::Run(const std::function<void()>& action) {
  Outcome outcome;
  gfx::SetPrintServerWaitHandler([&outcome](gfx::TServerWait step) {
    // Other steps of a wait are passed over, so one wait counts once.
    if (step == gfx::TServerWait::Begins) ++outcome.Waits;
  });
  GatherPrintMessages(outcome.Messages);
  gfx::ForgetPrintServerSilence();  // the click that starts the action
  const int before = PdfFilesInThePrintFolder();
  {
    PrivateCupsd::Stall stall(cupsd_);
    action();
  }
  outcome.FilesKept = PdfFilesInThePrintFolder() - before;
  // The wait handler refers to the local outcome, so it must be gone before the return.
  ClearPrintHandlers();
  return outcome;
}

void ExpectOneCommand(const SilentPrintServer::Outcome& outcome, int jobs) {
  EXPECT_EQ(outcome.Waits, 1) << "one wait for the silent server in all";
  EXPECT_EQ(outcome.FilesKept, jobs);
  // Ends the function on failure, so Messages[0] below exists.
  ASSERT_EQ(outcome.Messages.size(), 1u) << "one message at the end";
  const std::string& m = outcome.Messages[0];
  EXPECT_EQ(m.rfind("プリンタ「Vorn」で印刷できませんでした。\r印刷サーバー（CUPS）が応答しません。", 0), 0u)
      << platform::text::ToUtf8(m);
  EXPECT_EQ(PdfFilesNamed(m), jobs) << platform::text::ToUtf8(m);
}

}  // namespace vorn::test
