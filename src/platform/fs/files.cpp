#include "platform/fs/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/fs/deferred_removals.h"
#include "platform/fs/folder_names.h"
#include "platform/fs/os_file_io.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/text/cp932.h"

namespace vorn::platform::fs {

namespace txt = vorn::platform::text;
namespace stdfs = std::filesystem;

namespace {

// Finds `name` in the UTF-8 folder `dir`: the exact name when it exists,
// otherwise the first entry equal to it without regard to ASCII case.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name) {
  std::string exact = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
  struct stat st;
  if (lstat(exact.c_str(), &st) == 0) return name;
  return FindCaselessEntry(dir, name);
}

std::vector<std::string> SplitUtf8(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

bool StatPath(std::string_view path, struct stat& st) {
  return stat(OsPath(path).c_str(), &st) == 0;
}

std::vector<std::string> ListEntries(std::string_view folder, std::string_view pattern, bool wantFolders) {
  std::vector<std::string> out;
  std::string dir = OsPath(folder.empty() ? "." : folder);
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) != wantFolders) continue;
    std::string cpName = txt::FromUtf8(name);
    if (MatchesWildcard(cpName, pattern)) out.push_back(cpName);
  }
  closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

// Writes every byte to the open file and closes it. A failure keeps its
// cause for LastWriteError.
bool WriteAllAndClose(int fd, std::string_view bytes) {
  const int e = WriteAllBytes(fd, bytes);
  if (e != 0) NoteWriteError(e);
  if (close(fd) != 0) {
    if (e == 0) NoteWriteError(errno);
    return false;
  }
  return e == 0;
}

bool WriteWhole(const std::string& osPath, std::string_view bytes) {
  const int fd = open(osPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) NoteWriteError(errno);
  return fd >= 0 && WriteAllAndClose(fd, bytes);
}

// Gives the complete file `temp` the name `target` in one step. An existing
// file is exchanged with it and then removed under the temporary name: a
// rename over it would do the same in one call, but ext4 then starts writing
// the new file out before the rename returns, the larger part of the time a
// calculation run spends on its thousands of result files. Anything else
// at the target (nothing, a link, a folder) gets the rename as it always did.
// `regularTarget`: the target was just seen to be a regular file.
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

// OsPath, telling also what lies at the path when the path as given exists:
// `found` is then true and `st` its lstat.
std::string ResolvePath(std::string_view path, struct stat& st, bool& found) {
  found = false;
  const std::string utf8 = txt::ToUtf8(path);
  const bool absolute = !utf8.empty() && utf8.front() == '/';
  const std::vector<std::string> parts = SplitUtf8(utf8);
  // The path as the operating system takes it, every component as given.
  std::string given = absolute ? "/" : "";
  std::size_t parentLength = 0;  // of `given` before its last component
  for (const std::string& part : parts) {
    parentLength = given.size();
    if (!given.empty() && given != "/") given += '/';
    given += part;
  }
  if (given.empty()) return ".";
  // Most paths exist exactly as given, and then every component of them does
  // too: one look at the whole path stands for one per component. A name that
  // is not there in its exact case mostly lies in a folder that is.
  if (lstat(given.c_str(), &st) == 0) {
    found = true;
    return given;
  }
  const std::string& last = parts.back();
  const std::string parent = given.substr(0, parentLength);
  if (last != "." && last != ".." && (parent.empty() || lstat(parent.c_str(), &st) == 0)) {
    const std::string name = FindCaselessEntry(parent, last).value_or(last);
    if (parent.empty()) return name;
    return parent == "/" ? "/" + name : parent + "/" + name;
  }
  std::string resolved = absolute ? "/" : "";
  bool missing = false;
  for (const std::string& part : parts) {
    std::string name = part;
    if (!missing && part != "." && part != "..") {
      if (auto found = FindEntry(resolved, part)) {
        name = *found;
      } else {
        missing = true;
      }
    }
    if (resolved.empty() || resolved == "/") {
      resolved += name;
    } else {
      resolved += "/" + name;
    }
  }
  return resolved;
}

}  // namespace

std::string OsPath(std::string_view path) {
  struct stat st;
  bool found = false;
  return ResolvePath(path, st, found);
}

bool FileExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

std::optional<std::string> ReadFile(std::string_view path) { return ReadOsFile(OsPath(path)); }

bool WriteFile(std::string_view path, std::string_view bytes) {
  return WriteWhole(OsPath(path), bytes);
}

