#pragma once
// One assignment for a value or a fixed array of values, so that code which
// walks pairs of program-wide values and their kept copies treats both alike.

#include <algorithm>
#include <cstddef>

namespace vorn {

template <class T>
void CopyValue(T& to, const T& from) {
  to = from;
}
template <class T, std::size_t N>
void CopyValue(T (&to)[N], const T (&from)[N]) {
  std::copy(from, from + N, to);
}

}  // namespace vorn
