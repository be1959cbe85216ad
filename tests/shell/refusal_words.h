#pragma once
// The limits a refusal names in its words, read as a user reads them, and
// the texts that try a field at a limit: a field's words about its length
// must be true of the text they refuse.

#include <cstddef>
#include <string>
#include <vector>

namespace vorn::test {

struct NamedLimit {
  std::string Words;  // as the message says them (UTF-8), for failure messages
  std::size_t Bytes;  // the most bytes a text may hold by them
};

// The limits a message (CP932) names: "半角N文字" and "Nバイト" allow N bytes,
// "全角M文字" M full-width letters, two bytes each. The number may be
// written in half-width or full-width digits, blanks around it.
std::vector<NamedLimit> LimitsNamedIn(const std::string& message);

// The texts that try a field whose record keeps `bytes` bytes: at the limit
// in half-width letters, in full-width letters, and half-width letters
// ending in a full-width one (one byte over, as many letters as the limit);
// then one half-width and one full-width letter over the limit.
std::vector<std::string> TextsAtLimit(std::size_t bytes);

}  // namespace vorn::test
