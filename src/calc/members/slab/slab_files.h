#pragma once
// The slab calculation's own per-floor files, beside the level files of the
// result tail: the slab edges that rest on beams ("SlabSheetLen"), the
// floor's slab and slab-on-grade areas ("SAreaLen_", "DoAreaLen_") and the
// bar-count records ("S-HonsuNumberData").

#include <cstddef>
#include <cstdint>
#include <vector>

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
  float Length;                                 // m
};

#pragma pack(pop)

static_assert(sizeof(TSlabSheetLenRec) == 36);
static_assert(offsetof(TSlabSheetLenRec, SlabName) == 4);
static_assert(offsetof(TSlabSheetLenRec, BeamName) == 11);
static_assert(offsetof(TSlabSheetLenRec, BelowFlags) == 18);
static_assert(offsetof(TSlabSheetLenRec, Filler) == 29);
static_assert(offsetof(TSlabSheetLenRec, Length) == 32);

// The floor's edge records, added by the edge analysis, written and emptied
// at the end of the floor.
std::vector<TSlabSheetLenRec>& SlabSheetLenList();

// Writes, for CalcFloor into the work folder, "S-HonsuNumberData",
// "SAreaLen_" (slabArea), "DoAreaLen_" (groundArea) and "SlabSheetLen", in
// this order, then empties SlabSheetLenList. A file that cannot be written
// throws platform::fs::RecordFileError.
void SlabFloorFiles_Write(float slabArea, float groundArea);

}  // namespace vorn
