#pragma once
// Putting values in place of the letters of a formula text before it is
// evaluated (S and L of a slab's widths, A and B of the additional formulas).

#include <string>
#include <string_view>

namespace vorn {

// The text with each occurrence (at most 100) of the one-letter text replaced
// by the value text. The search never starts inside a double-byte character.
std::string Formula_ReplaceChar(std::string_view text, std::string_view letter,
                                std::string_view value);

}  // namespace vorn
