/*
 * Numbers each operation with one shared atomic counter and compares that number with the armed
 * points, where 0 means not armed. The operation log is separate: a mutex guards it, and a reset
 * leaves it alone.
 */
#include "platform/fs/fault_points.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace vorn::platform::fs {

namespace {

std::atomic<std::int64_t> passed{0};
std::atomic<std::int64_t> killAt{0};
std::atomic<std::int64_t> failFrom{0};
std::atomic<int> failError{0};
std::atomic<std::int64_t> pauseAt{0};
std::function<void()> pauseWork;

std::atomic<bool> recording{false};
std::mutex recordMutex;
std::vector<TFileOpRecord> records;

}  // namespace

void ResetFaultPoints() {
  passed = 0;
  killAt = 0;
  failFrom = 0;
  failError = 0;
  pauseAt = 0;
  pauseWork = nullptr;
}

std::int64_t FaultPointsPassed() { return passed; }

void ArmFaultKill(std::int64_t point) { killAt = point; }

void ArmFaultError(std::int64_t point, int error) {
  failFrom = point;
  failError = error;
}

void ArmFaultPause(std::int64_t point, std::function<void()> pause) {
  pauseWork = std::move(pause);
  // Stored last, so a thread that sees the point armed also finds its work.
  pauseAt = point;
}

void RecordFileOps(bool on) {
  std::lock_guard<std::mutex> lock(recordMutex);
  // Switching off empties the list too, so fetch the records first.
  records.clear();
  recording = on;
}

std::vector<TFileOpRecord> RecordedFileOps() {
  std::lock_guard<std::mutex> lock(recordMutex);
  return records;
}

int PassFaultPoint() {
  const std::int64_t n = ++passed;
  if (killAt != 0 && n == killAt) {
    // Nothing of the process may run on: no buffers flushed, no destructors.
    kill(getpid(), SIGKILL);
    _exit(137);
  }
  // Runs before the error test, so an error armed inside the pause already hits this operation:
  // with both at 3, the third call fails.
  if (pauseAt != 0 && n >= pauseAt && pauseWork) pauseWork();
  if (failFrom != 0 && n >= failFrom) return failError;
  return 0;
}

void NoteFileOp(TFileOp op, const std::string& path, const std::string& target) {
  if (!recording) return;
  std::lock_guard<std::mutex> lock(recordMutex);
  records.push_back({op, path, target});
}

}  // namespace vorn::platform::fs
