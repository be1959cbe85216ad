#pragma once
// One assignment for a value or a fixed array of values, so that code which
// walks pairs of program-wide values and their kept copies treats both alike.

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace vorn {

template <class T>
void CopyValue(T& to, const T& from) {
  to = from;
}
// Arrays of numbers are copied as one block of bytes of known size, which
// the compiler writes out as a few moves (a copy element by element became a
// call to move memory for each small array, and the outline and carried-state
// copies make tens of thousands of them a repaint).
template <class T, std::size_t N>
void CopyValue(T (&to)[N], const T (&from)[N]) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(to, from, sizeof to);
}

}  // namespace vorn
