#include "platform/gfx/cups_server.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {

namespace {

std::function<void(TServerWait)>& WaitHandler() {
  static std::function<void(TServerWait)> handler;
  return handler;
}

// The scheduler (as libcups names it) that did not answer last time; empty
// once the user acted since, or once it answered.
struct TSilence {
  std::mutex lock;
  std::string scheduler;
};
TSilence& Silence() {
  static TSilence silence;
  return silence;
}

// Once a scheduler was found silent, each later wait of the same talk (libcups
// asks more than once for one list) gives up after this long.
constexpr double kSilentWaitSeconds = 0.1;

// libcups calls this when a read or write of the connection waited its
// timeout without a byte; returning 0 fails that request.
int GiveUp(http_t* http, void* silent) {
  static_cast<std::atomic<bool>*>(silent)->store(true);
  httpSetTimeout(http, kSilentWaitSeconds, GiveUp, silent);
  return 0;
}

// The scheduler libcups finds now (UTF-8).
std::string CurrentScheduler() {
  cupsSetServer(nullptr);  // CUPS_SERVER and client.conf as they stand now
  const char* name = cupsServer();
  return name ? name : std::string();
}

}  // namespace

void SetServerWaitHandler(std::function<void(TServerWait)> handler) { WaitHandler() = std::move(handler); }

void ForgetSchedulerSilence() {
  std::lock_guard<std::mutex> hold(Silence().lock);
  Silence().scheduler.clear();
}

TTalkOutcome TalkToScheduler(const std::function<void(http_t*)>& talk) {
  using Clock = std::chrono::steady_clock;
  const std::string scheduler = CurrentScheduler();
  {
    // It kept the user waiting once already for this action: say so at once.
    std::lock_guard<std::mutex> hold(Silence().lock);
    if (!Silence().scheduler.empty() && Silence().scheduler == scheduler) return TTalkOutcome::NoAnswer;
  }
  std::atomic<bool> silent{false};
  // libcups keeps the scheduler it found per thread: a thread of its own
  // reads CUPS_SERVER and client.conf anew, so a scheduler that started or
  // moved is followed.
  std::future<TTalkOutcome> done = std::async(std::launch::async, [&talk, &silent] {
    const Clock::time_point start = Clock::now();
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kServerPatienceMs, nullptr);
    if (!http) {
      // A socket nobody listens on refuses at once; a host that never
      // answers runs the whole time.
      return Clock::now() - start >= std::chrono::milliseconds(kServerPatienceMs) ? TTalkOutcome::NoAnswer
                                                                                 : TTalkOutcome::NoScheduler;
    }
    httpSetTimeout(http, kServerPatienceMs / 1000.0, GiveUp, &silent);
    talk(http);
    httpClose(http);
    return silent ? TTalkOutcome::NoAnswer : TTalkOutcome::Done;
  });
  const auto turn = std::chrono::milliseconds(kWaitTurnMs);
  if (WaitHandler() && done.wait_for(turn) != std::future_status::ready) {
    // A copy: what runs in a turn may set another handler.
    const std::function<void(TServerWait)> handler = WaitHandler();
    handler(TServerWait::Begins);
    do handler(TServerWait::Turn);
    while (done.wait_for(turn) != std::future_status::ready);
    handler(TServerWait::Ends);
  }
  const TTalkOutcome outcome = done.get();
  std::lock_guard<std::mutex> hold(Silence().lock);
  if (outcome == TTalkOutcome::NoAnswer) Silence().scheduler = scheduler;
  else if (Silence().scheduler == scheduler) Silence().scheduler.clear();
  return outcome;
}

std::string SchedulerName() { return text::FromUtf8(CurrentScheduler()); }

}  // namespace vorn::platform::gfx::cups
