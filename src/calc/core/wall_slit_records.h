#pragma once
// The slit lengths of a floor's wall run: one TWallSlitLengthRec per slit
// length (WallSlitLength<floor>.vrn) and one TWallSlitLengthTmpRec per
// member with its lengths by slit type (WallSlitLengthtmp<floor>.vrn). The
// option items of walls add to both lists of the workspace; the wall driver
// empties them at its start and writes them after the option items.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

inline constexpr int kSlitTypeSlots = 10;

#pragma pack(push, 1)

struct TWallSlitLengthRec {
  ShortString<20> SlitType;
  ShortString<6> Name;
  float Length;       // m
  std::int32_t Type;  // 1 horizontal, 2 vertical
};

struct TWallSlitLengthTmpRec {
  ShortString<100> Memo;
  ShortString<6> Name;
  ShortString<20> HorzTypes[kSlitTypeSlots];
  ShortString<20> VertTypes[kSlitTypeSlots];
  float HorzLengths[kSlitTypeSlots];
  float VertLengths[kSlitTypeSlots];
  std::int32_t DowelRows[4];    // bar row of each dowel slot; 0 = slot not used
  std::int32_t DowelCounts[4];  // number of dowel bars of each slot
};

#pragma pack(pop)

static_assert(sizeof(TWallSlitLengthRec) == 36);
static_assert(offsetof(TWallSlitLengthRec, Name) == 21);
static_assert(offsetof(TWallSlitLengthRec, Length) == 28);
static_assert(offsetof(TWallSlitLengthRec, Type) == 32);
static_assert(sizeof(TWallSlitLengthTmpRec) == 640);
static_assert(offsetof(TWallSlitLengthTmpRec, Name) == 101);
static_assert(offsetof(TWallSlitLengthTmpRec, HorzTypes) == 108);
static_assert(offsetof(TWallSlitLengthTmpRec, VertTypes) == 318);
static_assert(offsetof(TWallSlitLengthTmpRec, HorzLengths) == 528);
static_assert(offsetof(TWallSlitLengthTmpRec, VertLengths) == 568);
static_assert(offsetof(TWallSlitLengthTmpRec, DowelRows) == 608);
static_assert(offsetof(TWallSlitLengthTmpRec, DowelCounts) == 624);

}  // namespace vorn
