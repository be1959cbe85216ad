#pragma once
// The short form of a second bar size: in "D13.16" the "16" names D16, the
// bar name whose first character, replaced by ".", occurs in the text.

#include <cstdint>
#include <string_view>

namespace vorn {

// The BarNames row (1 ... 100) named in short form in the text: the last row
// whose name with its first character replaced by "." occurs in the text,
// preferring the last one that starts like the name of row `firstRow`;
// 0 when none does.
std::int32_t ShortFormSecondBar(std::string_view text, std::int32_t firstRow);

}  // namespace vorn
