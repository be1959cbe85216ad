#pragma once
// Text helpers of the shared calculation routines: searches that never match
// inside a double-byte character (its trail byte may look like "N", "d" or
// "m"), the blank trim of option texts, and the reading of option texts as
// numbers with a message that names the option when they are none.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// Byte position of the first occurrence of `needle` at or after `from` that
// starts on a character boundary; npos when there is none.
std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from = 0);
inline bool ContainsText(std::string_view s, std::string_view needle) {
  return FindText(s, needle) != std::string_view::npos;
}

// Byte position of the first single-byte character at or after `from` that is
// the ASCII letter in either case; npos when there is none.
std::size_t FindLetterAnyCase(std::string_view s, char letter, std::size_t from = 0);

// The text without leading and trailing blanks and control characters.
std::string_view TrimBlanks(std::string_view s);

// Reads a decimal number (optional sign, digits with an optional point and
// exponent, blanks around it allowed); false when the text is no number.
bool ParseNumber(std::string_view text, long double& value);
// Reads an integer (optional sign, digits, blanks around it allowed).
bool ParseInteger(std::string_view text, std::int64_t& value);

// The window that holds most options of the calculation.
inline constexpr char kCalcOptionsWindow[] = "積算基準";

// The value of an option text; a text that is no number throws TCalcError
// naming the option (`what`), the text and the window that holds it, where
// the user mends it.
long double OptionNumber(std::string_view text, std::string_view what, std::string_view window);
// The same for an option that must be an integer.
std::int32_t OptionInteger(std::string_view text, std::string_view what, std::string_view window);

}  // namespace vorn
