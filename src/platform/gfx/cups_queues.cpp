#include "platform/gfx/cups_queues.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {

namespace {

std::string Cp932(const char* utf8) { return utf8 ? text::FromUtf8(utf8) : std::string(); }

// libcups keeps the scheduler it found first; forgetting it makes the next
// call read CUPS_SERVER and client.conf again.
void FindSchedulerAnew() { cupsSetServer(nullptr); }

std::string WithDetail(std::string reason, const std::string& detail) {
  return detail.empty() ? reason : reason + "（" + detail + "）";
}

// One connection to the scheduler for the whole hand-over.
struct TConnection {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  TConnection() = default;
  ~TConnection() {
    if (http) httpClose(http);
  }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;
};

// What the scheduler says of a queue now.
struct TQueueState {
  bool Found = false;
  bool Accepting = true;
  bool Stopped = false;
  std::string Detail;  // the state message, else the state reasons
};

struct TNamedDest {
  cups_dest_t* dest;
  explicit TNamedDest(const std::string& cupsName)
      : dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, cupsName.c_str(), nullptr)) {}
  ~TNamedDest() {
    if (dest) cupsFreeDests(1, dest);
  }
  TNamedDest(const TNamedDest&) = delete;
  TNamedDest& operator=(const TNamedDest&) = delete;
};

TQueueState AskQueueState(http_t* http, const std::string& cupsName) {
  TQueueState q;
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   cupsName.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message",
                                        "printer-state-reasons"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, kWanted);
  ipp_t* response = cupsDoRequest(http, request, "/");
  if (!response) return q;
  if (ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
    q.Found = true;
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
      q.Accepting = ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
      q.Stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    if (message && ippGetString(message, 0, nullptr) && *ippGetString(message, 0, nullptr)) {
      q.Detail = Cp932(ippGetString(message, 0, nullptr));
    } else if (ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
      const char* first = ippGetString(reasons, 0, nullptr);
      if (first && std::strcmp(first, "none") != 0) q.Detail = Cp932(first);
    }
  }
  ippDelete(response);
  return q;
}

}  // namespace

std::vector<TQueue> Queues() {
  FindSchedulerAnew();
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<TQueue> queues;
  for (int i = 0; i < n; ++i) {
    // An instance is a set of saved options on a queue, not a queue of its own.
    if (dests[i].instance) continue;
    queues.push_back({Cp932(dests[i].name), dests[i].name, dests[i].is_default != 0});
  }
  cupsFreeDests(n, dests);
  return queues;
}

TMargins UsualA4Margins() {
  constexpr double kSixthInch = 25.4 / 6;
  return {kSixthInch, kSixthInch, kSixthInch, kSixthInch};
}

TMargins A4Margins(const std::string& cupsName) {
  FindSchedulerAnew();
  TMargins m = UsualA4Margins();
  TNamedDest named(cupsName);
  if (!named.dest) return m;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, named.dest);
  if (!info) return m;
  cups_size_t size;
  if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, named.dest, info, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT,
                             &size)) {
    // libcups gives hundredths of a millimetre. A queue may offer A4 only
    // without borders (a print-to-PDF queue does); a page on its whole sheet
    // would put the report's frames on the sheet's edges, so no side gets
    // less than the usual margin.
    const TMargins usual = UsualA4Margins();
    m.Left = std::max(size.left / 100.0, usual.Left);
    m.Top = std::max(size.top / 100.0, usual.Top);
    m.Right = std::max(size.right / 100.0, usual.Right);
    m.Bottom = std::max(size.bottom / 100.0, usual.Bottom);
  }
  cupsFreeDestInfo(info);
  return m;
}

TSubmitResult SubmitPdf(const std::string& cupsName, const std::string& osPath, const std::string& title) {
  FindSchedulerAnew();
  TSubmitResult r;
  TConnection scheduler;
  if (!scheduler.http) {
    r.Reason = WithDetail("印刷サーバー（CUPS）に接続できません。", Cp932(cupsServer()));
    return r;
  }
  const TQueueState q = AskQueueState(scheduler.http, cupsName);
  if (!q.Found) {
    r.Reason = WithDetail("プリンタが見つかりません。", Cp932(cupsLastErrorString()));
    return r;
  }
  if (!q.Accepting) {
    r.Reason = WithDetail("プリンタが印刷を受け付けていません。", q.Detail);
    return r;
  }
  // A stopped queue would keep the job without a word until someone starts it again.
  if (q.Stopped) {
    r.Reason = WithDetail("プリンタが停止しています。", q.Detail);
    return r;
  }
  const std::string utf8Title = text::ToUtf8(title);
  r.JobId = cupsPrintFile2(scheduler.http, cupsName.c_str(), osPath.c_str(), utf8Title.c_str(), 0, nullptr);
  if (r.JobId <= 0) {
    r.JobId = 0;
    r.Reason = WithDetail("プリンタが印刷を受け付けませんでした。", Cp932(cupsLastErrorString()));
  }
  return r;
}

}  // namespace vorn::platform::gfx::cups
