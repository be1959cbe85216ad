#pragma once
// Text tests of the plan on CP932 names: a search never matches at the trail
// byte of a double-byte character. The search itself is the openings' one
// (one definition in the program).

#include <string>
#include <string_view>

#include "openings/cell_numbers.h"

namespace vorn {

inline bool ContainsText(std::string_view s, std::string_view needle) {
  return FindText(s, needle) != std::string_view::npos;
}

}  // namespace vorn
