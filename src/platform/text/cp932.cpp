/*
 * Walks CP932 text one character at a time and converts it to and from UTF-8 and UTF-16. A trail
 * byte can have the value of an ASCII letter, a backslash or even a lead byte, so the searches,
 * the cut and the case mapping step from byte 0 with CharLength to learn which bytes stand alone.
 * The conversions share Convert, which runs iconv and is given a replacement text and a skip
 * function that fits the source encoding.
 */
#include "platform/text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace vorn::platform::text {

namespace {

thread_local std::uint64_t scannedCharacters = 0;

// Adds the characters one scan stepped over to the thread's count as the
// scan ends, however it ends.
struct ScanCount {
  std::uint64_t steps = 0;
  ~ScanCount() { scannedCharacters += steps; }
};

}  // namespace

std::uint64_t ScannedCharacters() { return scannedCharacters; }

bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// `pos` must be a character boundary: in 83 5C, position 0 gives 2, but position 1 would be taken
// for a lone backslash and give 1. Inside the text the result is never 0, so a loop that adds it
// always advances.
std::size_t CharLength(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  if (IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size()) return 2;
  return 1;
}

// Steps to the character that covers `pos` and asks whether it starts earlier. With 41 83 5C and
// `pos` 2, the step at 1 has length 2, 1 + 2 > 2, and 1 differs from 2: true. A position past the
// end gives false.
bool IsTrailByteAt(std::string_view s, std::size_t pos) {
  ScanCount count;
  std::size_t i = 0;
  while (i < s.size()) {
    ++count.steps;
    std::size_t len = CharLength(s, i);
    if (i + len > pos) return i != pos;
    i += len;
  }
  return false;
}

std::size_t CutPoint(std::string_view s, std::size_t maxBytes) {
  if (maxBytes >= s.size()) return s.size();
  ScanCount count;
  std::size_t i = 0;
  while (i < s.size()) {
    ++count.steps;
    std::size_t len = CharLength(s, i);
    // With 41 83 5C and a limit of 2, the pair at 1 would end at 3, so the cut falls at 1.
    if (i + len > maxBytes) break;
    i += len;
  }
  return i;
}

std::string CutBytes(std::string_view s, std::size_t maxBytes) {
  return std::string(s.substr(0, CutPoint(s, maxBytes)));
}

std::size_t FindChar(std::string_view s, char c, std::size_t from) {
  ScanCount count;
  // Starts at 0 even when `from` is larger, since `from` may point into the middle of a pair.
  std::size_t i = 0;
  while (i < s.size()) {
    ++count.steps;
    std::size_t len = CharLength(s, i);
    if (len == 1 && i >= from && s[i] == c) return i;
    i += len;
  }
  return std::string_view::npos;
}

std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from) {
  ScanCount count;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    ++count.steps;
    // compare takes at most what is left of `s`, so a needle longer than the rest does not match.
    // An empty needle matches at the first character start at or after `from`, if there is one; an
    // empty text gives npos.
    if (i >= from && s.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string_view::npos;
}

std::size_t FindLastChar(std::string_view s, char c) {
  ScanCount count;
  std::size_t found = std::string_view::npos;
  std::size_t i = 0;
  while (i < s.size()) {
    ++count.steps;
    std::size_t len = CharLength(s, i);
    if (len == 1 && s[i] == c) found = i;
    i += len;
  }
  return found;
}

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Map>
std::string MapAscii(std::string_view s, Map map) {
  std::string out(s);
  std::size_t i = 0;
  while (i < out.size()) {
    std::size_t len = CharLength(out, i);
    // Trail bytes must stay: upper-casing the 61 of 83 61 would make it 83 41, another character.
    if (len == 1) out[i] = map(out[i]);
    i += len;
  }
  return out;
}

// Length of the UTF-8 sequence that starts with byte c (1 for a broken byte).
std::size_t Utf8SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  return 1;
}

// Length of the unit to skip when the input at `p` (with `left` bytes) cannot be converted.
using SkipFn = std::size_t (*)(const char* p, std::size_t left);

