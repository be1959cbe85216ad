#include "platform/fs/folder_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vorn::platform::fs {

namespace {

// Names by their lower-case form; each list sorted, so its front is the match.
using TNameIndex = std::unordered_map<std::string, std::vector<std::string>>;

void AddName(TNameIndex& index, const std::string& name) {
  std::vector<std::string>& names = index[FoldNameCase(name)];
  const auto at = std::lower_bound(names.begin(), names.end(), name);
  if (at == names.end() || *at != name) names.insert(at, name);
}

void RemoveName(TNameIndex& index, const std::string& name) {
  const auto it = index.find(FoldNameCase(name));
  if (it == index.end()) return;
  std::vector<std::string>& names = it->second;
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  if (names.empty()) index.erase(it);
}

// Reads the folder into the index; false when it cannot be opened.
bool ReadFolder(const std::string& dir, TNameIndex& index) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) AddName(index, e->d_name);
  closedir(d);
  return true;
}

std::optional<std::string> Lookup(const TNameIndex& index, const std::string& name) {
  const auto it = index.find(FoldNameCase(name));
  if (it == index.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

// The kept folders, by device and inode, with one inotify watch each.
class TFolderNameCache {
 public:
  ~TFolderNameCache() {
    if (fd_ >= 0) close(fd_);
  }

  std::optional<std::string> Find(const std::string& dir, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ != kUnopened && owner_ != getpid()) ForgetInherited();
    if (fd_ == kUnopened) {
      fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      owner_ = getpid();
    }
    struct stat st;
    if (stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    if (fd_ < 0) {
      TNameIndex index;
      if (!ReadFolder(dir, index)) return std::nullopt;
      return Lookup(index, name);
    }
    ApplyEvents();
    const TKey key{st.st_dev, st.st_ino};
    auto it = folders_.find(key);
    if (it == folders_.end()) {
      it = Keep(dir, key);
      if (it == folders_.end()) {
        TNameIndex index;
        if (!ReadFolder(dir, index)) return std::nullopt;
        return Lookup(index, name);
      }
    }
    Settle(it->second, name);
    return Lookup(it->second.Names, name);
  }

 private:
  static constexpr int kUnopened = -2;
  // More folders than this are not kept at once; the oldest makes room.
  static constexpr std::size_t kMaxFolders = 64;
  static constexpr std::uint32_t kEvents =
      IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

  using TKey = std::pair<dev_t, ino_t>;
  struct TFolder {
    int Watch = -1;
    int Fd = -1;  // the folder itself, wherever it is moved

    std::uint64_t Kept = 0;  // order of keeping, for making room
    TNameIndex Names;
    // Names reported moved away and not created or moved in since: still
    // there when they were exchanged with another name (the report cannot
    // tell), gone when renamed. Looked at only when a lookup meets them.
    std::unordered_set<std::string> Unsure;
  };

  // Looks at the unsure names that a lookup of `name` would meet.
  void Settle(TFolder& folder, const std::string& name) {
    if (folder.Unsure.empty()) return;
    const auto it = folder.Names.find(FoldNameCase(name));
    if (it == folder.Names.end()) return;
    const std::vector<std::string> names = it->second;
    for (const std::string& met : names) {
      if (folder.Unsure.erase(met) == 0) continue;
      struct stat st;
      if (fstatat(folder.Fd, met.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) RemoveName(folder.Names, met);
    }
  }

  // Starts keeping the folder: the watch first, so that a change while the
  // folder is read is reported and applied afterwards.
  std::map<TKey, TFolder>::iterator Keep(const std::string& dir, const TKey& key) {
    if (folders_.size() >= kMaxFolders) Drop(OldestFolder());
    const int watch = inotify_add_watch(fd_, dir.empty() ? "." : dir.c_str(), kEvents);
    if (watch < 0) return folders_.end();
    TFolder folder;
    folder.Watch = watch;
    folder.Kept = ++kept_;
    folder.Fd = open(dir.empty() ? "." : dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder.Fd < 0 || !ReadFolder(dir, folder.Names)) {
      if (folder.Fd >= 0) close(folder.Fd);
      inotify_rm_watch(fd_, watch);
      return folders_.end();
    }
    byWatch_[watch] = key;
    return folders_.emplace(key, std::move(folder)).first;
  }

  std::map<TKey, TFolder>::iterator OldestFolder() {
    return std::min_element(folders_.begin(), folders_.end(),
                            [](const auto& a, const auto& b) { return a.second.Kept < b.second.Kept; });
  }

  void Drop(std::map<TKey, TFolder>::iterator it) {
    if (it == folders_.end()) return;
    inotify_rm_watch(fd_, it->second.Watch);
    close(it->second.Fd);
    byWatch_.erase(it->second.Watch);
    folders_.erase(it);
  }

  void DropAll() {
    while (!folders_.empty()) Drop(folders_.begin());
  }

  // A forked child shares the parent's inotify instance: reading it would take
  // the events the parent still has to apply, and removing a watch would
  // remove the parent's. The child lets go of its copy untouched and keeps
  // folders of its own.
  void ForgetInherited() {
    if (fd_ >= 0) close(fd_);
    fd_ = kUnopened;
    for (const auto& kept : folders_) close(kept.second.Fd);
    folders_.clear();
    byWatch_.clear();
  }

  // Applies every change reported since the last lookup.
  void ApplyEvents() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;  // EAGAIN: nothing more reported
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        Apply(*e);
      }
    }
  }

  void Apply(const inotify_event& e) {
    if (e.mask & IN_Q_OVERFLOW) {
      // Changes were lost: nothing kept can be trusted.
      DropAll();
      return;
    }
    const auto w = byWatch_.find(e.wd);
    if (w == byWatch_.end()) return;
    const auto it = folders_.find(w->second);
    if (it == folders_.end()) return;
    if (e.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
      Drop(it);
      return;
    }
    if (e.len == 0) return;
    const std::string name(e.name);
    TFolder& folder = it->second;
    if (e.mask & (IN_CREATE | IN_MOVED_TO)) {
      AddName(folder.Names, name);
      folder.Unsure.erase(name);
    }
    if (e.mask & IN_DELETE) {
      RemoveName(folder.Names, name);
      folder.Unsure.erase(name);
    }
    // Two names exchanged in one step report each as moved away and moved
    // in, in an order that cannot be told from a plain rename: a name moved
    // away stays listed until a lookup that meets it finds it gone.
    if (e.mask & IN_MOVED_FROM) folder.Unsure.insert(name);
  }

  std::mutex mutex_;
  int fd_ = kUnopened;
  pid_t owner_ = 0;  // the process that opened fd_
  std::uint64_t kept_ = 0;
  std::map<TKey, TFolder> folders_;
  std::unordered_map<int, TKey> byWatch_;
};

TFolderNameCache& Cache() {
  static TFolderNameCache cache;
  return cache;
}

}  // namespace

std::optional<std::string> FindCaselessEntry(const std::string& dir, const std::string& name) {
  return Cache().Find(dir, name);
}

std::string FoldNameCase(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace vorn::platform::fs
