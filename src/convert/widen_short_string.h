#pragma once
// Copying an older, shorter text field into the wider field that replaced it.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

// A short string into a larger one: length and text kept, the rest zero.
template <std::size_t From, std::size_t To>
void WidenShortString(const ShortString<From>& from, ShortString<To>& to) {
  static_assert(From <= To, "a converted text never shrinks");
  to.clear();
  to.len = from.len <= From ? from.len : static_cast<std::uint8_t>(From);
  for (std::size_t i = 0; i < From; ++i) to.data[i] = from.data[i];
}

}  // namespace vorn
