/*
 * Byte-exact search that steps by whole CP932 characters; an empty needle is found at 0, an absent
 * one gives npos.
 */
#include "plan/model/plan_text.h"

#include "platform/text/cp932.h"

namespace vorn {

std::size_t FindText(std::string_view s, std::string_view needle) {
  if (needle.empty()) return 0;
  for (std::size_t pos = 0; pos + needle.size() <= s.size();
       pos += platform::text::CharLength(s, pos)) {
    if (s.compare(pos, needle.size(), needle) == 0) return pos;
  }
  return std::string_view::npos;
}

}  // namespace vorn
