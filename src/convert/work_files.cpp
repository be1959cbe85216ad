/*
 * Builds project file paths and moves int32 count tables between files and memory. ReadCountsTable
 * guards only against a short file, so its values stay unchecked until RecordCount turns one into
 * a size.
 */
#include "convert/work_files.h"

#include <cstring>

#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

std::string PathIn(const std::string& folder, const std::string& name) { return fs::JoinPath(folder, name); }

std::string PerFloorName(const char* stem, std::int32_t floor) {
  return std::string(stem) + std::to_string(floor) + ".vrn";
}

std::vector<std::int32_t> ReadCountsTable(const std::string& path, std::size_t n) {
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::vector<std::int32_t> counts(n, 0);
  // A value needs four whole bytes: a 10-byte file read with n = 4 gives two values and leaves the
  // other two at 0.
  for (std::size_t i = 0; i < n && r.Remaining() >= 4; ++i) counts[i] = r.ReadInt32();
  return counts;
}

std::size_t RecordCount(const std::vector<std::int32_t>& counts, std::size_t index, const std::string& path) {
  // An index behind the table's end counts as 0 records and does not throw.
  std::int32_t v = index < counts.size() ? counts[index] : 0;
  if (v < 0 || v > kMaxRecordCount) {
    throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」の件数 " + std::to_string(v) +
                                        " が範囲外です。");
  }
  return static_cast<std::size_t>(v);
}

void WriteCountsTable(const std::string& path, const std::vector<std::int32_t>& counts) {
  fs::ByteWriter w;
  w.WriteRecords(counts);
  w.Save(path);
}

}  // namespace vorn
