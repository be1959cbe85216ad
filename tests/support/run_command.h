#pragma once
// Runs a shell command of a test (pdftotext and the like) and returns what it
// wrote to its standard output once it has ended.

#include <cstdio>
#include <string>

namespace vorn::test {

inline std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* f = popen(command.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  pclose(f);
  return out;
}

}  // namespace vorn::test
