#pragma once
// TAvailableFNFile: "AvailableFN.vrn" in the work folder, the names under
// which the reference-data window saved its slab-connected tables: an int32
// count, then that many string[100] names of 101 bytes.

#include <cstddef>
#include <string>
#include <vector>

namespace vorn {

inline constexpr char kAvailableFNFile[] = "AvailableFN.vrn";
// The most bytes of a name the file keeps.
inline constexpr std::size_t kAvailableNameBytes = 100;

struct TAvailableFNFile {
  // The names of the file at `path` (none when it is missing). A file that
  // holds fewer names than its count says, or a count that is no count,
  // gives the whole names it holds and false.
  static bool Read(const std::string& path, std::vector<std::string>& names);
  // Writes the names, each of at most 100 bytes (the window refuses a longer
  // one); platform::fs::RecordFileError names the file on failure.
  static void Write(const std::string& path, const std::vector<std::string>& names);
};

}  // namespace vorn