std::size_t SkipCp932(const char* p, std::size_t left) {
  return (left >= 2 && IsLeadByte(static_cast<unsigned char>(*p))) ? 2 : 1;
}
std::size_t SkipUtf8(const char* p, std::size_t) { return Utf8SequenceLength(static_cast<unsigned char>(*p)); }
std::size_t SkipUtf16(const char*, std::size_t) { return 2; }

// Runs one iconv conversion; an unconvertible or broken input unit is replaced by
// `replacement` (already in the target code) and the conversion goes on.
// `firstFailure`, when given, gets the input offset of the first such unit
// (npos when there is none).
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, SkipFn skipUnit,
                    std::size_t* firstFailure = nullptr) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  if (firstFailure) *firstFailure = std::string_view::npos;
  std::string out;
  out.reserve(in.size() * 2 + 8);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    // iconv moves its pointers past what it handled. A full buffer (E2BIG) only sends the loop
    // round again with an empty one; other errors stop at the unit that failed, so appending the
    // output before the replacement keeps the order.
    std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      if (firstFailure && *firstFailure == std::string_view::npos) {
        *firstFailure = static_cast<std::size_t>(inPtr - in.data());
      }
      out.append(replacement);
      std::size_t skip = skipUnit(inPtr, inLeft);
      // A sequence cut off at the end can claim more than is left: E3 81 asks for 3 with 2 left,
      // and without the clamp the unsigned `inLeft` would wrap.
      if (skip > inLeft) skip = inLeft;
      inPtr += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

// The code point of the UTF-8 sequence at `at`; U+FFFD for a broken one
// (a stray byte, a cut or overlong sequence, a surrogate).
char32_t CodePointAt(std::string_view utf8, std::size_t at) {
  constexpr char32_t kBroken = 0xFFFD;
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kBroken;
  const std::size_t length = Utf8SequenceLength(lead);
  // Keeps the payload bits of the lead byte, 0x0F for length 3: E3 81 82 goes 3, C1, 3042.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = at + k < utf8.size() ? static_cast<unsigned char>(utf8[at + k]) : 0;
    if ((next & 0xC0) != 0x80) return kBroken;
    c = (c << 6) | (next & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kBroken;
  return c;
}

}  // namespace

std::string UpperAscii(std::string_view s) { return MapAscii(s, AsciiUpper); }
std::string LowerAscii(std::string_view s) { return MapAscii(s, AsciiLower); }

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return LowerAscii(a) == LowerAscii(b);
}

std::size_t FindControlCharacter(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7F) return i;
  }
  return std::string_view::npos;
}

bool HasControlCharacter(std::string_view s) { return FindControlCharacter(s) != std::string_view::npos; }

bool IsControlCodePoint(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", SkipCp932);
}

std::string FromUtf8(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, "?", SkipUtf8); }

std::u16string ToUtf16(std::string_view cp932) {
  // The replacement is U+FFFD in little-endian order. Naming the byte order in the target keeps
  // iconv from writing a byte order mark, so the bytes are plain pairs.
  std::string bytes = Convert("UTF-16LE", "CP932", cp932, std::string_view("\xFD\xFF", 2), SkipCp932);
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string bytes;
  bytes.reserve(utf16.size() * 2);
  for (char16_t c : utf16) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return Convert("CP932", "UTF-16LE", bytes, "?", SkipUtf16);
}

std::optional<char32_t> FirstUnrepresentable(std::string_view utf8) {
  // The conversion itself decides: what it writes as a CP932 character
  // (〜 U+301C as 81 60, as ～ U+FF5E is) fits, what it replaces does not.
  std::size_t at = std::string_view::npos;
  // Only the offset matters here; the converted text is dropped. A failure is met with input left,
  // so `at` lies inside the text, as CodePointAt needs.
  Convert("CP932", "UTF-8", utf8, "?", SkipUtf8, &at);
  if (at == std::string_view::npos) return std::nullopt;
  return CodePointAt(utf8, at);
}

bool IsRepresentable(std::string_view utf8) { return !FirstUnrepresentable(utf8); }

}  // namespace vorn::platform::text
