#include "platform/gfx/cups_queues.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdio>

#include "platform/gfx/cups_reasons.h"
#include "platform/gfx/cups_server.h"
#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {

namespace {

std::string Cp932(const char* utf8) { return utf8 ? text::FromUtf8(utf8) : std::string(); }

// A Create-Job whose answer never came whole, though the scheduler did not
// fall silent: the connection ended.
constexpr const char* kClosedBeforeAnswerText = "印刷サーバー（CUPS）が、印刷の受け付けを知らせる前に接続を切りました。";

std::string WithDetail(std::string reason, const std::string& detail) {
  return detail.empty() ? reason : reason + "（" + detail + "）";
}

// The request of a queue at the scheduler (its path and its URI).
std::string QueueResource(const std::string& cupsName) { return "/printers/" + cupsName; }
std::string QueueUri(const std::string& cupsName) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   cupsName.c_str());
  return uri;
}

// What the scheduler says of a queue now.
struct TQueueState {
  ipp_status_t Status = IPP_STATUS_ERROR_INTERNAL;  // of the question itself
  bool Accepting = true;
  bool Stopped = false;
  // The state reasons in Japanese, then the printer's own state message.
  std::string Detail;
  bool Found() const { return Status <= IPP_STATUS_OK_CONFLICTING; }
};

void AddDetail(std::string& detail, const std::string& part) {
  if (part.empty() || detail.find(part) != std::string::npos) return;
  detail += detail.empty() ? part : "、" + part;
}

TQueueState AskQueueState(http_t* http, const std::string& cupsName) {
  NoteTalkProgress();
  TQueueState q;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(cupsName).c_str());
  static const char* const kWanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message",
                                        "printer-state-reasons"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, kWanted);
  ipp_t* response = cupsDoRequest(http, request, "/");
  q.Status = cupsLastError();
  if (!response) return q;
  if (q.Found()) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
      q.Accepting = ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
      q.Stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
      for (int i = 0; i < ippGetCount(reasons); ++i) {
        const char* keyword = ippGetString(reasons, i, nullptr);
        AddDetail(q.Detail, StateReasonText(keyword ? keyword : ""));
      }
    }
    ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const char* words = message ? ippGetString(message, 0, nullptr) : nullptr;
    if (words && !IsSchedulerOwnMessage(words)) AddDetail(q.Detail, Cp932(words));
  }
  ippDelete(response);
  return q;
}

// Why a talk that did not end with the scheduler's answer failed.
std::string TalkFailure(TTalkOutcome outcome) {
  if (outcome == TTalkOutcome::NoAnswer) return kNoAnswerText;
  return WithDetail(kNoConnectionText, SchedulerName());
}

std::string JobText(int jobId) { return "ジョブ " + std::to_string(jobId); }

// What came of asking the queue for a new job.
struct TJobAnswer {
  int JobId = 0;
  // The scheduler's answer was read, or it refused the request outright;
  // otherwise it may have made the job all the same.
  bool Answered = false;
  ipp_status_t Status = IPP_STATUS_ERROR_INTERNAL;
};

TJobAnswer CreateJob(http_t* http, const std::string& cupsName, const std::string& utf8Title) {
  NoteTalkProgress();
  TJobAnswer a;
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(cupsName).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, utf8Title.c_str());
  ipp_t* response = cupsDoRequest(http, request, QueueResource(cupsName).c_str());
  a.Status = cupsLastError();
  a.Answered = response != nullptr || httpGetStatus(http) >= HTTP_STATUS_BAD_REQUEST;
  if (response && a.Status <= IPP_STATUS_OK_CONFLICTING)
    if (ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER)) a.JobId = ippGetInteger(id, 0);
  ippDelete(response);
  return a;
}

// Where the job the scheduler may have made without naming it can be found:
// it has no document and will not print.
std::string UnnamedJobText(const std::string& cupsName, const std::string& title) {
  return "印刷サーバーに、この印刷のジョブが印刷されないまま残っていることがあります。"
         "\r印刷サーバーが応答するようになったら、プリンタ「" +
         Cp932(cupsName.c_str()) + "」のユーザー「" + Cp932(cupsUser()) + "」の最後のジョブ（「" + title +
         "」）を確かめてください。";
}

// What the scheduler said of a job's document.
struct TDocumentAnswer {
  bool Answered = false;  // it answered at all (else the status is libcups's own)
  ipp_status_t Status = IPP_STATUS_ERROR_INTERNAL;
};

