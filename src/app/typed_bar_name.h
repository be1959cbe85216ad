#pragma once
// A bar size typed into a field that holds one. Such a field shows "D" when
// it holds no bar, and what the user types lands after that "D" (the caret
// stood behind it) or in its place (the text was selected): "D13", "DD13"
// and "13" all mean D13, whatever way the focus came in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The first (or, with `last`, the last) BarNames row 1 ... 100 named exactly
// `name`; 0 when none is. An empty name never matches the unnamed rows.
std::int32_t FindBarRow(std::string_view name, bool last);

// The message for a typed text that names no bar.
inline constexpr char kBarNotRegistered[] = "該当する鉄筋径が登録されていません。";

// The texts a typed bar entry may stand for, in the order to try: the text
// itself; the text without the no-bar "D" typed in front of it ("DD13",
// "DD13.D10"); the text with that "D" put in front ("13", "13.10").
std::vector<std::string> TypedBarReadings(std::string_view text);

// The BarNames row (1 ... 100) a typed text names: the last row whose name
// equals the first reading that names one; 0 when none does ("D" alone and
// an empty text name no row, even where rows have empty names).
std::int32_t TypedBarRow(std::string_view text);

// A typed text that leaves a bar field without a bar: empty, or the "D"
// that such a field shows.
bool IsNoBarText(std::string_view text);

// What a bar field takes from its typed text: the bar row it names, or 0 for
// no bar (IsNoBarText). False when the text is neither: the field refuses it
// with kBarNotRegistered.
bool ReadTypedBar(std::string_view text, std::int32_t& row);

}  // namespace vorn
