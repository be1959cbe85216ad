/*
 * Searches CP932 text character by character and reads option texts as numbers. The searches step
 * with CharLength, so a trail byte is never taken for a letter. The parsers trim the text, take
 * off the sign and accept it only if the rest is used up; the Option functions turn their false
 * result into a TCalcError.
 */
#include "calc/core/calc_text.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "calc/core/calc_errors.h"
#include "platform/text/cp932.h"

namespace vorn {

using platform::text::CharLength;

std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= s.size() ? from : std::string_view::npos;
  // The walk starts at 0 even for a later `from`, because character boundaries are only known from
  // the start. With a double-byte character before "N" and `from` 1, it visits 0 and 2 and finds
  // "N" at 2.
  std::size_t i = 0;
  while (i < s.size()) {
    if (i >= from && s.compare(i, needle.size(), needle) == 0) return i;
    i += CharLength(s, i);
  }
  return std::string_view::npos;
}

std::size_t FindLetterAnyCase(std::string_view s, char letter, std::size_t from) {
  // The cast is needed because toupper is undefined for negative char values, which bytes from
  // 0x80 up may be.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t len = CharLength(s, i);
    if (len == 1 && i >= from && (s[i] == upper || s[i] == lower)) return i;
    i += len;
  }
  return std::string_view::npos;
}

// The bytes are compared unsigned, otherwise double-byte characters could count as blanks. The
// result points into `s`, which must outlive it.
std::string_view TrimBlanks(std::string_view s) {
  std::size_t first = 0;
  while (first < s.size() && static_cast<unsigned char>(s[first]) <= ' ') ++first;
  std::size_t last = s.size();
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= ' ') --last;
  return s.substr(first, last - first);
}

// `value` is written only on success. The sign is taken off first because from_chars accepts no
// plus; "+-5" is refused, since a second sign is no digit.
bool ParseNumber(std::string_view text, long double& value) {
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // A digit or a point must start the number (from_chars would take "inf").
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.')) return false;
  long double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  // Text left over fails the whole number: "12m" gives false, not 12.
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || !std::isdigit(static_cast<unsigned char>(t.front()))) return false;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // "3.0" fails here because reading stops at the point, and a number too large for 64 bits fails
  // through `ec`.
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  value = negative ? -v : v;
  return true;
}

namespace {

[[noreturn]] void ThrowOptionText(std::string_view text, std::string_view what, std::string_view window,
                                  const char* expected) {
  std::string message(what);
  message += "「";
  message += text;
  message += "」が";
  message += expected;
  message += "ではありません。\r\n";
  message += window;
  message += "の設定を確認してください。";
  throw TCalcError(message);
}

}  // namespace

// An empty text is an error here, not zero.
long double OptionNumber(std::string_view text, std::string_view what, std::string_view window) {
  long double value = 0;
  if (!ParseNumber(text, value)) ThrowOptionText(text, what, window, "数値");
  return value;
}

std::int32_t OptionInteger(std::string_view text, std::string_view what, std::string_view window) {
  std::int64_t value = 0;
  // The range is checked in 64 bits before the cast, so "2147483648" throws instead of wrapping to
  // a negative number.
  if (!ParseInteger(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    ThrowOptionText(text, what, window, "整数");
  return static_cast<std::int32_t>(value);
}

}  // namespace vorn
