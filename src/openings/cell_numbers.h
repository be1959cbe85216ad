#pragma once
// Number and text helpers of the grid cells of the opening and composite
// windows: trimming, strict whole numbers, decimals, and searching a CP932
// text for a multi-byte mark without matching inside another character.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The text without leading and trailing blanks and control bytes.
std::string TrimBlanks(std::string_view s);

// A whole number with an optional sign, blanks around it allowed; nothing
// else (no decimals, no exponent). Empty or anything else gives nullopt.
std::optional<std::int32_t> ParseWholeNumber(std::string_view s);

// A decimal number ("12", "-0.5", ".25", "1e3"), blanks around it allowed.
std::optional<double> ParseDecimalNumber(std::string_view s);

// Position of `needle` in `s` starting on a character boundary; npos when absent.
std::size_t FindText(std::string_view s, std::string_view needle);

// Replaces every occurrence of `mark` (on character boundaries) by as many blanks.
std::string BlankOut(std::string_view s, std::string_view mark, bool firstOnly = false);

}  // namespace vorn
