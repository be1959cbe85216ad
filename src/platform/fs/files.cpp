/*
 * Turns CP932 path names into disk paths and does file and folder work on them through POSIX
 * calls. Most calls on a single file go through SettledPath, which waits for a deferred write of
 * that one path; folder work and listings go through OsPath, which waits for all of them. ReadFile
 * doesn't wait but takes bytes that are still queued. Results come back as false, -1 or an empty
 * value, and several write paths also record errno through NoteWriteError.
 */
#include "platform/fs/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/fs/deferred_writes.h"
#include "platform/fs/os_file_io.h"
#include "platform/fs/path_lookup.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/text/cp932.h"

namespace vorn::platform::fs {

namespace txt = vorn::platform::text;
namespace stdfs = std::filesystem;

namespace {

// The path for the operating system once nothing is on its way to it.
std::string SettledPath(std::string_view path) {
  struct stat st;
  bool found = false;
  std::string os = ResolvePath(path, st, found);
  // The wait is keyed by the resolved path, so the lookup has to come first.
  AwaitDeferredWrite(os);
  return os;
}

bool StatPath(std::string_view path, struct stat& st) {
  return stat(SettledPath(path).c_str(), &st) == 0;
}

// Shared by ListFiles and ListFolders. A folder that cannot be opened gives an empty list, the
// same as one without matches.
std::vector<std::string> ListEntries(std::string_view folder, std::string_view pattern, bool wantFolders) {
  std::vector<std::string> out;
  std::string dir = OsPath(folder.empty() ? "." : folder);
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // stat follows symbolic links, so a link to a folder is listed as a folder; an entry whose
    // target is gone is left out.
    if (stat((dir + "/" + name).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) != wantFolders) continue;
    // The pattern and the result are in CP932, so the name is converted before matching; the stat
    // above needs the bytes as they are on disk.
    std::string cpName = txt::FromUtf8(name);
    if (MatchesWildcard(cpName, pattern)) out.push_back(cpName);
  }
  closedir(d);
  // readdir gives no useful order. This sorts by byte value, so "B.vrn" comes before "a.vrn".
  std::sort(out.begin(), out.end());
  return out;
}

bool WriteWhole(const std::string& osPath, std::string_view bytes) {
  // Truncates in place: the old content is gone before the first new byte is written, and other
  // hard links to the file see the change too.
  const int fd = open(osPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) NoteWriteError(errno);
  return fd >= 0 && WriteAllAndClose(fd, bytes);
}

}  // namespace

