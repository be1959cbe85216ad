/*
 * Makes a uniquely named folder under /tmp for a test, removes it with its contents, and reads and
 * writes whole files for tests.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn::test {

namespace fs = vorn::platform::fs;

TempFolder::TempFolder() {
  std::string pattern = "/tmp/vorn-test-XXXXXX";
  // Replaces the X's in pattern itself, so it needs a writable buffer.
  char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = vorn::platform::text::FromUtf8(made);
}

TempFolder::~TempFolder() { fs::RemoveTree(path_); }

std::string TempFolder::operator/(const std::string& name) const { return fs::JoinPath(path_, name); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  fs::ForceDirectories(fs::ExtractFileDir(path));
  // A failure here only returns to the caller, which goes on unless it checks.
  ASSERT_TRUE(fs::WriteFile(path, bytes)) << path;
}

std::string ReadBytes(const std::string& path) {
  auto bytes = fs::ReadFile(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes ? *bytes : std::string();
}

}  // namespace vorn::test
