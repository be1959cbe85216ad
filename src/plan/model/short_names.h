#pragma once
// Member type names (a few bytes each) compared where tens of thousands are
// compared a paint: byte by byte here, without a call.

#include <cstddef>
#include <string>

namespace vorn {

inline bool SameName(const std::string& a, const std::string& b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != q[i]) return false;
  }
  return true;
}

}  // namespace vorn
