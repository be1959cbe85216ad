#include "platform/gfx/cups_server.h"

#include <atomic>
#include <chrono>
#include <future>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {

namespace {

std::function<void()>& WaitHandler() {
  static std::function<void()> handler;
  return handler;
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

}  // namespace

void SetServerWaitHandler(std::function<void()> handler) { WaitHandler() = std::move(handler); }

TTalkOutcome TalkToScheduler(const std::function<void(http_t*)>& talk) {
  using Clock = std::chrono::steady_clock;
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
  if (WaitHandler()) {
    while (done.wait_for(std::chrono::milliseconds(kWaitTurnMs)) != std::future_status::ready) WaitHandler()();
  }
  return done.get();
}

std::string SchedulerName() {
  cupsSetServer(nullptr);  // CUPS_SERVER and client.conf as they stand now
  const char* name = cupsServer();
  return name ? text::FromUtf8(name) : std::string();
}

}  // namespace vorn::platform::gfx::cups
