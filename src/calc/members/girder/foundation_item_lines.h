#pragma once
// What the girder and the wall families of the sub-base items share: the
// line rule of their lines, the emptying of a line, and the slot loop that
// dispatches the items of the member's sub-base row.

#include <cstdint>
#include <string>

#include "calc/core/calc_records.h"

namespace vorn {

// The line from its formula: formula cut to 100 characters, result the
// 2-decimal value of the whole formula, quantity "=" result "*" PlaceCount.
void ItemLine_Write(TItemBlock& line, const std::string& formula);
// The same for further item 4..10.
void ExtraItemLine_Write(std::int32_t item, const std::string& formula);
// Further item 4..10 without a quantity, or with the result "0.00".
void ExtraItemLine_Empty(std::int32_t item);
void ExtraItemLine_Zero(std::int32_t item);
// 根伐, 盛土, 鋤取, 埋戻 and 残土 without a quantity.
void EarthLines_Empty();
// A result text as a term of a formula: an empty result reads as 0.
std::string ResultTerm(const ShortString<10>& result);

struct TSubBaseFamily {
  void (*BlindConc)();
  void (*BlindForm)();
  void (*Gravel)();
  void (*RubbleConc)();
  void (*RubbleForm)();
  void (*Item)(std::int32_t slot, std::int32_t item);
};
// Slots 1..10 of the member's sub-base row in order: 捨コン and its formwork,
// 地業, ラップル and its formwork, or further item k with its slot.
void SubBaseSlots_Run(const TSubBaseFamily& family);

}  // namespace vorn
