#pragma once
// What a typed size, bar designation or multiplier does to the entry being
// edited, and which bar row and role every cell of the bar grid "sgrIron"
// has on each page.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "lists/member_lists.h"

namespace vorn {

enum class TBarCellRole { None, Diameter, Values, Times };

struct TBarCell {
  std::int32_t slot = 0;
  TBarCellRole role = TBarCellRole::None;
};

// The slot and role of cell (col, row) of the bar grid of page `kind`:
// footing and wall (1 diameter, 2 count/pitch), column and pedestal (3 the
// multiplier of rows 10 and 11), girder (positions A, B, C across, the rows
// of each bar kind down), mat slab and slab (four zones of two columns; the
// "*" rows hold void counts under the first column of a zone).
TBarCell BarCellOf(std::int32_t kind, std::int32_t col, std::int32_t row);

// The two bar rows (indexes of BarNames) a typed designation names: a whole
// bar name ("D13"); two names around "." ("D13.D10"); a name and a shortened
// second one ("D13.10"); two names side by side ("D13D10", the earlier first).
// The cell's "D" may stand before what was typed or have been typed over
// ("13", "13.10": TypedBarReadings). (0, 0) when it names no bar.
std::pair<std::int32_t, std::int32_t> ReadDiameterText(std::string_view text);
// A diameter text that leaves the row without a bar on purpose: empty, the
// cell's "D", or zeros after it or in its place ("0", "D0": no defaults).
bool KeepsBarCellEmpty(std::string_view text);
// Stores the designation's bar rows in the slot and returns the cell text
// ("D" for none, "D13", "D13.D10").
std::string ParseDiameterCell(TMemberLists& m, std::string_view text, std::int32_t slot);

// Reads a typed multiplier (letters blanked, empty as 0, 0..30000 with the
// check's messages, 0 on failure), stores it and returns its text ("×3").
std::string ParseTimesCell(TMemberLists& m, std::string_view text, std::int32_t slot);

// Stores a typed size in the field that the size grid shows at (col, row)
// after the range check -99.99 .. 99.99 (its message; false and nothing
// stored when outside). Cells without a numeric field store nothing.
bool StoreSizeValue(TMemberLists& m, float value, std::int32_t row, std::int32_t col);

}  // namespace vorn
