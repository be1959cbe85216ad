#pragma once
// The information lines of the version window: the date and time of the
// program file and the free space of the program's and the work folder's
// drives, in full-width characters.

#include <string>
#include <vector>

namespace vorn {

// The program file whose date the version window shows, in the program folder.
inline constexpr const char* kProgramFileName = "VornKQ7ZD.Exe";

// The nine lines: "コンパイル日付", date, time, "", the program drive's caption,
// its free space, "", the data drive's caption, its free space. A missing
// program file leaves the date and time lines empty.
std::vector<std::string> VersionInfoLines(const std::string& programFile, const std::string& workDir);

}  // namespace vorn
