/*
 * Edits a list of strings; every change made here ends in Changed(), so OnChange runs once the
 * items are in their new state.
 */
#include "platform/ui/strings.h"

#include <algorithm>

namespace vorn::platform::ui {

void TStrings::Set(int i, const std::string& s) {
  // at() throws on a bad index, a negative one included, and Changed() is then not reached.
  items_.at(static_cast<std::size_t>(i)) = s;
  Changed();
}

int TStrings::Add(const std::string& s) {
  items_.push_back(s);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int i, const std::string& s) {
  // An index past the end appends; a negative one inserts at the front.
  i = std::clamp(i, 0, Count());
  items_.insert(items_.begin() + i, s);
  Changed();
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  Changed();
}

void TStrings::Clear() {
  items_.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& s) const {
  auto it = std::find(items_.begin(), items_.end(), s);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

std::string TStrings::Text() const {
  std::string t;
  for (const std::string& s : items_) t += s + "\r\n";
  return t;
}

void TStrings::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    any = true;
    if (text[i] == '\r' || text[i] == '\n') {
      // Takes CR LF as one break; its LF would otherwise add an empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += text[i];
    }
  }
  // Keeps an unterminated last line; "a\r\nb\r\n" leaves none, so it gives two items, not three.
  if (any && !cur.empty()) lines.push_back(cur);
  Assign(lines);
}

void TStrings::Assign(const std::vector<std::string>& items) {
  items_ = items;
  Changed();
}

}  // namespace vorn::platform::ui
