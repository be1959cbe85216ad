#pragma once
// The position codes 1 ... 15 of an opening placed on a wall: which wall
// edges it is held against. The elevation click writes them, the slit hover
// reads them to tell an opening side that meets the wall's edge, and the
// wall calculation reads them from FixAll n. A code above 99 carries the
// length of a trailing name in its hundreds: its position is the code mod 100.
//
//   1 bottom, left end    2 bottom, between   3 bottom, right end
//   4 left end            5 free              6 right end
//   7 top, left end       8 top, between      9 top, right end
//  10 full width, bottom 11 full width       12 full width, top
//  13 full height, left  14 full height      15 full height, right

#include <cstdint>

namespace vorn {

// The wall edges an opening is held against.
struct TOpeningHolds {
  bool Left = false, Right = false, Bottom = false, Top = false;
};

// The holds of a position code (its value mod 100); none for a code
// outside 1 ... 15.
TOpeningHolds OpeningHoldsOf(std::int32_t code);

// The position code of an opening held against those edges. Full width
// (left and right) with both bottom and top is taken as against the top (12).
std::int32_t OpeningPositionCode(const TOpeningHolds& holds);

// The slit code of an opening side (4 left, 5 bottom, 6 right, 7 top) turned
// into 8 ... 11 when that side lies on the wall's edge: the opening is held
// against that edge only (a full-width opening's sides are not at an end,
// nor a full-height one's head or sill). Other codes come back unchanged.
std::int32_t SlitCodeAtOpening(std::int32_t sideCode, std::int32_t openingCode);

}  // namespace vorn
