#pragma once
// CP932 (Shift-JIS) text: every std::string of the program holds CP932 bytes.
// Conversion to UTF-8/UTF-16 happens only at the edges (GUI, disk names, terminal).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform::text {

// True when the byte starts a double-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByte(unsigned char c);

// Length in bytes (1 or 2) of the character that starts at byte `pos`.
// A lead byte at the very end of the text counts as one byte.
std::size_t CharLength(std::string_view s, std::size_t pos);

// True when byte `pos` is the second byte of a double-byte character.
bool IsTrailByteAt(std::string_view s, std::size_t pos);

// The largest prefix length <= maxBytes that does not split a character.
std::size_t CutPoint(std::string_view s, std::size_t maxBytes);

// The prefix of at most maxBytes bytes that never ends in half a character.
std::string CutBytes(std::string_view s, std::size_t maxBytes);

// Position of the first (last) ASCII byte `c` that is a character of its own,
// never the trail byte of a double-byte character; npos when absent.
std::size_t FindChar(std::string_view s, char c, std::size_t from = 0);
std::size_t FindLastChar(std::string_view s, char c);
// Position of the first occurrence of `needle` that starts on a character
// boundary at or after `from`; npos when absent.
std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from = 0);

// The characters that the scans above (the trail-byte test, the cut and
// the searches, each stepping from the text's first byte) have stepped over
// on the calling thread so far. A reader that searches from a text's start
// for every entry steps over the square of the text's length: tests count
// a reader's work by it, where a clock would count the machine's load.
std::uint64_t ScannedCharacters();

// ASCII-only case mapping; double-byte characters are left untouched.
std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// The position of the first control character (a byte below 0x20, or 0x7F),
// npos when there is none: no lead or trail byte of a double-byte character
// falls there, so a byte scan is exact.
std::size_t FindControlCharacter(std::string_view s);
bool HasControlCharacter(std::string_view s);

// Whether a character is a control character: C0, DEL, C1, and the line and
// paragraph separators U+2028 and U+2029.
bool IsControlCodePoint(char32_t c);

// How a message names a character it cannot show (one without a glyph, or
// one CP932 has no code for): "U+" and at least four upper-case hex digits.
std::string CodePointName(char32_t c);

// Conversions. Bytes that cannot be converted become '?' (U+FFFD for UTF-8
// and UTF-16 targets); the conversions never fail.
std::string ToUtf8(std::string_view cp932);
std::string FromUtf8(std::string_view utf8);
std::u16string ToUtf16(std::string_view cp932);
std::string FromUtf16(std::u16string_view utf16);

// The first character of the UTF-8 text that CP932 has no code for (a broken
// byte counts as U+FFFD); none when the whole text converts. It is what
// FromUtf8 and FromUtf16 replace by '?': a character they write as a CP932
// character fits, also where reading it back gives its CP932 form rather
// than itself (〜 U+301C, − U+2212, ‖ U+2016, — U+2014, ¢ £ ¬, and ¥ U+00A5
// and ‾ U+203E as the single bytes 5C and 7E).
std::optional<char32_t> FirstUnrepresentable(std::string_view utf8);
// True when it finds none.
bool IsRepresentable(std::string_view utf8);

}  // namespace vorn::platform::text
