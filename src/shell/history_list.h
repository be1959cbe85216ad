#pragma once
// The recent-projects list: folder paths, most recent first, at most
// `MaxCount` entries; equal entries are found without regard to letter case.
// It is kept in the registry stand-in as the values "Count" (decimal text)
// and "H0" ... under one key, "H0" the most recent.

#include <string>
#include <vector>

namespace vorn {

class THistoryList {
 public:
  explicit THistoryList(int maxCount = 32) : maxCount_(maxCount) {}

  // Puts the text at the top. An entry equal to it in any letter case moves
  // to the top with its own spelling; otherwise the text is inserted and the
  // entries beyond the maximum fall off the end.
  void Add(const std::string& text);
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  int MaxCount() const { return maxCount_; }
  const std::string& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
  const std::vector<std::string>& Items() const { return items_; }

  // Replaces the list with the registry values of `key`: "Count" entries
  // (0 when absent), an absent "H" value read as "BUG".
  void LoadFromRegistry(const std::string& key);
  // Writes "Count" and "H0" ... "H" + (Count - 1); values beyond stay as they are.
  void SaveToRegistry(const std::string& key) const;

 private:
  int maxCount_;
  std::vector<std::string> items_;
};

}  // namespace vorn
