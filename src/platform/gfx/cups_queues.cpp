#include "platform/gfx/cups_queues.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {

namespace {

std::string Cp932(const char* utf8) { return utf8 ? text::FromUtf8(utf8) : std::string(); }

// libcups keeps the scheduler it found first; forgetting it makes the next
// call read CUPS_SERVER and client.conf again.
void FindSchedulerAnew() { cupsSetServer(nullptr); }

const char* Option(const cups_dest_t& dest, const char* name) {
  return cupsGetOption(name, dest.num_options, dest.options);
}

// The scheduler's own words for the queue's state, for a reason given to the user.
std::string StateDetail(const cups_dest_t& dest) {
  const char* message = Option(dest, "printer-state-message");
  if (message && *message) return Cp932(message);
  const char* reasons = Option(dest, "printer-state-reasons");
  if (reasons && *reasons && std::strcmp(reasons, "none") != 0) return Cp932(reasons);
  return std::string();
}

std::string WithDetail(std::string reason, const std::string& detail) {
  return detail.empty() ? reason : reason + "（" + detail + "）";
}

std::string NoSchedulerOrError(const char* noDest) {
  const ipp_status_t status = cupsLastError();
  const std::string detail = Cp932(cupsLastErrorString());
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
    return WithDetail("印刷サーバー（CUPS）に接続できません。", detail);
  return WithDetail(noDest, detail);
}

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

TMargins A4Margins(const std::string& cupsName) {
  FindSchedulerAnew();
  TMargins m;
  TNamedDest named(cupsName);
  if (!named.dest) return m;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, named.dest);
  if (!info) return m;
  cups_size_t size;
  if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, named.dest, info, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT,
                             &size)) {
    // libcups gives hundredths of a millimetre.
    m.Left = size.left / 100.0;
    m.Top = size.top / 100.0;
    m.Right = size.right / 100.0;
    m.Bottom = size.bottom / 100.0;
  }
  cupsFreeDestInfo(info);
  return m;
}

TSubmitResult SubmitPdf(const std::string& cupsName, const std::string& osPath, const std::string& title) {
  FindSchedulerAnew();
  TSubmitResult r;
  TNamedDest named(cupsName);
  if (!named.dest) {
    r.Reason = NoSchedulerOrError("プリンタが見つかりません。");
    return r;
  }
  const cups_dest_t& dest = *named.dest;
  const char* accepting = Option(dest, "printer-is-accepting-jobs");
  if (accepting && std::strcmp(accepting, "false") == 0) {
    r.Reason = WithDetail("プリンタが印刷を受け付けていません。", StateDetail(dest));
    return r;
  }
  // A stopped queue would keep the job without a word until someone starts it again.
  const char* state = Option(dest, "printer-state");
  if (state && std::atoi(state) == IPP_PSTATE_STOPPED) {
    r.Reason = WithDetail("プリンタが停止しています。", StateDetail(dest));
    return r;
  }
  const std::string utf8Title = text::ToUtf8(title);
  r.JobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, cupsName.c_str(), osPath.c_str(), utf8Title.c_str(), 0, nullptr);
  if (r.JobId <= 0) {
    r.JobId = 0;
    r.Reason = NoSchedulerOrError("プリンタが印刷を受け付けませんでした。");
  }
  return r;
}

}  // namespace vorn::platform::gfx::cups
