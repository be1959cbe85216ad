#pragma once
// The per-floor by-products of the slab and girder passes that the reference
// data shows: the slab edges resting on beams ("SlabSheetLen<floor>.vrn"),
// the bottom and top formwork lines of the beams ("GsokoKata<floor>.vrn")
// and the wall-connection deductions by formwork kind
// ("GsokoKataMinus<floor>.vrn").

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)

// One slab edge resting on a beam whose formwork is calculated.
struct TSlabSheetLenRec {
  std::int32_t SlabNo;                          // region index + 1
  platform::text::ShortString<6> SlabName;
  platform::text::ShortString<6> BeamName;      // member on the edge's plan segment
  platform::text::ShortString<10> BelowFlags;   // "0"/"1" per sub-base item 1..10
  std::uint8_t Filler[3];                       // written as zeros
  float Length;                                 // connected length A, m
};

// One bottom or top formwork line of a beam.
struct TGsokoKataRec {
  std::int32_t MemberNo;
  platform::text::ShortString<20> Name;
  std::uint8_t Pad25[3];
  std::int32_t FormKind;                        // 0-based formwork kind row
  platform::text::ShortString<100> Formula;
  std::uint8_t Pad133[3];
  float Value;                                  // m2
};

// The whole GsokoKataMinus file: per formwork kind row 0..99 four values
// (girder classes FG, FB, G, B) whose sum is the kind's wall-connection deduction.
struct TGsokoKataMinusBlock {
  float Rows[100][4];
};

#pragma pack(pop)

static_assert(sizeof(TSlabSheetLenRec) == 36);
static_assert(offsetof(TSlabSheetLenRec, SlabName) == 4);
static_assert(offsetof(TSlabSheetLenRec, BeamName) == 11);
static_assert(offsetof(TSlabSheetLenRec, BelowFlags) == 18);
static_assert(offsetof(TSlabSheetLenRec, Filler) == 29);
static_assert(offsetof(TSlabSheetLenRec, Length) == 32);

static_assert(sizeof(TGsokoKataRec) == 140);
static_assert(offsetof(TGsokoKataRec, Name) == 4);
static_assert(offsetof(TGsokoKataRec, FormKind) == 28);
static_assert(offsetof(TGsokoKataRec, Formula) == 32);
static_assert(offsetof(TGsokoKataRec, Value) == 136);

static_assert(sizeof(TGsokoKataMinusBlock) == 1600);

}  // namespace vorn
