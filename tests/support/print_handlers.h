#pragma once
// The printer's handlers that a test installed (the program's own messages,
// or records of its own) taken away again, for the tests that follow it;
// and handlers that gather every message the printer tells.

#include <string>
#include <vector>

#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"

namespace vorn::test {

// Every message the printer tells (jobs kept or not confirmed, PDF files
// written, nothing printed) goes to `messages` (CP932, in the order told);
// each is closed with OK at once, which in the program is a new user action
// (ForgetPrintServerSilence). A list of files is its folder and its names.
inline void GatherPrintMessages(std::vector<std::string>& messages) {
  namespace gfx = platform::gfx;
  auto told = [&messages](const std::string& message) {
    messages.push_back(message);
    gfx::ForgetPrintServerSilence();
  };
  gfx::SetPrintFailedHandler(told);
  gfx::SetJobUnconfirmedHandler([told](const gfx::TUnconfirmedJob& job) { told(job.Question); });
  gfx::SetPdfWrittenHandler(told);
  gfx::SetPdfFilesWrittenHandler([told](const std::string& folder, const std::vector<std::string>& names) {
    std::string list = folder;
    for (const std::string& name : names) list += "\r" + name;
    told(list);
  });
  gfx::SetNothingPrintedHandler(told);
}

inline void ClearPrintHandlers() {
  namespace gfx = platform::gfx;
  gfx::SetPrintServerWaitHandler(nullptr);
  gfx::SetPrintFailedHandler(nullptr);
  gfx::SetJobUnconfirmedHandler(nullptr);
  gfx::SetPdfWrittenHandler(nullptr);
  gfx::SetPdfFilesWrittenHandler(nullptr);
  gfx::SetNothingPrintedHandler(nullptr);
}

}  // namespace vorn::test
