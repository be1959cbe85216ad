#pragma once
// A folder of files shaped like a project's work copy: binary record files,
// CSV and text in CP932, Japanese names (some with 0x5C as second byte, some
// half-width katakana), an empty file, an incompressible one and one of 2 MB.

#include <cstddef>
#include <string>
#include <vector>

namespace vorn::test {

// Writes the files into `folder` (created when missing) and returns their CP932
// names; the largest file has `largeBytes` bytes.
std::vector<std::string> WriteProjectLikeFiles(const std::string& folder, int count = 50,
                                               std::size_t largeBytes = 2 * 1024 * 1024);

// Runs a shell command line built from test-controlled paths; returns its exit status.
int RunTool(const std::string& commandLine);

// The UTF-8 name a tool that takes archive names as Latin-1 gives a CP932 name.
std::string Latin1ToUtf8(const std::string& bytes);

}  // namespace vorn::test
