#pragma once
// A fresh temporary folder for one test, removed afterwards.

#include <string>

namespace vorn::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // CP932 path of the folder, without trailing "/".
  const std::string& path() const { return path_; }
  // path() + "/" + name.
  std::string operator/(const std::string& name) const;

 private:
  std::string path_;
};

// Writes bytes into a file below a folder, creating folders as needed.
void WriteBytes(const std::string& path, const std::string& bytes);
// Reads a whole file; fails the test when it is missing.
std::string ReadBytes(const std::string& path);

}  // namespace vorn::test
