#pragma once
// Small file helpers shared by the converters and the data integration: the
// path of a project file in a folder, per-floor names, a counts table read
// without trusting its length, and the way a converter tells the user.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorn {

// A converter's message to the user (a plain message box in the program).
using TConvertMessage = std::function<void(const std::string& text)>;

// `folder` + name; the folder may end with "/" or not.
std::string PathIn(const std::string& folder, const std::string& name);
// stem + floor + ".vrn" ("FixAll" and 3 give "FixAll3.vrn").
std::string PerFloorName(const char* stem, std::int32_t floor);

// Up to `n` int32 values from the start of the file; values the file does not
// hold are 0, bytes behind the n values are ignored. Throws
// platform::fs::RecordFileError when the file cannot be read.
std::vector<std::int32_t> ReadCountsTable(const std::string& path, std::size_t n);
void WriteCountsTable(const std::string& path, const std::vector<std::int32_t>& counts);

// A count read from a file never sizes anything beyond this.
inline constexpr std::int32_t kMaxRecordCount = 1000000;

// counts[index] as a number of records; a negative or absurd value throws
// platform::fs::RecordFileError naming the counts file `path`.
std::size_t RecordCount(const std::vector<std::int32_t>& counts, std::size_t index, const std::string& path);

}  // namespace vorn
