/*
 * Lists, compares and copies files for folder transfers. NormalFiles gathers the visible entries
 * with their sizes, which TotalSize adds up, and IsSameFile tells whether a copy would change
 * anything. Copies go through StagedCopy, which writes a temporary file beside the target and then
 * renames it, so a failed copy leaves the old target alone.
 */
#include "app/normal_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ctime>
#include <random>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;
namespace txt = platform::text;

std::vector<NormalFile> NormalFiles(std::string_view folder, std::string_view mask) {
  std::vector<NormalFile> out;
  for (const std::string& name : fs::ListFiles(folder, mask)) {
    if (IsHiddenName(name)) continue;
    NormalFile f;
    f.name = name;
    f.path = fs::JoinPath(folder, name);
    // A negative size counts as 0, so it cannot lower the sum in TotalSize.
    f.size = std::max<std::int64_t>(0, fs::FileSize(f.path));
    out.push_back(std::move(f));
  }
  return out;
}

std::int64_t TotalSize(const std::vector<NormalFile>& files) {
  std::int64_t total = 0;
  for (const NormalFile& f : files) total += f.size;
  return total;
}

bool IsHiddenName(std::string_view name) { return !name.empty() && name.front() == '.'; }

bool IsReadOnly(std::string_view path) {
  struct stat st;
  // A path that stat cannot read counts as not read-only.
  return stat(fs::OsPath(path).c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool ClearReadOnly(std::string_view path) {
  std::string os = fs::OsPath(path);
  struct stat st;
  // The mask drops the file-type bits and keeps the permissions; 0444 becomes 0644.
  return stat(os.c_str(), &st) == 0 && chmod(os.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

std::uint32_t DosFileTime(std::string_view path) {
  std::optional<std::time_t> t = fs::FileModifiedTime(path);
  if (!t) return 0;
  std::tm tm{};
  localtime_r(&*t, &tm);
  // DOS years count from 1980 and tm_year from 1900, so an earlier year would go negative in the
  // shift below.
  if (tm.tm_year < 80) return 0;
  // 2024-03-15 10:30:20 packs as 44, 3, 15, 10, 30 and 10 (seconds halved), giving 0x586F53CA.
  return (static_cast<std::uint32_t>(tm.tm_year - 80) << 25) | (static_cast<std::uint32_t>(tm.tm_mon + 1) << 21) |
         (static_cast<std::uint32_t>(tm.tm_mday) << 16) | (static_cast<std::uint32_t>(tm.tm_hour) << 11) |
         (static_cast<std::uint32_t>(tm.tm_min) << 5) | static_cast<std::uint32_t>(tm.tm_sec / 2);
}

bool IsSameFile(std::string_view from, std::string_view to) {
  if (!fs::FileExists(to) || fs::FileSize(from) != fs::FileSize(to)) return false;
  const std::optional<std::time_t> fromTime = fs::FileModifiedTime(from), toTime = fs::FileModifiedTime(to);
  // A missing time on the target side compares unequal to a present one, so it needs no test of
  // its own.
  if (!fromTime || fromTime != toTime) return false;
  const std::optional<std::string> a = fs::ReadFile(from), b = fs::ReadFile(to);
  return a && b && *a == *b;
}

// The temporary file sits in the target's folder so that the rename stays within one file system.
// Its leading dot makes NormalFiles skip it, and the process id and random number keep parallel
// copies apart.
StagedCopy::StagedCopy(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {
  temp_ = fs::JoinPath(fs::ExtractFileDir(to_), ".vorn-copy-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(std::random_device{}()) + "-" +
                                                    fs::ExtractFileName(to_));
}

bool StagedCopy::Copy() {
  if (fs::CopyFile(from_, temp_)) return true;
  // A failed copy may have left part of the file behind.
  Discard();
  return false;
}

bool StagedCopy::Commit() {
  // OsPath finds an existing target in another letter case, which is the file to replace.
  if (std::rename(fs::OsPath(temp_).c_str(), fs::OsPath(to_).c_str()) == 0) return true;
  Discard();
  return false;
}

void StagedCopy::Discard() {
  if (fs::FileExists(temp_)) fs::DeleteFile(temp_);
}

bool CopyFileWhole(std::string_view from, std::string_view to) {
  StagedCopy copy{std::string(from), std::string(to)};
  return copy.Copy() && copy.Commit();
}

std::string SlashPath(std::string_view path) {
  std::string out(path);
  // Steps by whole characters, because a CP932 second byte can equal the backslash, as in "表"
  // (0x95 0x5C).
  for (std::size_t i = 0; i < out.size(); i += txt::CharLength(out, i)) {
    if (out[i] == '\\') out[i] = '/';
  }
  return out;
}

}  // namespace vorn
