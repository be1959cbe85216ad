#pragma once
// Creating an LHA archive: every member compressed with -lh5- (stored with
// -lh0- when that would not be smaller), level-2 headers, file times kept.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform::lha {

struct ArchiveInput {
  std::string name;  // CP932 name stored in the archive
  std::string path;  // CP932 path of the file to add, or
  bool inMemory = false;  // the bytes and time below
  std::string data;
  std::time_t modified = 0;
};

// Builds the whole archive beside its target and renames it into place, so an
// existing archive is replaced only by a complete new one. Returns kOk or an
// ArchiveResult code (a source that cannot be read, no room, a failed write).
int WriteArchive(std::string_view archivePath, const std::vector<ArchiveInput>& files);

// One member as it is stored (header and compressed data), for tests and tools.
std::string EncodeMember(std::string_view name, std::string_view bytes, std::time_t modified);

}  // namespace vorn::platform::lha
