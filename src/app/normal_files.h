#pragma once
// The file-level helpers of the folder transfer: which files of a folder count
// (normal files: not hidden, not folders), the read-only attribute, file times
// as DOS date-time numbers, and copies that replace a file only when complete.
// On Linux a name starting with "." is hidden; read-only means no write
// permission for the owner.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct NormalFile {
  std::string name;  // CP932 name
  std::string path;  // folder + "/" + name
  std::int64_t size = 0;
};

// The normal files of `folder` that match `mask` ("*.*" for all), sorted by name.
std::vector<NormalFile> NormalFiles(std::string_view folder, std::string_view mask = "*.*");
std::int64_t TotalSize(const std::vector<NormalFile>& files);

bool IsHiddenName(std::string_view name);
bool IsReadOnly(std::string_view path);
bool ClearReadOnly(std::string_view path);

// The last-write time as a DOS date-time value (two-second steps, local time);
// 0 for a missing file.
std::uint32_t DosFileTime(std::string_view path);

// True when the file `to` holds the bytes of `from` and has its last-write
// time (the whole seconds a copy keeps): a mirror leaves it as it is. The
// sizes and times are compared first, the bytes only where they agree, so
// two files of one size whose times fall in one DOS time step still count
// as different when one byte does.
bool IsSameFile(std::string_view from, std::string_view to);

// Copies `from` with its time to a hidden name beside `to`; Commit renames that
// copy over `to` in one step, Discard removes it.
class StagedCopy {
 public:
  StagedCopy(std::string from, std::string to);
  bool Copy();
  bool Commit();
  void Discard();
  const std::string& target() const { return to_; }

 private:
  std::string from_, to_, temp_;
};

// Copies a file with its time so that `to` holds either its old or the whole new content.
bool CopyFileWhole(std::string_view from, std::string_view to);

// Changes a "\" folder separator (never the second byte of a character) to "/".
std::string SlashPath(std::string_view path);

}  // namespace vorn
