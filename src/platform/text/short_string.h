#pragma once
// ShortString<N>: the on-disk short string of the record files: one length byte
// followed by N bytes of capacity. Records store it whole, including whatever
// bytes lie behind the text, so assigning keeps those bytes as they were.
// A store never cuts unasked (fixed_text.h): assign and operator= take a text
// that fits, AssignCut is the cut a caller names.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "platform/text/fixed_text.h"

namespace vorn::platform::text {

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 bytes");
  std::uint8_t len;
  char data[N];

  static constexpr std::size_t kCapacity = N;

  // The text; a length byte beyond the capacity is read as the capacity.
  std::string str() const {
    std::size_t n = len <= N ? len : N;
    return std::string(data, n);
  }
  std::string_view view() const {
    std::size_t n = len <= N ? len : N;
    return std::string_view(data, n);
  }

  // Stores the text, which must fit: a longer one is a program error, told
  // to the handler of fixed_text.h, and then cut as AssignCut does. The
  // bytes behind the new text are left untouched.
  void assign(std::string_view s) {
    CheckFixedStore(s, N);
    AssignCut(s);
  }
  // Stores as much of the text as fits, cut at the capacity without
  // splitting a double-byte character: for the stores that must cut.
  void AssignCut(std::string_view s) {
    std::size_t n = CutPoint(s, N);
    std::memcpy(data, s.data(), n);
    len = static_cast<std::uint8_t>(n);
  }
  ShortString& operator=(std::string_view s) {
    assign(s);
    return *this;
  }

  // Empties the string and zeroes the bytes behind it.
  void clear() {
    len = 0;
    std::memset(data, 0, N);
  }

  bool empty() const { return len == 0; }
  std::size_t size() const { return len <= N ? len : N; }

  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  friend bool operator!=(const ShortString& a, std::string_view b) { return a.view() != b; }
};

}  // namespace vorn::platform::text
