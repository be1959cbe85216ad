#include "platform/fs/os_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/fs/deferred_removals.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/held_files.h"
#include "platform/fs/write_failure.h"

namespace vorn::platform::fs {

std::string OsFolderOf(const std::string& osPath) {
  const std::size_t slash = osPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : osPath.substr(0, slash);
}

std::optional<std::string> ReadOsFile(const std::string& osPath) {
  const int fd = open(osPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  // Read in blocks up to the end, so a file that grows or shrinks meanwhile
  // still gives what was there.
  char block[65536];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  close(fd);
  return bytes;
}

int WriteAllBytes(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

bool WriteAllAndClose(int fd, std::string_view bytes) {
  const int e = WriteAllBytes(fd, bytes);
  if (e != 0) NoteWriteError(e);
  if (close(fd) != 0) {
    if (e == 0) NoteWriteError(errno);
    return false;
  }
  return e == 0;
}

namespace {

// Gives the complete file `temp` the name `target` in one step. An existing
// file is exchanged with it and then removed under the temporary name: a
// rename over it would do the same in one call, but ext4 then starts writing
// the new file out before the rename returns, the larger part of the time a
// calculation run spends on its thousands of result files. Anything else
// at the target (nothing, a link, a folder) gets the rename as it always did.
bool PutInPlace(const std::string& temp, const std::string& target, bool regularTarget) {
  if (regularTarget) {
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
      RemoveSwappedOut(temp);
      return true;
    }
    // A file system that cannot exchange names, or a target gone meanwhile.
    if (errno != EINVAL && errno != ENOENT && errno != ENOSYS) return false;
  }
  return std::rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace

bool ReplaceOsFile(const std::string& target, std::string_view bytes, bool regularTarget) {
  const std::string dir = OsFolderOf(target);
  // The process id and a counter make the temporary name unique; O_EXCL
  // refuses a name a crashed process of the same id may have left. The
  // temporary is held until it has its place (held_files.h): another running
  // copy's cleanup of the folder leaves it alone meanwhile.
  static std::atomic<std::uint64_t> writes{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + "/.vorn-write-" + std::to_string(getpid()) + "-" + std::to_string(++writes);
    fd = CreateHeldFile(temp);
    if (fd < 0 && errno != EEXIST) {
      NoteWriteError(errno);
      return false;
    }
  }
  if (fd < 0) {
    NoteWriteError(EEXIST);
    return false;
  }
  // A second descriptor keeps the hold while the first is closed (a close
  // may report a failed write) until the file has its name.
  const int hold = dup(fd);
  auto fail = [&](int error) {
    unlink(temp.c_str());
    if (hold >= 0) close(hold);
    if (error) NoteWriteError(error);
    return false;
  };
  if (int e = PassFaultPoint()) {
    close(fd);
    return fail(e);
  }
  if (!WriteAllAndClose(fd, bytes)) return fail(0);
  NoteFileOp(TFileOp::Write, temp);
  if (int e = PassFaultPoint()) return fail(e);
  if (!PutInPlace(temp, target, regularTarget)) return fail(errno);
  if (hold >= 0) close(hold);
  NoteFileOp(TFileOp::Rename, temp, target);
  return true;
}

}  // namespace vorn::platform::fs
