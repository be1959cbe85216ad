#include "app/record_text_fit.h"

namespace vorn {

std::optional<std::string> TextFittingRecord(std::string_view typed, std::size_t capacity) {
  if (typed.size() <= capacity) return std::string(typed);
  // A trail byte is never a blank: trimming cannot split a character.
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  const std::string_view trimmed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  if (trimmed.size() > capacity) return std::nullopt;
  return std::string(trimmed);
}

}  // namespace vorn
