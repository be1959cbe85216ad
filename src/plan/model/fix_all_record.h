#pragma once
// One opening placed on a wall segment of the framing plan (TFixAllRec), the
// record of the per-floor opening file "FixAll" + n + ".vrn".

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TFixAllRec {
  std::int32_t Mark;         // 9999 while points are removed: drop unless moved; else 0
  std::int32_t reserved4;
  ShortString<12> Name;      // opening-type name, "W*H" size text or an "FX" name
  std::uint8_t reserved21[3];
  std::int32_t PosCode;      // position 1..15; above 99: div 100 = length of a trailing girder name
  float ResetValue;          // set to 9999.0 when saved during a floor copy
  float Value32;             // kept as it is
  float AttachX;             // point on the wall line (m)
  float AttachY;
  std::int32_t MemberIndex;  // wall's index in the composite member list; 9999 none
  std::int32_t Row;          // GBW row of the wall segment
  std::int32_t Seg;          // GBW segment of the wall segment
  float MarkX;               // plan point of the label (m)
  float MarkY;
  float Value64;             // used by the vertical-section view
  std::int32_t Multi;        // openings of this kind at this place
};

#pragma pack(pop)

static_assert(sizeof(TFixAllRec) == 72);
static_assert(offsetof(TFixAllRec, Mark) == 0);
static_assert(offsetof(TFixAllRec, Name) == 8);
static_assert(offsetof(TFixAllRec, reserved21) == 21);
static_assert(offsetof(TFixAllRec, PosCode) == 24);
static_assert(offsetof(TFixAllRec, ResetValue) == 28);
static_assert(offsetof(TFixAllRec, Value32) == 32);
static_assert(offsetof(TFixAllRec, AttachX) == 36);
static_assert(offsetof(TFixAllRec, AttachY) == 40);
static_assert(offsetof(TFixAllRec, MemberIndex) == 44);
static_assert(offsetof(TFixAllRec, Row) == 48);
static_assert(offsetof(TFixAllRec, Seg) == 52);
static_assert(offsetof(TFixAllRec, MarkX) == 56);
static_assert(offsetof(TFixAllRec, MarkY) == 60);
static_assert(offsetof(TFixAllRec, Value64) == 64);
static_assert(offsetof(TFixAllRec, Multi) == 68);

}  // namespace vorn
