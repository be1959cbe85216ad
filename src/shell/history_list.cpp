#include "shell/history_list.h"

#include <cstdlib>

#include "app/text_routines.h"
#include "platform/registry/registry.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace reg = platform::registry;
namespace txt = platform::text;

void THistoryList::Add(const std::string& text) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (txt::EqualsIgnoreAsciiCase(items_[i], text)) {
      std::string existing = items_[i];
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      items_.insert(items_.begin(), existing);
      return;
    }
  }
  items_.insert(items_.begin(), text);
  if (static_cast<int>(items_.size()) > maxCount_) items_.resize(static_cast<std::size_t>(maxCount_));
}

void THistoryList::LoadFromRegistry(const std::string& key) {
  items_.clear();
  // The count is written as decimal text; anything else counts as 0.
  std::string countText = reg::ReadString(key, "Count", "0");
  int n = Str_IsDigits(countText) && !countText.empty() && countText.size() < 6 ? std::atoi(countText.c_str()) : 0;
  // Only the first MaxCount values can stay in the list; a count written by
  // something else must not make us read thousands of values.
  if (n > maxCount_) n = maxCount_;
  for (int i = n - 1; i >= 0; --i) Add(reg::ReadString(key, "H" + std::to_string(i), "BUG"));
}

void THistoryList::SaveToRegistry(const std::string& key) const {
  reg::WriteString(key, "Count", std::to_string(items_.size()));
  for (std::size_t i = 0; i < items_.size(); ++i) reg::WriteString(key, "H" + std::to_string(i), items_[i]);
}

}  // namespace vorn
