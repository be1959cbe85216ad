/*
 * Converts typed text to numbers strictly: the whole text must fit the grammar, and the output is
 * written only on success. The integer path strips sign and base prefix and range-checks an
 * unsigned magnitude. The real path first walks the text by hand to check its form, then lets
 * std::from_chars compute the value.
 */
#include "app/number_conversion.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "app/number_format.h"

namespace vorn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TryTextToInt(std::string_view text, std::int32_t& value) {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(text, negative);
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  std::uint64_t magnitude = 0;
  auto res = std::from_chars(text.data() + i, text.data() + text.size(), magnitude, base);
  // Parsing must reach the end of the text, so "12 " and "12a" fail. An unsigned target takes no
  // sign of its own, which refuses "--5".
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  // Hexadecimal texts may spell any 32-bit pattern ("$FFFFFFFF" is -1).
  if (base == 16) {
    if (magnitude > 0xFFFFFFFFull) return false;
    auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    // Negated in unsigned arithmetic, where "-$80000000" wraps to -2147483648 instead of
    // overflowing a signed value.
    value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
    return true;
  }
  // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  if (magnitude > limit) return false;
  // Widened to 64 bits first, as 2147483648 has no positive int32 form to negate.
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
  return true;
}

bool TryTextToFloat(std::string_view text, long double& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string_view t = text.substr(begin, end - begin);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." fails.
  // Words such as "inf" and "nan", which from_chars would accept, fail here too.
  std::size_t digits = 0;
  std::size_t start = i;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != t.size()) return false;
  long double v = 0.0L;
  // Starts behind the sign, because from_chars rejects a leading "+"; the minus is applied at the
  // end.
  auto res = std::from_chars(t.data() + start, t.data() + t.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    v = std::numeric_limits<long double>::infinity();
  } else if (res.ec != std::errc()) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace vorn
