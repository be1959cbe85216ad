#include "platform/fs/held_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vorn::platform::fs {

namespace {

// The exclusive lock without waiting: 0, or the error (EWOULDBLOCK: held).
int TryHold(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

}  // namespace

int CreateHeldFile(const std::string& osPath) {
  const int fd = open(osPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  // Between the file's making and its lock a cleanup may have taken it (it
  // removes it): the name is as good as taken.
  if (TryHold(fd) == EWOULDBLOCK) {
    close(fd);
    errno = EEXIST;
    return -1;
  }
  return fd;
}

THeldFileCheck TakeLeftFile(const std::string& osPath) {
  THeldFileCheck check;
  int fd = open(osPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A name that is there but cannot be opened (a link, no permission) is
    // no temporary of a running copy's: it is left over as before.
    struct stat st;
    if (lstat(osPath.c_str(), &st) == 0) check.State = THeldFileCheck::Left;
    return check;
  }
  const int error = TryHold(fd);
  if (error == EWOULDBLOCK) {
    close(fd);
    check.State = THeldFileCheck::Live;
    return check;
  }
  // Held now (or on a file system without locks): the name must still be the
  // file that was held, or its writer renamed it meanwhile.
  struct stat held, named;
  if (fstat(fd, &held) != 0 || held.st_nlink == 0 || lstat(osPath.c_str(), &named) != 0 ||
      held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
    close(fd);
    return check;
  }
  check.State = THeldFileCheck::Left;
  check.Fd = fd;
  return check;
}

}  // namespace vorn::platform::fs
