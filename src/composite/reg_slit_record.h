#pragma once
// One structural slit in a wall (構造スリット, TRegSlitRec, 104 bytes), the
// record of the per-floor file "ComplexRegSlit" + floor + ".vrn".

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TRegSlitRec {
  std::int32_t SlitStatus;        // 0
  std::int32_t SlitBarPattern;    // 0 パタン１, 1 パタン２
  ShortString<20> SlitTypeName;   // e.g. 完全スリット
  ShortString<6> SlitWallName;
  std::int32_t SlitMemberIndex;   // index of the wall in the floor's member list
  std::int32_t Reserved40;
  std::int32_t SlitLineIndex;     // plan line (GBW row) of the wall
  std::int32_t SlitFirstSegment;
  std::int32_t SlitFloor;
  std::int32_t SlitPickIndex;     // current member when entered (duplicate check)
  std::int32_t SlitPosition;      // 0 ... 11: even vertical, odd horizontal
  std::int32_t Reserved64;
  float SlitLength;               // m
  float SlitStartX;               // ends on the wall elevation, m
  float SlitStartY;
  float SlitEndX;
  float SlitEndY;
  ShortString<6> SlitLengthText;  // "H", "W" or metres with 3 decimals
  std::uint8_t Pad95;
  float SlitPlanX;                // plan position of the marker, m
  float SlitPlanY;
};

#pragma pack(pop)

static_assert(sizeof(TRegSlitRec) == 104);
static_assert(offsetof(TRegSlitRec, SlitBarPattern) == 4);
static_assert(offsetof(TRegSlitRec, SlitTypeName) == 8);
static_assert(offsetof(TRegSlitRec, SlitWallName) == 29);
static_assert(offsetof(TRegSlitRec, SlitMemberIndex) == 36);
static_assert(offsetof(TRegSlitRec, Reserved40) == 40);
static_assert(offsetof(TRegSlitRec, SlitLineIndex) == 44);
static_assert(offsetof(TRegSlitRec, SlitFirstSegment) == 48);
static_assert(offsetof(TRegSlitRec, SlitFloor) == 52);
static_assert(offsetof(TRegSlitRec, SlitPickIndex) == 56);
static_assert(offsetof(TRegSlitRec, SlitPosition) == 60);
static_assert(offsetof(TRegSlitRec, SlitLength) == 68);
static_assert(offsetof(TRegSlitRec, SlitStartX) == 72);
static_assert(offsetof(TRegSlitRec, SlitStartY) == 76);
static_assert(offsetof(TRegSlitRec, SlitEndX) == 80);
static_assert(offsetof(TRegSlitRec, SlitEndY) == 84);
static_assert(offsetof(TRegSlitRec, SlitLengthText) == 88);
static_assert(offsetof(TRegSlitRec, SlitPlanX) == 96);
static_assert(offsetof(TRegSlitRec, SlitPlanY) == 100);

}  // namespace vorn