std::string OsPath(std::string_view path) {
  // The caller works on the disk itself, perhaps on a whole folder.
  AwaitDeferredWrites();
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

std::optional<std::string> ReadFile(std::string_view path) {
  struct stat st;
  bool found = false;
  const std::string os = ResolvePath(path, st, found);
  // Queued bytes are newer than those on disk, so they are looked for first.
  if (std::optional<std::string> deferred = DeferredBytes(os)) return deferred;
  return ReadOsFile(os);
}

bool WriteFile(std::string_view path, std::string_view bytes) {
  return WriteWhole(SettledPath(path), bytes);
}

bool WriteFileAtomic(std::string_view path, std::string_view bytes) {
  struct stat st;
  bool found = false;
  const std::string target = ResolvePath(path, st, found);
  AwaitDeferredWrite(target);
  // A target reached only by its name in another case was not looked at.
  if (!found) found = lstat(target.c_str(), &st) == 0;
  // The && order matters: st is read only if one of the lookups filled it.
  return ReplaceOsFile(target, bytes, found && S_ISREG(st.st_mode));
}

bool DeleteFile(std::string_view path) {
  std::string os = SettledPath(path);
  struct stat st;
  // lstat looks at the link itself, so a symbolic link to a folder can be removed here. A missing
  // file returns false without noting a write error.
  if (lstat(os.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (unlink(os.c_str()) == 0) return true;
  // A file that cannot be removed (read-only drive or folder) keeps its
  // cause for LastWriteError.
  NoteWriteError(errno);
  return false;
}

bool RenameFile(std::string_view from, std::string_view to) {
  std::string src = SettledPath(from);
  std::string dst = SettledPath(to);
  struct stat st;
  if (lstat(src.c_str(), &st) != 0) return false;
  // A new name that differs only in case from the old one is a rename of the same entry.
  if (lstat(dst.c_str(), &st) == 0 && dst != src) return false;
  // Both names resolved to the same entry, so the requested spelling was lost. It is rebuilt from
  // the source's folder and the name in `to`: renaming "save.vrn" to "SAVE.vrn" resolves both to
  // "save.vrn", and dst becomes "SAVE.vrn" again.
  if (dst == src) dst = stdfs::path(src).parent_path().empty()
                            ? txt::ToUtf8(ExtractFileName(to))
                            : (stdfs::path(src).parent_path() / txt::ToUtf8(ExtractFileName(to))).string();
  return std::rename(src.c_str(), dst.c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  std::string src = SettledPath(from);
  std::string dst = SettledPath(to);
  struct stat st;
  if (stat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (failIfExists && access(dst.c_str(), F_OK) == 0) return false;
  // The whole source is in memory before the target is truncated, so copying a file onto itself
  // keeps its content.
  const std::optional<std::string> bytes = ReadOsFile(src);
  if (!bytes || !WriteWhole(dst, *bytes)) return false;
  struct utimbuf times;
  times.actime = st.st_atime;
  times.modtime = st.st_mtime;
  // The times come from the stat made before the copy. Failing to set them does not fail the copy.
  utime(dst.c_str(), &times);
  return true;
}

bool LinkFile(std::string_view from, std::string_view to) {
  const std::string src = SettledPath(from);
  struct stat st;
  if (stat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return link(src.c_str(), SettledPath(to).c_str()) == 0;
}

std::int64_t FileSize(std::string_view path) {
  struct stat st;
  // A folder gives -1 as well, not only a missing file.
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
  // Settling first keeps a queued write from landing later and replacing the time set here.
  return utime(SettledPath(path).c_str(), &times) == 0;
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
  // Folds A-Z only and leaves other bytes alone; double-byte characters are compared exactly.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  while (n < name.size()) {
    std::size_t nLen = txt::CharLength(name, n);
    if (p < pattern.size() && pattern[p] == '*') {
      // Lets '*' match nothing at first and remembers where to resume. For "abcbd" against "a*bd",
      // the 'b' at 1 matches but 'c' fails against 'd'; the star then takes "b", then "bc", and
      // "bd" matches the rest.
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
    // With no '*' behind it, a mismatch is final. Otherwise the star takes one more whole
    // character, never half of a double-byte one, and matching resumes just after it.
    if (starP == std::string_view::npos) return false;
    p = starP + 1;
    starN += txt::CharLength(name, starN);
    n = starN;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Windows lets "name.*" match a name without extension.
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
  // The name is used up here, so any pattern left over means no match.
  return p == pattern.size();
}

bool CreateFolder(std::string_view path) {
  if (mkdir(OsPath(path).c_str(), 0777) == 0) return true;
  // A folder that cannot be made (read-only drive, full disk, no right, a
  // file of that name) keeps its cause for LastWriteError; a folder that is
  // there already is no failed write.
  const int error = errno;
  // errno was saved beforehand because DirectoryExists makes system calls that can overwrite it.
  if (error != EEXIST || !DirectoryExists(path)) NoteWriteError(error);
  return false;
}

bool ForceDirectories(std::string_view path) {
  if (path.empty()) return false;
  if (DirectoryExists(path)) return true;
  std::string parent = ExtractFileDir(ExcludeTrailingSlash(path));
  // Recurses up to the nearest existing parent, then creates downwards: for "a/b/c" with only "a"
  // present, "a/b" is made first, then "a/b/c".
  if (!parent.empty() && parent != "/" && !DirectoryExists(parent) && !ForceDirectories(parent)) return false;
  // The second check counts a folder that appeared in the meantime as success.
  return CreateFolder(ExcludeTrailingSlash(path)) || DirectoryExists(path);
}

bool RemoveFolder(std::string_view path) {
  return rmdir(OsPath(path).c_str()) == 0;
}

bool RemoveTree(std::string_view path) {
  std::error_code ec;
  std::string os = OsPath(path);
  // remove_all reports no error for a missing path, so without this check a missing folder would
  // count as removed.
  if (!stdfs::exists(os, ec)) return false;
  stdfs::remove_all(os, ec);
  return !ec;
}

}  // namespace vorn::platform::fs