// Sends the file as the one document of the job and reads the scheduler's
// answer; an error of our own when the file could not be read to its end
// (the scheduler then has only part of it).
TDocumentAnswer SendDocument(http_t* http, const std::string& cupsName, int jobId, const std::string& osPath) {
  TDocumentAnswer a;
  cups_file_t* file = cupsFileOpen(osPath.c_str(), "rb");
  if (!file) {
    a.Status = IPP_STATUS_ERROR_DOCUMENT_ACCESS;
    return a;
  }
  const std::size_t slash = osPath.rfind('/');
  const std::string name = slash == std::string::npos ? osPath : osPath.substr(slash + 1);
  http_status_t status = cupsStartDocument(http, cupsName.c_str(), jobId, name.c_str(), CUPS_FORMAT_PDF, 1);
  char buffer[32768];
  ssize_t bytes;
  while (status == HTTP_STATUS_CONTINUE && (bytes = cupsFileRead(file, buffer, sizeof buffer)) > 0) {
    status = cupsWriteRequestData(http, buffer, static_cast<std::size_t>(bytes));
    NoteTalkProgress();
  }
  // libcups reads -1 at the end as on an error: the end is asked for.
  const bool whole = status == HTTP_STATUS_CONTINUE && cupsFileEOF(file);
  cupsFileClose(file);
  // As cupsFinishDocument, but telling an answer from none.
  httpFlushWrite(http);
  ipp_t* response = cupsGetResponse(http, QueueResource(cupsName).c_str());
  a.Answered = response != nullptr;
  a.Status = cupsLastError();
  ippDelete(response);
  if (!whole && a.Status <= IPP_STATUS_OK_CONFLICTING) a.Status = IPP_STATUS_ERROR_DOCUMENT_ACCESS;
  return a;
}

// The state of the job as the scheduler has it; 0 when it does not tell.
int AskJobState(http_t* http, int jobId) {
  NoteTalkProgress();
  char uri[HTTP_MAX_URI];
  std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%d", jobId);
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(http, request, "/");
  int state = 0;
  if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) state = ippGetInteger(a, 0);
  ippDelete(response);
  return state;
}

}  // namespace

