/*
 * Runs work in forked children and prepares folders for tests of failing file operations. A child
 * can be killed at a chosen fault point or held to a time limit, and its fate is read from the
 * wait status. Snapshots let a test put a folder back between runs. The two folder classes provide
 * a small or read-only file system and undo it in their destructors.
 */
#include "support/fault_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <thread>

#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"

namespace vorn::test {

namespace pfs = platform::fs;

// True means the work was killed at the point, false that it finished without reaching it. Another
// end also returns false, but adds a test failure.
bool RunKilledAt(std::int64_t point, const std::function<void()>& work) {
  pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return false;
  }
  if (pid == 0) {
    // Reset and armed in the child, so the parent's own fault points stay as they are.
    pfs::ResetFaultPoints();
    pfs::ArmFaultKill(point);
    try {
      work();
    } catch (...) {
      _exit(3);
    }
    // _exit skips exit handlers and the flushing of stdio buffers inherited from the test process,
    // which would otherwise act twice.
    _exit(0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
  ADD_FAILURE() << "the saving child ended otherwise at point " << point << " (status " << status << ")";
  return false;
}

// Gives the work's exit code, or 3 when it throws. Nothing comes back when the fork fails, the
// time runs out or a signal ends the child.
std::optional<int> RunChildWithin(std::chrono::seconds bound, const std::function<int()>& work) {
  pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return std::nullopt;
  }
  if (pid == 0) {
    int code = 3;
    try {
      code = work();
    } catch (...) {
    }
    _exit(code);
  }
  const auto until = std::chrono::steady_clock::now() + bound;
  int status = 0;
  pid_t ended = 0;
  for (;;) {
    ended = waitpid(pid, &status, WNOHANG);
    if (ended < 0 && errno == EINTR) continue;
    if (ended != 0 || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    // The late child is killed and then waited for, so that it is not left as a zombie.
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0) {
    }
    return std::nullopt;
  }
  if (ended < 0 || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// Takes the regular files directly in the folder; subfolders are skipped, and a folder that cannot
// be opened gives an empty result.
FolderFiles SnapshotFolder(const std::string& folder) {
  FolderFiles files;
  const std::string os = pfs::OsPath(folder);
  DIR* d = opendir(os.c_str());
  if (!d) return files;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    const std::string path = os + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    files[name] = std::move(bytes);
  }
  closedir(d);
  return files;
}

void RestoreFolder(const std::string& folder, const FolderFiles& files) {
  const std::string os = pfs::OsPath(folder);
  const FolderFiles now = SnapshotFolder(folder);
  for (const auto& [name, bytes] : now) {
    if (files.count(name) == 0) unlink((os + "/" + name).c_str());
  }
  for (const auto& [name, bytes] : files) {
    auto same = now.find(name);
    // Files with unchanged bytes are not rewritten, so they keep their modification times.
    if (same != now.end() && same->second == bytes) continue;
    std::ofstream out(os + "/" + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

ScratchMount::ScratchMount(const std::string& folder, int kilobytes, bool readOnly) : os_(pfs::OsPath(folder)) {
  const std::string options = "size=" + std::to_string(kilobytes) + "k";
  // Mounting needs privileges, so a failure is kept in mounted_ for the caller to check. 4096
  // kilobytes becomes "size=4096k", a 4 MiB limit.
  mounted_ = mount("vorn-test", os_.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) == 0;
}

ScratchMount::~ScratchMount() {
  // MNT_DETACH takes the mount out of the tree even while files on it are still open.
  if (mounted_) umount2(os_.c_str(), MNT_DETACH);
}

bool ScratchMount::MakeReadOnly() {
  return mounted_ && mount(nullptr, os_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder, const std::function<void()>& fill)
    : mount_(folder, 4096, false), os_(pfs::OsPath(folder)) {
  // The files must be put in after the mount, which would hide earlier ones, and before the folder
  // is made read-only.
  fill();
  if (mount_.mounted()) {
    ready_ = mount_.MakeReadOnly();
    return;
  }
  chmod(os_.c_str(), 0555);
  // Whether the permission keeps this process out is tried, not guessed from its user.
  const std::string probe = os_ + "/.write-probe";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  // The probe can succeed in spite of mode 0555, as it does for root, which bypasses permission
  // bits; then the folder is not ready.
  ready_ = fd < 0;
  if (fd >= 0) {
    close(fd);
    unlink(probe.c_str());
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  // Without a mount the write permission is given back, so that the folder can be emptied and
  // removed. A mount is undone by mount_'s own destructor.
  if (!mount_.mounted()) chmod(os_.c_str(), 0755);
}

std::string ReadOnlyFolder::Cause() const {
  // The expected cause depends on the method: a read-only file system and a missing permission are
  // different system errors.
  return mount_.mounted() ? "原因：書き込み禁止" : "原因：アクセス権がありません";
}

}  // namespace vorn::test
