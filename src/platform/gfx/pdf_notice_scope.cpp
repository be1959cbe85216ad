#include "platform/gfx/pdf_notice_scope.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/fs/paths.h"
#include "platform/gfx/kept_job_notice.h"
#include "platform/gfx/print_file_list.h"
#include "platform/gfx/printer.h"

namespace vorn::platform::gfx {

namespace {

struct TGathered {
  int depth = 0;
  std::vector<std::string> paths;
  std::vector<TKeptJob> kept;
  int jobsWithPage = 0, jobsWithout = 0;
  int pagesEnded = 0;    // pages printed, or kept as files, so far
  bool queueTook = false;  // a queue took a job of the command
  // The pages each queue printed, its scheduler confirming them, in the
  // order the queues first took a job.
  std::vector<std::pair<std::string, int>> pagesSent;
  bool stopped = false;  // the command stopped half way
  std::string why;       // why it stopped
  std::function<void(const std::string&, const std::vector<std::string>&)> handler;
};

TGathered& Gathered() {
  static TGathered g;
  return g;
}

// That the command stopped, how many of the pages before a queue printed,
// and from which page on it printed nothing.
std::string StopText(int pagesEnded, const std::vector<std::pair<std::string, int>>& pagesSent,
                     const std::string& why) {
  std::string head = pagesEnded == 0 ? "印刷を中止しました。" : "印刷を途中で中止しました。";
  if (pagesEnded > 0) {
    const std::string before = std::to_string(pagesEnded) + "ページ目まで";
    for (const auto& [printer, pages] : pagesSent)
      head += (pages == pagesEnded ? before + "は" : before + "のうち" + std::to_string(pages) + "ページを") +
              "プリンタ「" + printer + "」に送りました。";
    head += std::to_string(pagesEnded + 1) +
            "ページ目から後は印刷していません（ＰＤＦファイルにも保存していません）。";
  }
  return why.empty() ? head : head + "\r" + why;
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
  const bool stopped = g.stopped;
  const std::string why = std::move(g.why);
  g.stopped = false;
  g.why.clear();
  const int pagesEnded = g.pagesEnded;
  const std::vector<std::pair<std::string, int>> pagesSent = std::move(g.pagesSent);
  g.pagesSent.clear();
  g.queueTook = false;
  const bool nothingPrinted = g.jobsWithPage == 0 && g.jobsWithout > 0;
  g.jobsWithPage = g.jobsWithout = g.pagesEnded = 0;
  if (stopped) {
    // One message: the stop first, then what became of the pages before it.
    TellKeptJobs(kept, StopText(pagesEnded, pagesSent, why),
                 paths.empty() ? std::string() : PdfWrittenText(paths));
    return;
  }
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

bool RunPrintCommand(const std::function<void()>& print) {
  if (InPrintCommand()) {
    print();
    return true;
  }
  TPdfNoticeScope command;
  try {
    print();
    return true;
  } catch (const std::exception& e) {
    // Nothing half drawn stays open to refuse the next print.
    if (Printer().Printing()) Printer().Abort();
    Gathered().stopped = true;
    Gathered().why = e.what();
  }
  return false;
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

void NoteJobEnded(int pages) {
  TGathered& g = Gathered();
  if (g.depth == 0) {
    if (pages == 0) TellNothingPrinted();
    return;
  }
  ++(pages > 0 ? g.jobsWithPage : g.jobsWithout);
  g.pagesEnded += pages;
}

void NoteJobTaken(const std::string& printer, int pages, bool confirmed) {
  TGathered& g = Gathered();
  if (g.depth == 0) return;
  g.queueTook = true;
  if (!confirmed) return;
  auto at = std::find_if(g.pagesSent.begin(), g.pagesSent.end(), [&](const auto& s) { return s.first == printer; });
  if (at == g.pagesSent.end()) at = g.pagesSent.insert(g.pagesSent.end(), {printer, 0});
  at->second += pages;
}

bool QueueTookAJob() { return Gathered().depth > 0 && Gathered().queueTook; }

}  // namespace vorn::platform::gfx
