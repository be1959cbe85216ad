#pragma once
// Gathers the notices of the print jobs ended while it lives into one: a
// command that prints many jobs (a member list prints each page as a job of
// its own) tells the user once, when it ends, instead of once per file, and
// says that nothing was printed only when none of its jobs had a page.
// Scopes may nest; the outermost one tells.

#include <functional>
#include <string>
#include <vector>

namespace vorn::platform::gfx {

class TPdfNoticeScope {
 public:
  TPdfNoticeScope();
  ~TPdfNoticeScope();
  TPdfNoticeScope(const TPdfNoticeScope&) = delete;
  TPdfNoticeScope& operator=(const TPdfNoticeScope&) = delete;
};

// Called once when the outermost scope ends and it gathered more than one
// file: the folder and the file names in the order written. A single file is
// told through the PDF-written handler, as without a scope.
void SetPdfFilesWrittenHandler(
    std::function<void(const std::string& folder, const std::vector<std::string>& names)> handler);

// For the printer: true when a scope gathers `path` (the caller then tells nothing).
bool GatherPdfNotice(const std::string& path);
// For the printer: a job ended, with a page or with none. Outside a scope a
// job with none is told at once through the nothing-printed handler.
void NoteJobEnded(bool hadPage);

}  // namespace vorn::platform::gfx
