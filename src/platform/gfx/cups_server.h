#pragma once
// One talk with the print scheduler: a connection of its own to the scheduler
// libcups finds now (CUPS_SERVER, client.conf, the local socket), used on a
// worker thread while the calling thread hands control to the wait handler a
// few tens of milliseconds apart, so the program's windows go on painting and
// its timers on firing. No request waits for the scheduler longer than
// kServerPatienceMs and a moment's grace: a scheduler that accepts the
// connection but says nothing (a stopped or hung cupsd) ends the talk with
// kNoAnswerText instead of holding the program. Once a scheduler did not
// answer, every talk with it ends at once as not answered until the user
// acts again (ForgetSchedulerSilence): one thing the user does waits at most
// one bound.
// Only the printer's files and the tests use this header.

#include <cups/cups.h>

#include <functional>
#include <string>

#include "platform/gfx/printer.h"

namespace vorn::platform::gfx::cups {

// The longest the scheduler may take to accept the connection, and the
// longest it may leave a request without a byte moving either way. A
// scheduler on the desktop answers in milliseconds; a job's PDF goes out in
// bytes that keep moving, however large it is.
inline constexpr int kServerPatienceMs = 10000;
// The longest the calling thread waits before the wait handler runs again.
inline constexpr int kWaitTurnMs = 20;

inline constexpr const char* kNoAnswerText = "印刷サーバー（CUPS）が応答しません。";
inline constexpr const char* kNoConnectionText = "印刷サーバー（CUPS）に接続できません。";

// Told each step of a talk that has to wait for the scheduler (the GUI keeps
// its windows painted); empty: the calling thread just waits.
void SetServerWaitHandler(std::function<void(TServerWait)> handler);

// The user acted: a scheduler that did not answer before is asked again.
void ForgetSchedulerSilence();

enum class TTalkOutcome {
  Done,          // the scheduler took part; `talk` saw its answers
  NoScheduler,   // no connection could be made (none runs there)
  NoAnswer,      // it did not answer in time, now or a moment ago; what `talk` saw is void
};

// Connects and runs `talk` with the connection on a worker thread; returns
// once it ended. `talk` must not touch anything the wait handler may change.
// A talk that stands still longer than the patience (since it began or last
// called NoteTalkProgress) has its connection shut down and ends as not
// answered: one request waits one bound, whichever of libcups's waits it is in.
TTalkOutcome TalkToScheduler(const std::function<void(http_t*)>& talk);

// For `talk`: it begins a request, or moved part of a document.
void NoteTalkProgress();

// The scheduler's name as libcups finds it now (CP932), for messages.
std::string SchedulerName();

}  // namespace vorn::platform::gfx::cups
