#pragma once
// Form encoding of a request body byte by byte: ASCII letters and digits stay,
// a blank becomes "+", every other byte "%" and two upper-case hex digits, so
// Shift-JIS bytes, colons and separators reach the server unchanged.

#include <string>
#include <string_view>

namespace vorn::platform::net {

std::string FormEncode(std::string_view bytes);

// Percent-encoding of one part of a URL path: ASCII letters, digits and
// "-._~" stay, every other byte becomes "%" and two upper-case hex digits.
std::string PercentEncodePathPart(std::string_view bytes);

}  // namespace vorn::platform::net
