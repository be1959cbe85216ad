/*
 * Turns the limits that a refusal's wording states into byte counts, and builds the texts that try
 * a field at such a limit. A message is converted to UTF-8 and its full-width digits and blanks
 * are narrowed, so that one plain scan around each keyword finds the number. Limits come out
 * grouped by keyword, not in the order of the message. The trial texts are built separately, from
 * a byte count alone.
 */
#include "refusal_words.h"

#include <cctype>

#include "platform/text/cp932.h"

namespace vorn::test {

namespace {

// The message with its full-width digits and blanks as half-width ones.
std::string HalfWidthDigits(const std::string& utf8) {
  static const char* const kWide[] = {u8"０", u8"１", u8"２", u8"３", u8"４", u8"５", u8"６", u8"７", u8"８", u8"９"};
  std::string out = utf8;
  for (int d = 0; d < 10; ++d) {
    const std::string wide = kWide[d];
    // Each replacement leaves a single byte at this position, so the search goes on right behind
    // it.
    for (std::size_t at = out.find(wide); at != std::string::npos; at = out.find(wide, at + 1))
      out.replace(at, wide.size(), 1, static_cast<char>('0' + d));
  }
  const std::string wideBlank = u8"　";
  for (std::size_t at = out.find(wideBlank); at != std::string::npos; at = out.find(wideBlank, at + 1))
    out.replace(at, wideBlank.size(), 1, ' ');
  return out;
}

// The number written right after `at` (blanks skipped) and followed by
// `unit`; false when there is none.
bool NumberAfter(const std::string& s, std::size_t at, const std::string& unit, std::size_t& n) {
  while (at < s.size() && s[at] == ' ') ++at;
  const std::size_t digits = at;
  while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
  // Stops before std::stoul, which throws on an empty string.
  if (at == digits) return false;
  n = std::stoul(s.substr(digits, at - digits));
  while (at < s.size() && s[at] == ' ') ++at;
  return s.compare(at, unit.size(), unit) == 0;
}

// The number written right before `at` (blanks skipped); false when none.
bool NumberBefore(const std::string& s, std::size_t at, std::size_t& n) {
  while (at > 0 && s[at - 1] == ' ') --at;
  const std::size_t end = at;
  while (at > 0 && std::isdigit(static_cast<unsigned char>(s[at - 1]))) --at;
  if (at == end) return false;
  n = std::stoul(s.substr(at, end - at));
  return true;
}

// Starts the alphabet again when it runs out: the 27th half-width letter is A. The alphabet's size
// must be a multiple of letterBytes, or a letter would be split.
std::string Letters(const std::string& alphabet, std::size_t letterBytes, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += alphabet.substr((i * letterBytes) % alphabet.size(), letterBytes);
  return text;
}

}  // namespace

std::vector<NamedLimit> LimitsNamedIn(const std::string& message) {
  const std::string s = HalfWidthDigits(platform::text::ToUtf8(message));
  std::vector<NamedLimit> limits;
  const std::string letters = u8"文字";
  for (const auto& [key, width] : {std::pair<std::string, std::size_t>{u8"半角", 1}, {u8"全角", 2}}) {
    for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1)) {
      std::size_t n = 0;
      // The digits must follow the keyword directly, so 半角英数字で8文字 names no limit, while 全角4文字
      // gives 4 * 2 = 8 bytes.
      if (NumberAfter(s, at + key.size(), letters, n))
        limits.push_back({key + std::to_string(n) + letters, n * width});
    }
  }
  const std::string bytes = u8"バイト";
  for (std::size_t at = s.find(bytes); at != std::string::npos; at = s.find(bytes, at + 1)) {
    std::size_t n = 0;
    if (NumberBefore(s, at, n)) limits.push_back({std::to_string(n) + bytes, n});
  }
  return limits;
}

std::vector<std::string> TextsAtLimit(std::size_t bytes) {
  const std::string half = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string full = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  std::vector<std::string> texts;
  texts.push_back(Letters(half, 1, bytes));
  // An odd limit leaves one byte unfilled: 5 gives two letters, 4 bytes.
  if (bytes >= 2) texts.push_back(Letters(full, 2, bytes / 2));
  // For 5 this is ABCDＺ, five letters in 6 bytes. The guard keeps bytes - 1 from wrapping round at
  // zero.
  if (bytes >= 1) texts.push_back(Letters(half, 1, bytes - 1) + "Ｚ");
  texts.push_back(Letters(half, 1, bytes + 1));
  texts.push_back(Letters(full, 2, bytes / 2 + 1));
  return texts;
}

}  // namespace vorn::test
