#pragma once
// A lock on a folder that one running process holds while it works there:
// an advisory lock (flock) on an open descriptor of the folder itself, which
// the operating system drops when the descriptor closes, so a process that is
// killed or crashes holds nothing afterwards. Nothing is written to disk: the
// folder's contents, saves and copies of them never see the lock.
//
//   fs::FolderLock lock;
//   if (!lock.Take(folder)) ...   // another process (or another lock here) holds it
//   ...                           // work in the folder
//   lock.Release();               // or let the object go
//
// Where the folder cannot be opened or its file system keeps no locks, Take
// succeeds without an operating-system lock: the process works as before
// rather than be kept out of a folder nobody else holds.

#include <string>
#include <string_view>

namespace vorn::platform::fs {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock(FolderLock&& other) noexcept;
  // Releases what this lock held, then takes over what `other` holds.
  FolderLock& operator=(FolderLock&& other) noexcept;

  // Holds `folder` (releasing what this lock held before): true when taken,
  // false, with nothing held, when another holder has it.
  bool Take(std::string_view folder);
  // Take for a folder that may not exist yet (a new project's): it is made
  // first (its parent must exist), so that it can be held before anything
  // is written into it; *made tells whether this call made it. Of two
  // processes that make and take one new folder at once, one holds it and
  // the other is refused. Where the folder cannot be made, as Take.
  bool TakeMaking(std::string_view folder, bool* made);
  void Release();
  bool Held() const { return held_; }
  // True when this lock holds the folder `folder` names (any spelling of it).
  bool Holds(std::string_view folder) const;

 private:
  int fd_ = -1;
  bool held_ = false;
  unsigned long long device_ = 0, inode_ = 0;
};

// True when a process other than this one holds a lock on `folder`.
bool FolderLockedByAnotherProcess(std::string_view folder);

}  // namespace vorn::platform::fs
