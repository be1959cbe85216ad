#include "platform/gfx/pdf_notice_scope.h"

#include <utility>

#include "platform/fs/paths.h"
#include "platform/gfx/kept_job_notice.h"
#include "platform/gfx/printer.h"

namespace vorn::platform::gfx {

namespace {

struct TGathered {
  int depth = 0;
  std::vector<std::string> paths;
  std::vector<TKeptJob> kept;
  int jobsWithPage = 0, jobsWithout = 0;
  std::function<void(const std::string&, const std::vector<std::string>&)> handler;
};

TGathered& Gathered() {
  static TGathered g;
  return g;
}

}  // namespace

TPdfNoticeScope::TPdfNoticeScope() { ++Gathered().depth; }

TPdfNoticeScope::~TPdfNoticeScope() {
  TGathered& g = Gathered();
  if (--g.depth > 0) return;
  std::vector<std::string> paths = std::move(g.paths);
  g.paths.clear();
  std::vector<TKeptJob> kept = std::move(g.kept);
  g.kept.clear();
  const bool nothingPrinted = g.jobsWithPage == 0 && g.jobsWithout > 0;
  g.jobsWithPage = g.jobsWithout = 0;
  if (nothingPrinted) TellNothingPrinted();
  if (paths.size() == 1 || (!paths.empty() && !g.handler)) {
    for (const std::string& p : paths) TellPdfWritten(p);
  } else if (!paths.empty()) {
    std::vector<std::string> names;
    for (const std::string& p : paths) names.push_back(fs::ExtractFileName(p));
    g.handler(fs::ExtractFileDir(paths.front()), names);
  }
  TellKeptJobs(kept);
}

void SetPdfFilesWrittenHandler(
    std::function<void(const std::string& folder, const std::vector<std::string>& names)> handler) {
  Gathered().handler = std::move(handler);
}

bool GatherPdfNotice(const std::string& path) {
  TGathered& g = Gathered();
  if (g.depth == 0) return false;
  g.paths.push_back(path);
  return true;
}

bool GatherKeptJob(const TKeptJob& job) {
  TGathered& g = Gathered();
  if (g.depth == 0) return false;
  g.kept.push_back(job);
  return true;
}

bool InPrintCommand() { return Gathered().depth > 0; }

void NoteJobEnded(bool hadPage) {
  TGathered& g = Gathered();
  if (g.depth == 0) {
    if (!hadPage) TellNothingPrinted();
    return;
  }
  ++(hadPage ? g.jobsWithPage : g.jobsWithout);
}

}  // namespace vorn::platform::gfx