bool WriteFileAtomic(std::string_view path, std::string_view bytes) {
  struct stat st;
  bool found = false;
  const std::string target = ResolvePath(path, st, found);
  // A target reached only by its name in another case was not looked at.
  if (!found) found = lstat(target.c_str(), &st) == 0;
  const bool regularTarget = found && S_ISREG(st.st_mode);
  std::string dir = stdfs::path(target).parent_path().string();
  if (dir.empty()) dir = ".";
  // The process id and a counter make the temporary name unique; O_EXCL
  // refuses a name a crashed process of the same id may have left.
  static std::atomic<std::uint64_t> writes{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + "/.vorn-write-" + std::to_string(getpid()) + "-" + std::to_string(++writes);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      NoteWriteError(errno);
      return false;
    }
  }
  if (fd < 0) {
    NoteWriteError(EEXIST);
    return false;
  }
  if (!WriteAllAndClose(fd, bytes)) {
    unlink(temp.c_str());
    return false;
  }
  if (!PutInPlace(temp, target, regularTarget)) {
    NoteWriteError(errno);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

bool DeleteFile(std::string_view path) {
  std::string os = OsPath(path);
  struct stat st;
  if (lstat(os.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(os.c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  std::string src = OsPath(from);
  std::string dst = OsPath(to);
  struct stat st;
  if (lstat(src.c_str(), &st) != 0) return false;
  // A new name that differs only in case from the old one is a rename of the same entry.
  if (lstat(dst.c_str(), &st) == 0 && dst != src) return false;
  if (dst == src) dst = stdfs::path(src).parent_path().empty()
                            ? txt::ToUtf8(ExtractFileName(to))
                            : (stdfs::path(src).parent_path() / txt::ToUtf8(ExtractFileName(to))).string();
  return std::rename(src.c_str(), dst.c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  std::string src = OsPath(from);
  std::string dst = OsPath(to);
  struct stat st;
  if (stat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (failIfExists && access(dst.c_str(), F_OK) == 0) return false;
  const std::optional<std::string> bytes = ReadOsFile(src);
  if (!bytes || !WriteWhole(dst, *bytes)) return false;
  struct utimbuf times;
  times.actime = st.st_atime;
  times.modtime = st.st_mtime;
  utime(dst.c_str(), &times);
  return true;
}

std::int64_t FileSize(std::string_view path) {
  struct stat st;
  if (!StatPath(path, st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::optional<std::time_t> FileModifiedTime(std::string_view path) {
  struct stat st;
  if (!StatPath(path, st)) return std::nullopt;
  return st.st_mtime;
}

bool SetFileModifiedTime(std::string_view path, std::time_t when) {
  struct utimbuf times;
  times.actime = when;
  times.modtime = when;
  return utime(OsPath(path).c_str(), &times) == 0;
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern) {
  return ListEntries(folder, pattern, false);
}

std::vector<std::string> ListFolders(std::string_view folder, std::string_view pattern) {
  return ListEntries(folder, pattern, true);
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  // Iterative match with backtracking on the last '*'; compares characters,
  // so "?" takes a whole double-byte character.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  while (n < name.size()) {
    std::size_t nLen = txt::CharLength(name, n);
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
      continue;
    }
    if (p < pattern.size()) {
      std::size_t pLen = txt::CharLength(pattern, p);
      bool same = false;
      if (pattern[p] == '?' && pLen == 1) {
        same = true;
      } else if (pLen == nLen) {
        same = (nLen == 1) ? lower(pattern[p]) == lower(name[n])
                           : pattern.substr(p, 2) == name.substr(n, 2);
      }
      if (same) {
        p += pLen;
        n += nLen;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    p = starP + 1;
    starN += txt::CharLength(name, starN);
    n = starN;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Windows lets "name.*" match a name without extension.
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
  return p == pattern.size();
}

bool CreateFolder(std::string_view path) {
  return mkdir(OsPath(path).c_str(), 0777) == 0;
}

bool ForceDirectories(std::string_view path) {
  if (path.empty()) return false;
  if (DirectoryExists(path)) return true;
  std::string parent = ExtractFileDir(ExcludeTrailingSlash(path));
  if (!parent.empty() && parent != "/" && !DirectoryExists(parent) && !ForceDirectories(parent)) return false;
  return CreateFolder(ExcludeTrailingSlash(path)) || DirectoryExists(path);
}

bool RemoveFolder(std::string_view path) {
  return rmdir(OsPath(path).c_str()) == 0;
}

bool RemoveTree(std::string_view path) {
  std::error_code ec;
  std::string os = OsPath(path);
  if (!stdfs::exists(os, ec)) return false;
  stdfs::remove_all(os, ec);
  return !ec;
}

}  // namespace vorn::platform::fs
