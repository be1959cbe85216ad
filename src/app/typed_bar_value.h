#pragma once
// A count or pitch typed into the cell of a bar row ("本12", "本3.2",
// "@200"), once the cell's marks are blanked: the number check every such
// cell runs, reading the row's two values from it, and the message for one
// typed on a row that has no bar size yet.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The largest count or pitch a bar row takes.
inline constexpr std::int32_t kBarValueMax = 30000;

// A count or pitch typed on a row without a bar size: such a row holds none,
// so the size is asked for first.
inline constexpr char kBarSizeFirstMessage[] = "鉄筋径を先に入力して下さい。";

// True when every character is a digit, "." or a blank and at least one is a
// digit or ".".
bool IsPlainNumberText(std::string_view text);

// One count or pitch 0 ... kBarValueMax; blanks alone are 0 (the cell's mark
// typed alone). A text that is no plain number (letters, a sign, a
// hexadecimal number), no whole number or outside is refused after the
// number check's message: nullopt.
std::optional<std::int32_t> CheckedBarValue(const std::string& text);

// The two values of a row: the counts of its first and second size, or the
// pitch and 0.
struct TBarValues {
  std::int32_t Value1 = 0;
  std::int32_t Value2 = 0;
};

// Reads the text of a count-or-pitch cell, its marks blanked, by the row's
// mode (a pitch or counts) and number of sizes: a pitch, or the count of one
// size, is the number; counts of two sizes are typed "first.second", or as
// their total, whose larger half goes to the first size; a row without a
// size holds 0 and 0 (though counts "first.second" are read whatever the
// sizes). nullopt after the message of a part CheckedBarValue refuses.
std::optional<TBarValues> ReadBarValues(const std::string& text, bool pitch, std::int32_t sizes);

}  // namespace vorn
