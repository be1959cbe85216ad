#pragma once
// The threads of a file-layer helper that run while at least one of its
// scopes lives (TDeferredRemovals, TDeferredWrites): the first scope starts
// them, the end of the last one stops and joins them. A scope's start or end
// waits for another's.

#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vorn::platform::fs {

class TScopeThreads {
 public:
  // Counts a scope in; the first starts `count` threads running `work` and
  // then tells `started` how many it could start (0: none to be had).
  void Begin(int count, const std::function<void()>& work, const std::function<void(int)>& started) {
    std::lock_guard<std::mutex> life(life_);
    if (scopes_++ > 0) return;
    int n = 0;
    try {
      for (; n < count; ++n) threads_.emplace_back(work);
    } catch (const std::system_error&) {
    }
    started(n);
  }

  // Counts a scope out; the last one stops the threads (see Stop).
  void End(const std::function<void()>& stop, const std::function<void()>& stopped) {
    std::lock_guard<std::mutex> life(life_);
    if (scopes_ == 0 || --scopes_ > 0) return;
    Join(stop, stopped);
  }

  // `stop` asks the threads to end once their work is done; `stopped` runs
  // when they all have.
  void Stop(const std::function<void()>& stop, const std::function<void()>& stopped) {
    std::lock_guard<std::mutex> life(life_);
    scopes_ = 0;
    Join(stop, stopped);
  }

 private:
  void Join(const std::function<void()>& stop, const std::function<void()>& stopped) {
    stop();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    stopped();
  }

  std::mutex life_;
  int scopes_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace vorn::platform::fs
