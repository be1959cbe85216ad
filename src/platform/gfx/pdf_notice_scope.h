#pragma once
// A print command: gathers the notices of the print jobs ended while it lives
// into one: a command that prints many jobs (a member list prints each page
// as a job of its own) tells the user once, when it ends, instead of once per
// file, of the PDF files written and of the jobs whose PDF a system printer's
// queue or scheduler left kept, and says that nothing was printed only when
// none of its jobs had a page. It is one user action: a scheduler that did
// not answer one of its jobs is not asked again for the rest (they are kept
// as PDF files at once), whatever the user presses before it ends. Scopes
// may nest; the outermost one tells.
//
// An action that prints several jobs runs as one command through
// RunPrintCommand: an error that stops it half way (a full disk, a print
// folder it cannot write) is told in the same one message, with the pages it
// did not print.

#include <functional>
#include <string>
#include <vector>

namespace vorn::platform::gfx {

struct TKeptJob;

class TPdfNoticeScope {
 public:
  TPdfNoticeScope();
  ~TPdfNoticeScope();
  TPdfNoticeScope(const TPdfNoticeScope&) = delete;
  TPdfNoticeScope& operator=(const TPdfNoticeScope&) = delete;
};

// Runs `print` as one print command (a TPdfNoticeScope). When an exception
// stops it, the job left open on the program's printer is dropped, and the
// command's one message says, before its account of the files, that the
// print stopped, how many of the pages before the stop a queue printed
// (confirmed by its scheduler), from which page on nothing was printed or
// kept, and why (what() of the exception, CP932); the message goes to the print-failed
// handler (printer.h), or with the question of an unconfirmed job. False then,
// true when the command ran to its end. Run within another command it is part
// of that one: an exception passes on to it.
bool RunPrintCommand(const std::function<void()>& print);

// Called once when the outermost scope ends and it gathered more than one
// file: the folder and the file names in the order written. A single file is
// told through the PDF-written handler, as without a scope.
void SetPdfFilesWrittenHandler(
    std::function<void(const std::string& folder, const std::vector<std::string>& names)> handler);

// For the printer: true when a scope gathers `path` (the caller then tells nothing).
bool GatherPdfNotice(const std::string& path);
// For the printer: true when a scope gathers the kept job (the caller then tells nothing).
bool GatherKeptJob(const TKeptJob& job);
// Whether a print command runs.
bool InPrintCommand();
// For the printer: a job ended with `pages` pages printed or kept (0: it had
// none and printed nothing). Outside a scope a job with none is told at once
// through the nothing-printed handler.
void NoteJobEnded(int pages);
// For the printer: the queue `printer` (CP932) took a job of `pages` pages;
// `confirmed`: its scheduler confirmed the whole document.
void NoteJobTaken(const std::string& printer, int pages, bool confirmed);
// Whether a queue took a job of the print command that runs (false outside one).
bool QueueTookAJob();

}  // namespace vorn::platform::gfx
