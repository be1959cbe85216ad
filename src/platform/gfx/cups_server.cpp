#include "platform/gfx/cups_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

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

using Clock = std::chrono::steady_clock;

// What the calling thread watches of a talk on the worker thread.
struct TTalkWatch {
  http_t* http = nullptr;
  std::atomic<bool> silent{false};
  // When the talk last began a request or moved part of a document.
  std::atomic<Clock::rep> progress{Clock::now().time_since_epoch().count()};
  // A descriptor of the watch's own for the connection's socket as it was
  // at the last progress (libcups may connect anew within a talk), or -1.
  // Being the watch's own, it names that socket until the watch closes it.
  std::mutex lock;
  int socket = -1;
};
thread_local TTalkWatch* talkWatch = nullptr;

// libcups waits its timeout for the rest of an answer whose head came
// without calling the timeout callback, and then waits the timeout again to
// empty the connection: a request would wait for a silent scheduler twice.
// So the calling thread shuts the connection down once the talk stood still
// for the patience and this much more: longer than libcups's own first wait
// (the timeout after its one-second wait for a "100 Continue"), which the
// timeout callback ends as not answered, with the later waits short.
constexpr auto kWatchGrace = std::chrono::milliseconds(1500);

// The scheduler libcups finds now (UTF-8).
std::string CurrentScheduler() {
  cupsSetServer(nullptr);  // CUPS_SERVER and client.conf as they stand now
  const char* name = cupsServer();
  return name ? name : std::string();
}

}  // namespace

void SetServerWaitHandler(std::function<void(TServerWait)> handler) { WaitHandler() = std::move(handler); }

void NoteTalkProgress() {
  TTalkWatch* watch = talkWatch;
  if (!watch) return;
  watch->progress = Clock::now().time_since_epoch().count();
  const int fd = httpGetFd(watch->http);
  std::lock_guard<std::mutex> hold(watch->lock);
  if (watch->socket >= 0) close(watch->socket);
  watch->socket = fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
}

void ForgetSchedulerSilence() {
  std::lock_guard<std::mutex> hold(Silence().lock);
  Silence().scheduler.clear();
}

TTalkOutcome TalkToScheduler(const std::function<void(http_t*)>& talk) {
  const std::string scheduler = CurrentScheduler();
  {
    // It kept the user waiting once already for this action: say so at once.
    std::lock_guard<std::mutex> hold(Silence().lock);
    if (!Silence().scheduler.empty() && Silence().scheduler == scheduler) return TTalkOutcome::NoAnswer;
  }
  TTalkWatch watch;
  // libcups keeps the scheduler it found per thread: a thread of its own
  // reads CUPS_SERVER and client.conf anew, so a scheduler that started or
  // moved is followed.
  std::future<TTalkOutcome> done = std::async(std::launch::async, [&talk, &watch] {
    const Clock::time_point start = Clock::now();
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kServerPatienceMs, nullptr);
    if (!http) {
      // A socket nobody listens on refuses at once; a host that never
      // answers runs the whole time.
      return Clock::now() - start >= std::chrono::milliseconds(kServerPatienceMs) ? TTalkOutcome::NoAnswer
                                                                                 : TTalkOutcome::NoScheduler;
    }
    httpSetTimeout(http, kServerPatienceMs / 1000.0, GiveUp, &watch.silent);
    watch.http = http;
    talkWatch = &watch;
    NoteTalkProgress();
    talk(http);
    talkWatch = nullptr;
    httpClose(http);
    return watch.silent ? TTalkOutcome::NoAnswer : TTalkOutcome::Done;
  });
  const auto turn = std::chrono::milliseconds(kWaitTurnMs);
  const auto patience = std::chrono::milliseconds(kServerPatienceMs) + kWatchGrace;
  bool shut = false;
  // Whether the talk has ended; shuts a connection down that has stood still too long.
  auto ended = [&] {
    if (done.wait_for(turn) == std::future_status::ready) return true;
    const Clock::time_point progress{Clock::duration(watch.progress.load())};
    if (!shut && Clock::now() - progress > patience) {
      std::lock_guard<std::mutex> hold(watch.lock);
      if (watch.socket >= 0) {
        shut = true;
        watch.silent = true;
        shutdown(watch.socket, SHUT_RDWR);
      }
    }
    return false;
  };
  if (WaitHandler() && !ended()) {
    // A copy: what runs in a turn may set another handler.
    const std::function<void(TServerWait)> handler = WaitHandler();
    handler(TServerWait::Begins);
    do handler(TServerWait::Turn);
    while (!ended());
    handler(TServerWait::Ends);
  }
  while (!ended()) {
  }
  const TTalkOutcome outcome = done.get();
  if (watch.socket >= 0) close(watch.socket);
  watch.socket = -1;
  std::lock_guard<std::mutex> hold(Silence().lock);
  if (outcome == TTalkOutcome::NoAnswer) Silence().scheduler = scheduler;
  else if (Silence().scheduler == scheduler) Silence().scheduler.clear();
  return outcome;
}

std::string SchedulerName() { return text::FromUtf8(CurrentScheduler()); }

}  // namespace vorn::platform::gfx::cups
