#pragma once
// What the user hears of a system printer's job whose PDF was kept: a queue
// or scheduler that did not take it, or a job the queue took whose document
// the scheduler did not confirm (the user may cancel it); or of a job the
// PDF printer wrote because the default queue could not be reached. Inside a print
// command (TPdfNoticeScope) the jobs are gathered and told in one message
// when it ends: a command that prints a job per page says once which files
// it kept. Only the printer's files use this header.

#include <string>
#include <vector>

#include "platform/gfx/cups_queues.h"

namespace vorn::platform::gfx {

struct TKeptJob {
  std::string Printer;  // CP932, as shown; empty: the default queue, not reached
  std::string File;     // the PDF kept
  cups::TSubmitResult Result;  // not confirmed; a JobId above 0: the queue took it
};

// Tells the job at once, or gathers it when a print command runs.
void TellKeptJob(const TKeptJob& job);
// Tells the jobs in one message (nothing when there are none), after
// `before` and followed by `after` when given (a stopped command's account
// of the stop and of the files the PDF printer wrote): a message with either
// is told even without a job.
void TellKeptJobs(const std::vector<TKeptJob>& jobs, const std::string& before = std::string(),
                  const std::string& after = std::string());

}  // namespace vorn::platform::gfx
