#pragma once
// One assignment for a value or a fixed array of values, so that code which
// walks pairs of program-wide values and their kept copies treats both alike.

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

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

namespace value_copy_detail {
// Stands for a field of any type in a brace initialiser.
struct TAnyField {
  template <class T>
  operator T() const;
};
// Whether T{fields...} is well formed.
template <class Void, class T, class... Fields>
struct TBraces : std::false_type {};
template <class T, class... Fields>
struct TBraces<std::void_t<decltype(T{std::declval<Fields>()...})>, T, Fields...> : std::true_type {};
template <class T, class... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (TBraces<void, T, Fields..., TAnyField>::value) {
    return FieldCount<T, Fields..., TAnyField>();
  } else {
    return sizeof...(Fields);
  }
}
}  // namespace value_copy_detail

// The number of fields of a record without base classes or array fields (as
// many values as a brace initialiser takes): code that copies a record field
// by field checks it names them all. Its size alone would not tell a small
// field added where the record had padding.
template <class T>
inline constexpr std::size_t kFieldCount = value_copy_detail::FieldCount<T>();

}  // namespace vorn
