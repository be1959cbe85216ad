/*
 * Builds a whole archive in memory, then writes it in one step. WriteArchive takes each input from
 * memory or disk, has EncodeMember turn it into header plus data, and appends the results in input
 * order. An input that is refused ends the call before the target is touched.
 */
#include "platform/lha/archive_writer.h"

#include <limits>
#include <optional>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lh5_encoder.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "platform/shell/shell.h"

namespace vorn::platform::lha {

namespace {

constexpr std::size_t kMaxNameBytes = 1024;

}  // namespace

std::string EncodeMember(std::string_view name, std::string_view bytes, std::time_t modified) {
  MemberHeader h;
  h.name = std::string(name);
  h.modified = modified;
  h.originalSize = static_cast<std::uint32_t>(bytes.size());
  h.crc = Crc16(bytes);
  std::string packed;
  if (!bytes.empty()) packed = EncodeLh5(bytes);
  // Equal size counts as no gain: 100 bytes packed to 100 are stored. Empty input is stored too,
  // with a packed size of 0.
  if (!bytes.empty() && packed.size() < bytes.size()) {
    h.method = "-lh5-";
  } else {
    h.method = "-lh0-";
    packed.assign(bytes.data(), bytes.size());
  }
  h.packedSize = static_cast<std::uint32_t>(packed.size());
  return BuildLevel2Header(h) + packed;
}

int WriteArchive(std::string_view archivePath, const std::vector<ArchiveInput>& files) {
  std::string archive;
  for (const ArchiveInput& in : files) {
    if (in.name.empty() || in.name.size() > kMaxNameBytes) return kErrorLongFileName;
    if (in.inMemory) {
      archive += EncodeMember(in.name, in.data, in.modified);
      continue;
    }
    std::optional<std::string> bytes = fs::ReadFile(in.path);
    if (!bytes) return kErrorCannotRead;
    // The header's size fields are filled from 32-bit values, so a larger file is refused rather
    // than truncated.
    if (bytes->size() > std::numeric_limits<std::uint32_t>::max()) return kErrorCannotRead;
    std::time_t modified = fs::FileModifiedTime(in.path).value_or(0);
    archive += EncodeMember(in.name, *bytes, modified);
  }
  archive.push_back('\0');  // end of archive

  std::string folder = fs::ExtractFileDir(archivePath);
  if (!folder.empty() && !fs::DirectoryExists(folder)) return kErrorArcFileOpen;
  if (!fs::WriteFileAtomic(archivePath, archive)) {
    // Free space is asked for only after a failed write, to tell a full drive from other causes; a
    // negative answer falls through to kErrorCannotWrite.
    std::int64_t free = shell::FreeSpace(folder.empty() ? "." : folder);
    if (free >= 0 && static_cast<std::uint64_t>(free) < archive.size()) return kErrorDiskSpace;
    return kErrorCannotWrite;
  }
  return kOk;
}

}  // namespace vorn::platform::lha
