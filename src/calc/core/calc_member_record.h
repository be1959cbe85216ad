#pragma once
// TCalcMemberRec: the part of a framing-plan member segment (the first 120
// bytes of the plan's 292-byte member record) that the calculation keeps per
// segment. In memory only.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TCalcMemberRec {
  std::int32_t Status;
  std::int32_t Kind;            // -1 deleted, 0 straight, 2 arc
  std::int32_t StColumn;        // girder start node; negative: value + 10000, run continues
  std::int32_t EdColumn;        // girder end node
  float ArcData[3];
  float ArcRadius;
  float ArcCenterX;
  float ArcCenterY;
  std::int32_t ArcRunStart;     // start and end node of an arc run
  std::int32_t ArcRunEnd;
  ShortString<6> GirderName;
  std::uint8_t pad55;
  float TopLevelStart;          // beam-top levels (above 9000: not given)
  float TopLevelEnd;
  ShortString<1> EndMarkStart;  // "A", "B", "C"
  ShortString<1> EndMarkEnd;
  std::int32_t GirderEccRule;
  float GirderEcc;
  float GirderExtra;
  std::int32_t WallStart;       // wall start and end node
  std::int32_t WallEnd;
  ShortString<6> WallName;
  std::uint8_t pad95;
  float WallHeightStart;        // 9999: not given
  float WallHeightEnd;
  std::int32_t WallEccRule;
  float WallEcc;
  std::int32_t WallArcRunStart;
  std::int32_t WallArcRunEnd;
};

#pragma pack(pop)

static_assert(sizeof(TCalcMemberRec) == 120);
static_assert(offsetof(TCalcMemberRec, Kind) == 4);
static_assert(offsetof(TCalcMemberRec, StColumn) == 8);
static_assert(offsetof(TCalcMemberRec, EdColumn) == 12);
static_assert(offsetof(TCalcMemberRec, ArcData) == 16);
static_assert(offsetof(TCalcMemberRec, ArcRadius) == 28);
static_assert(offsetof(TCalcMemberRec, ArcCenterX) == 32);
static_assert(offsetof(TCalcMemberRec, ArcRunStart) == 40);
static_assert(offsetof(TCalcMemberRec, ArcRunEnd) == 44);
static_assert(offsetof(TCalcMemberRec, GirderName) == 48);
static_assert(offsetof(TCalcMemberRec, TopLevelStart) == 56);
static_assert(offsetof(TCalcMemberRec, TopLevelEnd) == 60);
static_assert(offsetof(TCalcMemberRec, EndMarkStart) == 64);
static_assert(offsetof(TCalcMemberRec, EndMarkEnd) == 66);
static_assert(offsetof(TCalcMemberRec, GirderEccRule) == 68);
static_assert(offsetof(TCalcMemberRec, GirderEcc) == 72);
static_assert(offsetof(TCalcMemberRec, GirderExtra) == 76);
static_assert(offsetof(TCalcMemberRec, WallStart) == 80);
static_assert(offsetof(TCalcMemberRec, WallEnd) == 84);
static_assert(offsetof(TCalcMemberRec, WallName) == 88);
static_assert(offsetof(TCalcMemberRec, WallHeightStart) == 96);
static_assert(offsetof(TCalcMemberRec, WallHeightEnd) == 100);
static_assert(offsetof(TCalcMemberRec, WallEccRule) == 104);
static_assert(offsetof(TCalcMemberRec, WallEcc) == 108);
static_assert(offsetof(TCalcMemberRec, WallArcRunStart) == 112);
static_assert(offsetof(TCalcMemberRec, WallArcRunEnd) == 116);

}  // namespace vorn
