#pragma once
// The descriptor this process holds open on a file, found through
// /proc/self/fd: for tests that close a file behind the back of the code
// that writes it, as a stray close elsewhere in the program would.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace vorn::test {

// The descriptor open on a file whose path (as the system names it) the
// predicate takes; -1 when there is none.
inline int OpenDescriptorOf(const std::function<bool(const std::filesystem::path&)>& isTheFile) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    std::error_code linkError;
    const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), linkError);
    if (!linkError && isTheFile(target)) return std::stoi(entry.path().filename().string());
  }
  return -1;
}

}  // namespace vorn::test
