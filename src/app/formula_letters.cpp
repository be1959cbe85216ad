#include "app/formula_letters.h"

#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Byte position of the first occurrence of `needle` at or after `from` that
// starts on a character boundary; npos when there is none.
std::size_t FindOnBoundary(std::string_view s, std::string_view needle, std::size_t from) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (i >= from && s.compare(i, needle.size(), needle) == 0) return i;
    i += platform::text::CharLength(s, i);
  }
  return std::string_view::npos;
}

}  // namespace

std::string Formula_ReplaceChar(std::string_view text, std::string_view letter,
                                std::string_view value) {
  std::string s(text);
  if (letter.empty()) return s;
  std::size_t from = 0;
  for (int n = 0; n < 100; ++n) {
    const std::size_t pos = FindOnBoundary(s, letter, from);
    if (pos == std::string::npos) break;
    s.replace(pos, letter.size(), value);
    from = pos + value.size();
  }
  return s;
}

}  // namespace vorn
