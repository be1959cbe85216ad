#pragma once
// Bar-size and bar-count texts of the opening and composite grids: "D13",
// "D13.D10", the short form "D13.16", and counts "本5", "本3.2". The bar
// sizes are rows 1 ... 100 of the program-wide BarNames table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

struct BarPair {
  std::int32_t First = 0;   // BarNames row, 0 none
  std::int32_t Second = 0;  // BarNames row of the second size, 0 none
};

struct CountPair {
  std::int32_t First = 0;
  std::int32_t Second = 0;
};

// The first row 1 ... 100 whose bar name equals the text; 0 when none does.
// An empty text never names the empty rows.
std::int32_t BarRowNamed(std::string_view name);

// The bar-row pair a diameter text names. A text equal to a bar name gives
// (that row, 0), the last such row; "A.B" gives the rows of A and B (first
// matches); "A.16" with A a bar name looks for a bar name whose first
// character replaced by "." occurs in the text, preferring one that starts
// like A. A field's "D" may stand before what was typed or have been typed
// over ("13", "13.10": TypedBarReadings). Anything else gives (0, 0).
BarPair ParseDiameterPair(std::string_view text);
// A typed diameter text to refuse: neither empty nor the "D" of no bar, and
// naming no bar.
bool NamesNoBar(std::string_view text);

// The normal text of a pair (BarNameOf): "D", "D13" or "D13.D10".
std::string DiameterPairText(BarPair pair);

// The count pair of a count text for the bar-row pair of the same direction.
// The first "本" is ignored; "c.d" gives (c, d); a single total over two
// sizes is shared out, the first size taking the larger half. A blank part
// counts 0. nullopt when a part is not a whole number.
std::optional<CountPair> ParseCountPair(std::string_view text, BarPair bars);

// "本" when c <= 0, "本" + c when d <= 0, else "本" + c + "." + d.
std::string CountPairText(std::int32_t c, std::int32_t d);

}  // namespace vorn
