#include "platform/fs/deferred_removals.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/fs/scope_threads.h"

namespace vorn::platform::fs {

namespace {

// Two threads for all live scopes; they remove what is handed over in order
// and end when the last scope ends and nothing is left. A removal mostly waits
// for the disk, so two at once end sooner than one after the other; more
// spend their time contending inside the file system. A 30-floor run on a
// disk mounted with discard: under load 6.2 to 7.6 s wall with one thread,
// 2.8 to 4.0 s with two, 2.3 to 3.4 s with four; on a quiet machine (median
// wall / CPU) 1.43 / 1.64 s, 1.35 / 1.59 s, 1.41 / 1.78 s.
constexpr int kThreads = 2;

class TRemover {
 public:
  ~TRemover() { threads_.Stop([this] { AskToStop(); }, [this] { Stopped(); }); }

  void Begin() {
    threads_.Begin(kThreads, [this] { Work(); }, [this](int started) {
      // With no thread to be had the writers remove as they always did.
      std::lock_guard<std::mutex> lock(mutex_);
      workers_ = started;
    });
  }

  void End() { threads_.End([this] { AskToStop(); }, [this] { Stopped(); }); }

  // False when no scope lives or no thread could start: the caller removes
  // the file itself.
  bool Hand(const std::string& osPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (workers_ == 0) return false;
    pending_.push_back(osPath);
    wake_.notify_one();
    return true;
  }

 private:
  void AskToStop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }

  void Stopped() {
    std::lock_guard<std::mutex> lock(mutex_);
    workers_ = 0;
    stopping_ = false;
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

  TScopeThreads threads_;
  std::mutex mutex_;  // the queue and the count
  std::condition_variable wake_;
  std::deque<std::string> pending_;
  int workers_ = 0;  // threads running
  bool stopping_ = false;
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
