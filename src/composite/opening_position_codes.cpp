/*
 * Translates between position codes and held wall edges through one table, searched by code one
 * way and by edges the other; the slit conversion builds on the decoded edges.
 */
#include "composite/opening_position_codes.h"

#include <array>

namespace vorn {

namespace {

struct TCodeHolds {
  std::int32_t Code;
  TOpeningHolds Holds;  // left, right, bottom, top
};

// The rows are all different, so a search by edges has one possible match.
constexpr std::array<TCodeHolds, 15> kCodes{{
    {1, {true, false, true, false}},
    {2, {false, false, true, false}},
    {3, {false, true, true, false}},
    {4, {true, false, false, false}},
    {5, {false, false, false, false}},
    {6, {false, true, false, false}},
    {7, {true, false, false, true}},
    {8, {false, false, false, true}},
    {9, {false, true, false, true}},
    {10, {true, true, true, false}},
    {11, {true, true, false, false}},
    {12, {true, true, false, true}},
    {13, {true, false, true, true}},
    {14, {false, false, true, true}},
    {15, {false, true, true, true}},
}};

bool Same(const TOpeningHolds& a, const TOpeningHolds& b) {
  return a.Left == b.Left && a.Right == b.Right && a.Bottom == b.Bottom && a.Top == b.Top;
}

}  // namespace

TOpeningHolds OpeningHoldsOf(std::int32_t code) {
  // 307 is looked up as 7, left and top; 100 becomes 0, which has no row.
  const std::int32_t c = code % 100;
  for (const TCodeHolds& e : kCodes) {
    if (e.Code == c) return e.Holds;
  }
  return {};
}

std::int32_t OpeningPositionCode(const TOpeningHolds& holds) {
  TOpeningHolds h = holds;
  // All four edges is the one combination without a row; dropping the bottom makes it match 12.
  if (h.Left && h.Right && h.Bottom && h.Top) h.Bottom = false;
  for (const TCodeHolds& e : kCodes) {
    if (Same(e.Holds, h)) return e.Code;
  }
  return 5;
}

std::int32_t SlitCodeAtOpening(std::int32_t sideCode, std::int32_t openingCode) {
  const TOpeningHolds h = OpeningHoldsOf(openingCode);
  switch (sideCode) {
    // Opening code 4 turns side 4 into 8; code 11 holds both ends and leaves 4.
    case 4: return h.Left && !h.Right ? 8 : 4;
    case 5: return h.Bottom && !h.Top ? 9 : 5;
    case 6: return h.Right && !h.Left ? 10 : 6;
    case 7: return h.Top && !h.Bottom ? 11 : 7;
    default: return sideCode;
  }
}

}  // namespace vorn
