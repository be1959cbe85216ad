/*
 * Reads numbers from cell texts and finds or blanks out marks in them. Both parsers trim first and
 * then demand that the whole remaining text is a number, so a partly readable cell gives nullopt
 * and not a value cut short. The mark search moves by whole characters, and blanking keeps the
 * length of the text.
 */
#include "openings/cell_numbers.h"

#include <cerrno>
#include <charconv>
#include <limits>

#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;

std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) {
    // A trail byte is never <= 0x20, so this cannot cut a character.
    --e;
  }
  return std::string(s.substr(b, e - b));
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view s) {
  std::string t = TrimBlanks(s);
  if (t.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (t[0] == '+' || t[0] == '-') {
    negative = t[0] == '-';
    i = 1;
  }
  if (i == t.size()) return std::nullopt;
  long long v = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // The bound is one above the largest value so that "-2147483648" gets through; stopping here
    // also keeps v from overflowing on long digit strings. An unsigned 2147483648 is refused by
    // the range check below.
    if (v > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(v);
}

std::optional<double> ParseDecimalNumber(std::string_view s) {
  std::string t = TrimBlanks(s);
  if (t.empty()) return std::nullopt;
  std::size_t start = 0;
  if (t[0] == '+') {
    start = 1;  // from_chars takes "-" but not "+"
    // With the plus skipped, "+-5" would otherwise be read as -5.
    if (t.size() > 1 && (t[1] == '+' || t[1] == '-')) return std::nullopt;
  }
  bool digit = false;
  for (char c : t) digit = digit || (c >= '0' && c <= '9');
  // from_chars also accepts "inf" and "nan"; asking for a digit keeps them out.
  if (!digit) return std::nullopt;
  double v = 0;
  const char* first = t.data() + start;
  const char* last = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  // Text left over, as in "12x", and values out of range, as in "1e999", are both refused.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return v;
}

std::size_t FindText(std::string_view s, std::string_view needle) {
  if (needle.empty()) return 0;
  for (std::size_t i = 0; i + needle.size() <= s.size(); i += text::CharLength(s, i)) {
    if (s.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string_view::npos;
}

std::string BlankOut(std::string_view s, std::string_view mark, bool firstOnly) {
  std::string out(s);
  std::size_t from = 0;
  // FindText answers 0 for an empty mark, so without this test the loop would never end.
  while (!mark.empty()) {
    std::size_t p = FindText(std::string_view(out).substr(from), mark);
    if (p == std::string_view::npos) break;
    p += from;
    // Same length in and out, so positions found earlier stay valid.
    out.replace(p, mark.size(), mark.size(), ' ');
    from = p + mark.size();
    if (firstOnly) break;
  }
  return out;
}

}  // namespace vorn
