/*
 * Turns bytes into ASCII text for form bodies and URL path parts, working on single bytes with no
 * notion of characters.
 */
#include "platform/net/form_encoding.h"

namespace vorn::platform::net {

namespace {

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The high half of the byte picks the first digit and the low half the second: 0x8A gives "%8A".
void AppendPercent(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

}  // namespace

std::string FormEncode(std::string_view bytes) {
  std::string out;
  // Three output bytes per input byte is the worst case, so the string never has to grow in the
  // loop.
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsAsciiAlnum(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      AppendPercent(out, c);
    }
  }
  return out;
}

std::string PercentEncodePathPart(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      AppendPercent(out, c);
    }
  }
  return out;
}

}  // namespace vorn::platform::net
