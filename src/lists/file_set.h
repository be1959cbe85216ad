#pragma once
// A set of files that must change together: every file is first written under
// a temporary name beside its target, and only when all of them are written
// are the targets replaced. A failed write leaves every target as it was.

#include <string>
#include <utility>
#include <vector>

namespace vorn {

class TFileSet {
 public:
  void Add(std::string path, std::string bytes) { files_.emplace_back(std::move(path), std::move(bytes)); }
  // Throws platform::fs::RecordFileError naming the file that failed.
  void Commit();

 private:
  std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace vorn
