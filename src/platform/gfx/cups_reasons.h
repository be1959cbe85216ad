#pragma once
// What the scheduler says of a queue or a request, in Japanese: a cause for
// each printer-state-reasons keyword and each IPP status code, never
// libcups's English text. Only the cups_*.cpp files and the tests use this
// header.

#include <cups/cups.h>

#include <string>

namespace vorn::platform::gfx::cups {

// One printer-state-reasons keyword, with or without its severity suffix
// ("-report", "-warning", "-error"); empty for "none". A keyword no standard
// names (a maker's own) is told as such, with the keyword.
std::string StateReasonText(const std::string& keyword);

// Why the scheduler refused a request, one sentence; a code outside the
// printing path's reach still gets a Japanese text, with its number.
std::string IppStatusText(ipp_status_t status);

// Whether a printer-state-message is the English one the scheduler writes
// itself when a queue is paused or set to reject jobs without a reason given:
// it says nothing the state does not, so it is not shown.
bool IsSchedulerOwnMessage(const std::string& message);

}  // namespace vorn::platform::gfx::cups
