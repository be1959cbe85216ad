#pragma once
// Sums of totals kept as fixed-point texts ("12.50", "-3.5") by whole units.
// Adding two such texts through a number and formatting the sum again gives
// the text of the exact decimal sum as long as the numbers are small enough
// for the number type to tell their last decimal apart; the totals of a run
// add hundreds of thousands of such texts, and whole units spare them the
// parsing and the decimal formatting.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// Magnitudes (in units of the last decimal) below which the formatters give
// exactly the text of the decimal sum of two fixed-point texts:
// Num_Str2D of a double or long double sum (x < 10^7),
inline constexpr std::int64_t kExactCentsDouble = 1000000000;
// Num_Str2 of a float sum (x < 41,943.04: half a float step stays below a
// fifth of a cent, far from the rounding of the text and from its 0.0049
// correction),
inline constexpr std::int64_t kExactCentsFloat = std::int64_t{1} << 22;
// Num_Str1 of a float sum, also of two floats added in float (x < 13,107.2).
inline constexpr std::int64_t kExactTenthsFloat = std::int64_t{1} << 17;

// The value of a plain fixed-point text times 10^decimals: an optional "-",
// 1 to 9 digits, and optionally "." with 1 to `decimals` digits ("-0.5" is
// -50 units with 2 decimals). False for every other text (blanks, "+",
// exponents, more decimals, "5.", ".5"), which callers hand to their general
// parsing. `decimals` is 1 or 2.
bool FixedTextUnits(std::string_view text, int decimals, std::int64_t& units);

// The text the program's formatters give for units / 10^decimals: exactly
// `decimals` decimals, "0" before the point below 1, "-" only for a value
// below zero ("-0.05", "0.00").
std::string FixedUnitsText(std::int64_t units, int decimals);

// Whether the text is the zero of `decimals` (2 or 1) decimals, "0.00" or
// "0.0": most texts of a run's totals are, and the test is inline.
inline bool IsZeroText(std::string_view text, int decimals) {
  const char* d = text.data();
  if (decimals == 2) return text.size() == 4 && d[0] == '0' && d[1] == '.' && d[2] == '0' && d[3] == '0';
  return text.size() == 3 && d[0] == '0' && d[1] == '.' && d[2] == '0';
}

// a + b as FixedUnitsText, when both are plain fixed-point texts and each of
// them and the sum is below `limit` units in magnitude; false otherwise (text
// untouched).
bool SumOfFixedTexts(std::string_view a, std::string_view b, int decimals, std::int64_t limit, std::string& text);

}  // namespace vorn
