#pragma once
// A typed text as a fixed record keeps it: never cut. A text longer than its
// record is refused aloud; only the blanks around it may go, which a number
// typed right-aligned carries without its value changing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The text a record of `capacity` bytes keeps for `typed`: the typed text
// when it fits; else the typed text without the half-width blanks before and
// after it when that fits; none when even that is longer than the record.
std::optional<std::string> TextFittingRecord(std::string_view typed, std::size_t capacity);

}  // namespace vorn
