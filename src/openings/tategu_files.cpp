/*
 * Reads and writes the opening types and their two companion lists as counted files in the work
 * folder. The three readers share one helper, and each writer saves a single file. Since the lists
 * belong together by position, a caller that adds, removes or reorders types has to write all
 * three in the same order.
 */
#include "openings/tategu_files.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

template <class T>
std::optional<std::vector<T>> ReadIfPresent(const std::string& workDir, const char* name) {
  std::string path = fs::JoinPath(workDir, name);
  // A missing file gives nullopt, which callers can tell from a file that is present but holds no
  // records.
  if (!fs::FileExists(path)) return std::nullopt;
  return fs::ReadCountedFile<T>(path, kMaxOpeningTypes);
}

}  // namespace

std::optional<std::vector<TTategRec>> ReadTategFile(const std::string& workDir) {
  return ReadIfPresent<TTategRec>(workDir, kTategFile);
}

std::optional<std::vector<ShortString<6>>> ReadTategWallGFile(const std::string& workDir) {
  return ReadIfPresent<ShortString<6>>(workDir, kTategWallGFile);
}

std::optional<std::vector<ShortString<1>>> ReadTategHokyoFile(const std::string& workDir) {
  return ReadIfPresent<ShortString<1>>(workDir, kTategHokyoFile);
}

void WriteTategFile(const std::string& workDir, const std::vector<TTategRec>& records) {
  fs::WriteCountedFile(fs::JoinPath(workDir, kTategFile), records);
}

void WriteTategWallGFile(const std::string& workDir, const std::vector<ShortString<6>>& items) {
  fs::WriteCountedFile(fs::JoinPath(workDir, kTategWallGFile), items);
}

void WriteTategHokyoFile(const std::string& workDir, const std::vector<ShortString<1>>& items) {
  fs::WriteCountedFile(fs::JoinPath(workDir, kTategHokyoFile), items);
}

std::vector<std::string> TateguNames(const std::string& workDir) {
  std::vector<std::string> names;
  if (auto records = ReadTategFile(workDir)) {
    // Blank and repeated names are kept, so name k still belongs to record k.
    for (const TTategRec& r : *records) names.push_back(r.Name.str());
  }
  return names;
}

}  // namespace vorn
