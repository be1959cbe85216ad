/*
 * Turns jobs whose PDF was kept into one message and hands it to one of two handlers. A single job
 * enters through TellKeptJob, which tells it at once unless a running print command gathers it;
 * that command's end calls TellKeptJobs with the whole list. Jobs a queue took, known by a JobId
 * above 0, make the message a question whose answer action cancels them one by one; otherwise it
 * goes to the print-failed handler as plain text.
 */
#include "platform/gfx/kept_job_notice.h"

#include <algorithm>
#include <functional>

#include "platform/gfx/cups_server.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/print_file_list.h"
#include "platform/gfx/printer.h"

namespace vorn::platform::gfx {

namespace {

std::function<void(const std::string&)>& PrintFailedHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<void(const TUnconfirmedJob&)>& JobUnconfirmedHandler() {
  static std::function<void(const TUnconfirmedJob&)> handler;
  return handler;
}

// Where the files went.
std::string KeptText(const std::vector<std::string>& files) {
  return "印刷内容は次のＰＤＦファイルに保存しました。\r" + FileListText(files);
}

// What happened to the job (or to the jobs that share it), without the files.
std::string Happened(const TKeptJob& job) {
  // The text is also the key TellKeptJobs groups by, so anything that differs per job, such as the
  // id, would split the groups if it were added here.
  if (job.Result.JobId > 0)
    return "プリンタ「" + job.Printer + "」で印刷されたか確かめられませんでした。\r" + job.Result.Reason +
           "\rこのジョブは、あとで印刷されることも、失われることもあります。";
  const std::string printer = job.Printer.empty() ? "既定のプリンタ" : "プリンタ「" + job.Printer + "」";
  return printer + "で印刷できませんでした。\r" + job.Result.Reason;
}

std::string JobName(const std::string& printer, int jobId) {
  return "プリンタ「" + printer + "」のジョブ " + std::to_string(jobId);
}

TJobCancelOutcome CancelUnconfirmed(const std::string& printer, int jobId) {
  // The user asked for it: the scheduler is asked even if it was silent a moment ago.
  cups::ForgetSchedulerSilence();
  const cups::TCancelResult c = cups::CancelJob(jobId);
  const std::string job = JobName(printer, jobId);
  switch (c.State) {
    case cups::TCancelResult::Cancelled:
      return {false, job + "を取り消しました。"};
    case cups::TCancelResult::Printed:
      return {false, job + "は、すでに印刷を終えていました。"};
    case cups::TCancelResult::Ended:
      return {false, job + "は、すでに取り消されたか中止されていました。"};
    case cups::TCancelResult::NotCancelled:
      break;
  }
  // Only this outcome counts as failed: in the cases above, nothing is left in the queue to
  // cancel.
  return {true, job + "を取り消せませんでした。\r" + c.Reason + "\rこのジョブは、あとで印刷されることがあります。"};
}

}  // namespace

void TellKeptJob(const TKeptJob& job) {
  if (!GatherKeptJob(job)) TellKeptJobs({job});
}

void TellKeptJobs(const std::vector<TKeptJob>& jobs, const std::string& before, const std::string& after) {
  // Jobs that came to the same end share one account and one list of files,
  // in the order they were printed.
  struct TGroup {
    std::string happened;
    std::vector<std::string> files;
  };
  std::vector<TGroup> groups;
  struct TTaken {
    std::string printer;
    int id;
  };
  std::vector<TTaken> taken;
  for (const TKeptJob& job : jobs) {
    const std::string happened = Happened(job);
    auto same = std::find_if(groups.begin(), groups.end(), [&](const TGroup& g) { return g.happened == happened; });
    // insert returns the new group's place; growing the vector may move the others, so the search
    // starts afresh for each job.
    if (same == groups.end()) same = groups.insert(groups.end(), {happened, {}});
    same->files.push_back(job.File);
    // A job without an id never entered a queue, so there is nothing to offer for cancelling.
    if (job.Result.JobId > 0) taken.push_back({job.Printer, job.Result.JobId});
  }
  std::string message = before;
  for (const TGroup& g : groups) message += (message.empty() ? "" : "\r\r") + g.happened + "\r\r" + KeptText(g.files);
  if (!after.empty()) message += (message.empty() ? "" : "\r\r") + after;
  if (message.empty()) return;
  // With no handler for the question, the account still goes out, without the offer to cancel.
  if (taken.empty() || !JobUnconfirmedHandler()) {
    if (PrintFailedHandler()) PrintFailedHandler()(message);
    return;
  }
  std::string ids;
  for (const TTaken& t : taken) ids += (ids.empty() ? "" : "、") + std::to_string(t.id);
  // The list is copied into the action, so it can run after this function has returned.
  JobUnconfirmedHandler()({message + "\r\rジョブ " + ids + " を取り消しますか？", [taken] {
                             TJobCancelOutcome all;
                             for (const TTaken& t : taken) {
                               const TJobCancelOutcome one = CancelUnconfirmed(t.printer, t.id);
                               // One failure marks the whole answer as failed, yet the remaining
                               // jobs are still tried: for ids 7 and 8, a failure on 7 does not
                               // spare 8.
                               all.Failed = all.Failed || one.Failed;
                               all.Message += (all.Message.empty() ? "" : "\r") + one.Message;
                             }
                             return all;
                           }});
}

void SetPrintFailedHandler(std::function<void(const std::string& message)> handler) {
  PrintFailedHandler() = std::move(handler);
}

void SetJobUnconfirmedHandler(std::function<void(const TUnconfirmedJob& job)> handler) {
  JobUnconfirmedHandler() = std::move(handler);
}

}  // namespace vorn::platform::gfx
