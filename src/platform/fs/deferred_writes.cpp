#include "platform/fs/deferred_writes.h"

#include <sys/stat.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/fs/folder_names.h"
#include "platform/fs/os_file_io.h"
#include "platform/fs/path_lookup.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/scope_threads.h"
#include "platform/fs/write_failure.h"

namespace vorn::platform::fs {

namespace {

using TBytes = std::shared_ptr<const std::string>;

// The caseless index's key of a file: its folder and its lower-case name.
std::string CaselessKey(const std::string& folder, std::string_view name) {
  std::string key = folder.empty() ? std::string(".") : folder;
  key += '/';
  return key + FoldNameCase(std::string(name));
}

std::string NameOf(const std::string& osPath) {
  const std::size_t slash = osPath.rfind('/');
  return slash == std::string::npos ? osPath : osPath.substr(slash + 1);
}

// One thread for all live scopes. It writes what is handed over in order and
// ends when the last scope ends and nothing is left. One is enough: a result
// file takes it a fraction of what computing it takes the run, and the writes
// of one folder would only wait for each other's locks inside the file system.
class TWriter {
 public:
  ~TWriter() { threads_.Stop([this] { AskToStop(); }, [this] { Stopped(); }); }

  void Begin() {
    threads_.Begin(1, [this] { Work(); }, [this](int started) {
      // With no thread to be had the savers write as they always did.
      std::lock_guard<std::mutex> lock(mutex_);
      running_ = started > 0;
    });
  }

  void End() { threads_.End([this] { AskToStop(); }, [this] { Stopped(); }); }

  bool Active() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
  }

  bool Hand(std::string path, std::string target, std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return false;
    TBytes shared = std::make_shared<const std::string>(std::move(bytes));
    TPending& pending = pending_[target];
    pending.Latest = shared;
    if (pending.Count++ == 0) caseless_.emplace(CaselessKey(OsFolderOf(target), NameOf(target)), target);
    queue_.push_back({std::move(path), std::move(target), std::move(shared)});
    wake_.notify_one();
    return true;
  }

  std::optional<std::pair<std::string, int>> TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<std::pair<std::string, int>> failure = std::move(failure_);
    failure_.reset();
    return failure;
  }

  TBytes Bytes(const std::string& target) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = pending_.find(target);
    return it == pending_.end() ? nullptr : it->second.Latest;
  }

  std::optional<std::string> CaselessName(const std::string& dir, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (caseless_.empty()) return std::nullopt;
    const auto it = caseless_.find(CaselessKey(dir, name));
    if (it == caseless_.end()) return std::nullopt;
    return NameOf(it->second);
  }

  void Await(const std::string& target) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (pending_.find(target) == pending_.end()) return;
    Release();
    done_.wait(lock, [&] { return pending_.find(target) == pending_.end(); });
  }

  void Hold(bool held) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = held;
    wake_.notify_all();
  }

  void AwaitAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (pending_.empty()) return;
    Release();
    done_.wait(lock, [&] { return pending_.empty(); });
  }

 private:
  struct TWrite {
    std::string Path;    // as the saver named it, for the message
    std::string Target;  // resolved
    TBytes Bytes;
  };
  struct TPending {
    TBytes Latest;  // of the last write handed over
    int Count = 0;  // writes handed over and not done
  };

  // A wait lets held writes go (mutex_ held).
  void Release() {
    if (!held_) return;
    held_ = false;
    wake_.notify_all();
  }

  void AskToStop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    held_ = false;
    wake_.notify_all();
  }

  void Stopped() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    stopping_ = false;
    failure_.reset();  // untold: the last scope ended by an exception of its own
  }

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || (!held_ && !queue_.empty()); });
      if (queue_.empty()) return;  // stopping and all done
      const TWrite write = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      // Looked at now: a write handed over before may have created the file.
      struct stat st;
      const bool regular = lstat(write.Target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
      ClearWriteError();
      const bool written = ReplaceOsFile(write.Target, *write.Bytes, regular);
      const int error = LastWriteError();
      lock.lock();
      if (!written && !failure_) failure_.emplace(write.Path, error);
      const auto it = pending_.find(write.Target);
      if (--it->second.Count == 0) {
        const auto key = caseless_.find(CaselessKey(OsFolderOf(write.Target), NameOf(write.Target)));
        if (key != caseless_.end() && key->second == write.Target) caseless_.erase(key);
        pending_.erase(it);
        done_.notify_all();
      }
    }
  }

  TScopeThreads threads_;
  std::mutex mutex_;  // everything below
  std::condition_variable wake_;  // the thread: something handed over, or stop
  std::condition_variable done_;  // the waiters: a file written
  std::deque<TWrite> queue_;
  std::unordered_map<std::string, TPending> pending_;   // by target
  std::unordered_map<std::string, std::string> caseless_;  // CaselessKey -> target
  std::optional<std::pair<std::string, int>> failure_;  // path and error of the first failed write
  bool running_ = false;
  bool stopping_ = false;
  bool held_ = false;
};

TWriter& Writer() {
  static TWriter writer;
  return writer;
}

void ThrowFailure(const std::pair<std::string, int>& failure) {
  throw RecordFileError(failure.first, WriteFailureMessage(failure.first, failure.second));
}

}  // namespace

TDeferredWrites::TDeferredWrites() { Writer().Begin(); }

TDeferredWrites::~TDeferredWrites() { Writer().End(); }

void TDeferredWrites::Finish() {
  Writer().AwaitAll();
  ThrowDeferredFailure();
}

bool WritesDeferred() { return Writer().Active(); }

bool DeferWrite(std::string_view path, std::string& bytes) {
  if (!Writer().Active()) return false;
  struct stat st;
  bool found = false;
  std::string target = ResolvePath(path, st, found);
  return Writer().Hand(std::string(path), std::move(target), bytes);
}

void ThrowDeferredFailure() {
  if (auto failure = Writer().TakeFailure()) ThrowFailure(*failure);
}

std::optional<std::string> DeferredBytes(const std::string& osPath) {
  if (const TBytes bytes = Writer().Bytes(osPath)) return *bytes;
  return std::nullopt;
}

std::optional<std::string> DeferredCaselessName(const std::string& dir, const std::string& name) {
  return Writer().CaselessName(dir, name);
}

void AwaitDeferredWrite(const std::string& osPath) { Writer().Await(osPath); }

void AwaitDeferredWrites() { Writer().AwaitAll(); }

void HoldDeferredWrites(bool held) { Writer().Hold(held); }

}  // namespace vorn::platform::fs
