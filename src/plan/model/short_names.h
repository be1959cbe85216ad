#pragma once
// Names of a few bytes (member types, font faces) compared and copied where
// tens of thousands are a paint: here, without a call.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorn {

namespace short_names {

template <class Word>
Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// n bytes at p and q, compared a word at a time; the last word of a length
// that is not a whole number of words overlaps the one before it.
inline bool SameBytes(const char* p, const char* q, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (Load<std::uint64_t>(p + i) != Load<std::uint64_t>(q + i)) return false;
    }
    return Load<std::uint64_t>(p + n - 8) == Load<std::uint64_t>(q + n - 8);
  }
  if (n >= 4) {
    return Load<std::uint32_t>(p) == Load<std::uint32_t>(q) &&
           Load<std::uint32_t>(p + n - 4) == Load<std::uint32_t>(q + n - 4);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != q[i]) return false;
  }
  return true;
}

}  // namespace short_names

inline bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && short_names::SameBytes(a.data(), b.data(), a.size());
}

// Copies a name (from a string or a record's bytes) that mostly is the one
// there already: told without a call.
inline void CopyName(std::string& to, std::string_view from) {
  if (to.size() != from.size() || !short_names::SameBytes(to.data(), from.data(), from.size())) {
    to.assign(from.data(), from.size());
  }
}

}  // namespace vorn
