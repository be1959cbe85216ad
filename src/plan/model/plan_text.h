#pragma once
// Text tests of the plan on CP932 names: a search never matches at the trail
// byte of a double-byte character.

#include <string>
#include <string_view>

namespace vorn {

// Byte position of `needle` in `s` starting on a character boundary, or npos.
std::size_t FindText(std::string_view s, std::string_view needle);
inline bool ContainsText(std::string_view s, std::string_view needle) {
  return FindText(s, needle) != std::string_view::npos;
}

}  // namespace vorn
