#pragma once
// Tools of the tests that cut a save short: a child process killed at one
// numbered fault point of the file layer, a snapshot of a folder to compare
// what the kill left, and a small tmpfs to make a disk full or read-only;
// and a child process that a hang cannot keep from ending.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorn::test {

// Runs `work` in a child process that kills itself at fault point `point`
// (platform/fs/fault_points.h) and waits for the child's end. True when the
// child was killed there, false when it ran to its end; any other end (an
// exception, a crash) fails the test.
bool RunKilledAt(std::int64_t point, const std::function<void()>& work);

// Runs `work` in a child process and returns the code it returns (3 for an
// exception). Nullopt when the child crashed, or ran past `bound` and was
// killed: the bound only keeps a hang from stalling the run, it measures
// nothing.
std::optional<int> RunChildWithin(std::chrono::seconds bound, const std::function<int()>& work);

// Every file of the folder, hidden ones included, by its name on disk.
using FolderFiles = std::map<std::string, std::string>;
FolderFiles SnapshotFolder(const std::string& folder);
// Makes the (existing) folder hold exactly these files.
void RestoreFolder(const std::string& folder, const FolderFiles& files);

// A tmpfs of `kilobytes` mounted over an existing folder (read-only when
// asked) for the life of the object; mounted() is false where the test may
// not mount one.
class ScratchMount {
 public:
  ScratchMount(const std::string& folder, int kilobytes, bool readOnly);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;
  bool mounted() const { return mounted_; }
  // Makes the mounted tmpfs read-only, keeping what it holds.
  bool MakeReadOnly();

 private:
  std::string os_;
  bool mounted_ = false;
};

// An existing folder, filled by `fill`, that this process then cannot write:
// a scratch tmpfs remounted read-only where the test may mount one, else the
// folder without write permission. Ready() is false where neither keeps this
// process out (root, who ignores permissions, without mounts): the caller
// skips that case, saying why. Cause() is what a refused write gives as its
// cause ("原因：…", platform/fs/write_failure.h). The folder is writable
// again, and unmounted, when the object goes.
class ReadOnlyFolder {
 public:
  ReadOnlyFolder(const std::string& folder, const std::function<void()>& fill);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Ready() const { return ready_; }
  std::string Cause() const;

 private:
  ScratchMount mount_;
  std::string os_;
  bool ready_ = false;
};

}  // namespace vorn::test
