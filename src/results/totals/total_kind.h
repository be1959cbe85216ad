#pragma once
// TotalKind: the fifteen member kinds of the totals, each with its level-2
// file prefix and the calculation kind (TSectionKind) and sub-kind it comes
// from. Girders split into four total kinds (FG, FB, G, B), slabs into two
// (S, Do); every other calculation kind has one.

#include <cstdint>

#include "calc/core/level_records.h"

namespace vorn {

using TotalKind = std::int32_t;  // 0..14, the TLevel2Kind values
inline constexpr int kTotalKindCount = kLevel2KindCount;

// "F-Level2_" ... "Z3-Level2_"; "" outside 0..14.
const char* TotalKindPrefix(TotalKind kind);
// The calculation kind (TSectionKind) of a total kind; 0 outside 0..14.
std::int32_t TotalKindSection(TotalKind kind);
// The sub-kind within its calculation kind: 0..3 for girders, 0..1 for slabs, else 0.
std::int32_t TotalKindSubKind(TotalKind kind);
// The total kind of a calculation kind and sub-kind; -1 when there is none.
TotalKind TotalKindOf(std::int32_t section, std::int32_t subKind);
// How many sub-kinds a calculation kind has (4 girders, 2 slabs, 1 else, 0 for no kind).
int SubKindCount(std::int32_t section);

}  // namespace vorn
