#pragma once
// Reading LHA archives through liblhasa: the LHA methods (-lh0-, -lh1-,
// -lh4- … -lh7-, -lzs-, -lz5-, folders; any other gives kErrorMethod) and
// header levels 0 to 3. The reader trusts nothing: a member whose stored name
// would leave the target folder (absolute names, "..", drive names, links)
// refuses the whole archive; the archive is read piece by piece and nothing is
// allocated from a size a header claims.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform::lha {

struct ArchiveMember {
  std::string folder;  // stored folder, "/"-separated, CP932 ("" when none)
  std::string name;    // stored file name, CP932 ("" for a folder entry)
  std::string method;  // "-lh5-" …
  std::uint64_t size = 0;
  std::uint64_t packedSize = 0;
  std::time_t modified = 0;
  std::uint16_t crc = 0;
  int headerLevel = 0;
  bool isFolder = false;
  bool isLink = false;
};

// The members of an archive, in archive order. Returns kOk or a result code.
int ListArchive(std::string_view archivePath, std::vector<ArchiveMember>* members);

struct ArchiveFile {
  std::string name;  // stored file name, CP932
  std::string data;
  std::time_t modified = 0;
};

// Every file member decoded and checked (folder entries left out), in archive
// order, in memory: for archives of our own making (kept members of "A").
int ReadArchiveFiles(std::string_view archivePath, std::vector<ArchiveFile>* files);

// Extracts the files whose names match one of `masks` (every file when empty)
// into `folder` under their file names, without the stored folders, keeping
// their times. Files larger together than the free space of the folder's
// drive give kErrorDiskSpace. Each file is decoded into a temporary file
// beside its target, in a small fixed amount of memory; only when the whole
// archive read correctly do they take their names, otherwise they are removed
// and nothing is written.
int ExtractArchive(std::string_view archivePath, std::string_view folder,
                   const std::vector<std::string>& masks);

}  // namespace vorn::platform::lha
