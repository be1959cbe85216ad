#include "platform/fs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include "platform/fs/files.h"

namespace vorn::platform::fs {

namespace {

using FolderId = std::pair<unsigned long long, unsigned long long>;  // device, inode

// The folders this process holds: a lock of its own is no other process's.
std::mutex heldMutex;
std::set<FolderId>& HeldHere() {
  static std::set<FolderId> held;
  return held;
}

bool HeldHereNow(const FolderId& id) {
  std::lock_guard<std::mutex> guard(heldMutex);
  return HeldHere().count(id) != 0;
}

// The folder opened for its lock; -1 when it cannot be opened. A program the
// process starts never inherits the descriptor (or the lock with it).
int OpenFolder(std::string_view folder) {
  return ::open(OsPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderId IdOf(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

FolderId IdOf(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 ? IdOf(st) : FolderId{0, 0};
}

// The exclusive lock on `fd`, without waiting: 0 when taken, else the error
// (EWOULDBLOCK: another descriptor holds it).
int TryLockExclusive(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      held_(std::exchange(other.held_, false)),
      device_(other.device_),
      inode_(other.inode_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    held_ = std::exchange(other.held_, false);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

bool FolderLock::Take(std::string_view folder) {
  Release();
  const int fd = OpenFolder(folder);
  FolderId id{0, 0};
  if (fd < 0) {
    // Nothing to lock: the work there fails or goes on as it would have.
    struct stat st;
    if (::stat(OsPath(folder).c_str(), &st) == 0) id = IdOf(st);
  } else {
    id = IdOf(fd);
    const int error = TryLockExclusive(fd);
    if (error == EWOULDBLOCK) {
      ::close(fd);
      return false;
    }
    if (error != 0) {
      ::close(fd);  // a file system without locks keeps no one out
    } else {
      fd_ = fd;
      std::lock_guard<std::mutex> guard(heldMutex);
      HeldHere().insert(id);
    }
  }
  held_ = true;
  device_ = id.first;
  inode_ = id.second;
  return true;
}

bool FolderLock::TakeMaking(std::string_view folder, bool* made) {
  *made = false;
  const std::string os = OsPath(folder);
  // A folder that another process removes between its making and its lock
  // is made again: a lock on a removed folder would keep no one out.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const bool madeNow = ::mkdir(os.c_str(), 0777) == 0;
    if (!madeNow && errno != EEXIST) break;
    if (!Take(folder)) return false;
    if (Holds(folder)) {
      *made = madeNow;
      return true;
    }
    Release();
  }
  return Take(folder);
}

void FolderLock::Release() {
  if (fd_ >= 0) {
    {
      std::lock_guard<std::mutex> guard(heldMutex);
      HeldHere().erase({device_, inode_});
    }
    ::close(fd_);  // drops the lock
  }
  fd_ = -1;
  held_ = false;
  device_ = inode_ = 0;
}

bool FolderLock::Holds(std::string_view folder) const {
  if (!held_) return false;
  struct stat st;
  if (::stat(OsPath(folder).c_str(), &st) != 0) return false;
  return static_cast<unsigned long long>(st.st_dev) == device_ && static_cast<unsigned long long>(st.st_ino) == inode_;
}

bool FolderLockedByAnotherProcess(std::string_view folder) {
  const int fd = OpenFolder(folder);
  if (fd < 0) return false;
  bool locked = false;
  // A successful probe's lock goes with the descriptor.
  if (!HeldHereNow(IdOf(fd))) locked = TryLockExclusive(fd) == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

}  // namespace vorn::platform::fs