TQueueList Queues() {
  TQueueList list;
  ipp_status_t status = IPP_STATUS_OK;
  const TTalkOutcome outcome = TalkToScheduler([&list, &status](http_t* http) {
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(http, &dests);
    // A scheduler without queues answers "not found"; that is no failure.
    if (n == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
      status = cupsLastError();
    for (int i = 0; i < n; ++i) {
      // An instance is a set of saved options on a queue, not a queue of its own.
      if (dests[i].instance) continue;
      list.Queues.push_back({Cp932(dests[i].name), dests[i].name, dests[i].is_default != 0});
    }
    cupsFreeDests(n, dests);
  });
  if (outcome != TTalkOutcome::Done) {
    list.Queues.clear();
    list.Failure = TalkFailure(outcome);
  } else if (status != IPP_STATUS_OK) {
    list.Failure = IppStatusText(status);
  }
  return list;
}

TMargins UsualA4Margins() {
  constexpr double kSixthInch = 25.4 / 6;
  return {kSixthInch, kSixthInch, kSixthInch, kSixthInch};
}

TMargins A4Margins(const std::string& cupsName) {
  TMargins m = UsualA4Margins();
  TMargins queue = m;
  const TTalkOutcome outcome = TalkToScheduler([&cupsName, &queue](http_t* http) {
    cups_dest_t* dest = cupsGetNamedDest(http, cupsName.c_str(), nullptr);
    if (!dest) return;
    NoteTalkProgress();
    if (cups_dinfo_t* info = cupsCopyDestInfo(http, dest)) {
      NoteTalkProgress();
      cups_size_t size;
      if (cupsGetDestMediaByName(http, dest, info, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        // libcups gives hundredths of a millimetre. A queue may offer A4 only
        // without borders (a print-to-PDF queue does); a page on its whole sheet
        // would put the report's frames on the sheet's edges, so no side gets
        // less than the usual margin.
        const TMargins usual = UsualA4Margins();
        queue.Left = std::max(size.left / 100.0, usual.Left);
        queue.Top = std::max(size.top / 100.0, usual.Top);
        queue.Right = std::max(size.right / 100.0, usual.Right);
        queue.Bottom = std::max(size.bottom / 100.0, usual.Bottom);
      }
      cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
  });
  if (outcome == TTalkOutcome::Done) m = queue;
  return m;
}

TSubmitResult SubmitPdf(const std::string& cupsName, const std::string& osPath, const std::string& title) {
  TSubmitResult r;
  const std::string utf8Title = text::ToUtf8(title);
  const TTalkOutcome outcome = TalkToScheduler([&](http_t* http) {
    const TQueueState q = AskQueueState(http, cupsName);
    if (!q.Found()) {
      r.Reason = q.Status == IPP_STATUS_ERROR_NOT_FOUND
                     ? "プリンタが見つかりません。"
                     : WithDetail("プリンタの状態を確認できません。", IppStatusText(q.Status));
      return;
    }
    if (!q.Accepting) {
      r.Reason = WithDetail("プリンタが印刷を受け付けていません。", q.Detail);
      return;
    }
    // A stopped queue would keep the job without a word until someone starts it again.
    if (q.Stopped) {
      r.Reason = WithDetail("プリンタが停止しています。", q.Detail);
      return;
    }
    const TJobAnswer job = CreateJob(http, cupsName, utf8Title);
    if (job.JobId <= 0) {
      r.UnnamedJob = !job.Answered;
      r.Reason = r.UnnamedJob ? std::string(kClosedBeforeAnswerText)
                              : WithDetail("プリンタが印刷を受け付けませんでした。", IppStatusText(job.Status));
      return;
    }
    r.JobId = job.JobId;
    const TDocumentAnswer sent = SendDocument(http, cupsName, r.JobId, osPath);
    if (sent.Answered && sent.Status <= IPP_STATUS_OK_CONFLICTING) {
      r.Confirmed = true;
      return;
    }
    // Refused: the job without its document is withdrawn, so the queue holds
    // nothing of it. Without an answer the job is the user's to cancel: it
    // may print yet.
    if (sent.Answered && cupsCancelJob2(http, nullptr, r.JobId, 0) <= IPP_STATUS_OK_CONFLICTING) {
      r.JobId = 0;
      r.Reason = WithDetail("プリンタが印刷を受け付けませんでした。", IppStatusText(sent.Status));
      return;
    }
    const std::string taken = "印刷サーバー（CUPS）が" + JobText(r.JobId) + " を受け付けた後、";
    // No answer and no error: the connection ended before the scheduler confirmed.
    r.Reason = !sent.Answered && sent.Status <= IPP_STATUS_OK_CONFLICTING
                   ? taken + "印刷内容を受け取ったと知らせる前に接続を切りました。"
                   : WithDetail(taken + "印刷内容を受け取ったか確かめられませんでした。", IppStatusText(sent.Status));
  });
  if (r.Confirmed) return r;
  if (r.JobId > 0) {
    if (outcome == TTalkOutcome::NoAnswer)
      r.Reason = "印刷サーバー（CUPS）が" + JobText(r.JobId) + " を受け付けた後、応答しなくなりました。";
  } else if (r.UnnamedJob) {
    if (outcome == TTalkOutcome::NoAnswer) r.Reason = kNoAnswerText;
    r.Reason += "\r" + UnnamedJobText(cupsName, title);
  } else if (outcome != TTalkOutcome::Done) {
    r.Reason = TalkFailure(outcome);
  }
  return r;
}

TCancelResult CancelJob(int jobId) {
  TCancelResult c;
  ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
  int state = 0;
  const TTalkOutcome outcome = TalkToScheduler([&](http_t* http) {
    NoteTalkProgress();
    status = cupsCancelJob2(http, nullptr, jobId, 0);
    // Refused as not possible: the job has ended one way or another.
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE) state = AskJobState(http, jobId);
  });
  if (outcome != TTalkOutcome::Done) {
    c.Reason = TalkFailure(outcome);
  } else if (status <= IPP_STATUS_OK_CONFLICTING) {
    c.State = TCancelResult::Cancelled;
  } else if (state == IPP_JSTATE_COMPLETED) {
    c.State = TCancelResult::Printed;
  } else if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
    c.State = TCancelResult::Ended;
  } else {
    c.Reason = IppStatusText(status);
  }
  return c;
}

}  // namespace vorn::platform::gfx::cups
