#include "platform/fs/deferred_removals.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vorn::platform::fs {

namespace {

// One thread for all live scopes; it removes what is handed over in order and
// ends when the last scope ends and nothing is left.
class TRemover {
 public:
  ~TRemover() { Stop(); }

  void Begin() {
    std::lock_guard<std::mutex> life(life_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (scopes_++ > 0) return;
      stopping_ = false;
    }
    thread_ = std::thread([this] { Work(); });
  }

  void End() {
    std::lock_guard<std::mutex> life(life_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (scopes_ == 0 || --scopes_ > 0) return;
    }
    Stop();
  }

  // False when no scope lives: the caller removes the file itself.
  bool Hand(const std::string& osPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (scopes_ == 0) return false;
    pending_.push_back(osPath);
    wake_.notify_one();
    return true;
  }

 private:
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
  }

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (pending_.empty()) return;  // stopping and all done
      const std::string path = std::move(pending_.front());
      pending_.pop_front();
      lock.unlock();
      unlink(path.c_str());
      lock.lock();
    }
  }

  std::mutex life_;   // a scope's start or end, one at a time
  std::mutex mutex_;  // the queue and the count
  std::condition_variable wake_;
  std::deque<std::string> pending_;
  int scopes_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

TRemover& Remover() {
  static TRemover remover;
  return remover;
}

}  // namespace

TDeferredRemovals::TDeferredRemovals() { Remover().Begin(); }

TDeferredRemovals::~TDeferredRemovals() { Remover().End(); }

void RemoveSwappedOut(const std::string& osPath) {
  if (!Remover().Hand(osPath)) unlink(osPath.c_str());
}

}  // namespace vorn::platform::fs
