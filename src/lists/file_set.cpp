/*
 * Replaces a group of files in three passes: write the new contents beside the targets, swap them
 * in by renaming while the old files wait as backups, then delete the backups. A failure in the
 * first two passes triggers clean-up and a throw, and the set keeps its files.
 */
#include "lists/file_set.h"

#include <cstdio>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// Staying in the target's directory keeps the renames within one file system. "data/a.lst" gives
// "data/.vorn-new-a.lst".
std::string SiblingPath(const std::string& path, const char* prefix) {
  std::string dir = fs::ExtractFileDir(path);
  std::string name = prefix + fs::ExtractFileName(path);
  return dir.empty() ? name : fs::JoinPath(dir, name);
}

// Both paths are operating-system paths (UTF-8, resolved).
bool Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

[[noreturn]] void FailWrite(const std::string& path) {
  throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」を書き込めません。");
}

}  // namespace

// Add each path only once: temporary and backup names derive from it.
void TFileSet::Commit() {
  const std::size_t n = files_.size();
  std::vector<std::string> temps(n), backups(n), targets(n);
  std::vector<bool> hadOld(n, false);

  // 1. Every new content under a temporary name.
  for (std::size_t i = 0; i < n; ++i) {
    temps[i] = SiblingPath(files_[i].first, ".vorn-new-");
    backups[i] = SiblingPath(files_[i].first, ".vorn-old-");
    if (!fs::WriteFile(temps[i], files_[i].second)) {
      // Includes file i, which may be partly written.
      for (std::size_t j = 0; j <= i; ++j) fs::DeleteFile(temps[j]);
      FailWrite(files_[i].first);
    }
  }

  // 2. Replace the targets, keeping the old files until all are in place. An
  // existing target keeps the case of its name.
  for (std::size_t i = 0; i < n; ++i) {
    targets[i] = fs::OsPath(files_[i].first);
    temps[i] = fs::OsPath(temps[i]);
    backups[i] = fs::OsPath(backups[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& target = targets[i];
    hadOld[i] = fs::FileExists(files_[i].first);
    // Without an old file there is nothing to move aside.
    bool ok = !hadOld[i] || Rename(target, backups[i]);
    if (ok) {
      ok = Rename(temps[i], target);
      // File i is handled here because the undo loop covers only earlier files.
      if (!ok && hadOld[i]) Rename(backups[i], target);
    }
    if (!ok) {
      for (std::size_t j = 0; j < i; ++j) {
        if (hadOld[j])
          Rename(backups[j], targets[j]);
        else
          std::remove(targets[j].c_str());
      }
      // Earlier temporaries have already become targets.
      for (std::size_t j = i; j < n; ++j) std::remove(temps[j].c_str());
      FailWrite(files_[i].first);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (hadOld[i]) std::remove(backups[i].c_str());
  }
  files_.clear();
}

}  // namespace vorn
