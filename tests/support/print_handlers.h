#pragma once
// The printer's handlers that a test installed (the program's own messages,
// or records of its own) taken away again, for the tests that follow it.

#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"

namespace vorn::test {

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
