#pragma once
// TNBaseDataRec: one strip-footing base under a foundation girder, as the
// girder pass leaves it in NBaseData.vrn for the footing pass of the floor.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TNBaseDataRec {
  ShortString<6> Name;       // footing list entry of the strip footing
  std::uint8_t pad7;
  float Length;              // length of the base along the girder (m)
  float BarLength;           // bar length along the strip, with both end extensions (m)
  float GirderWidth;         // m
  float GirderDepth;         // m
  float GirderBottom;        // girder bottom level relative to GL, mean of both ends (m)
  float GirderVolume;        // concrete of the girder over the strip (m3)
  float ExcavLength;         // excavation length along the strip (m)
  float GLLevel;             // GL level, mean of both ends (m)
  ShortString<30> Place;     // location text of the girder
  std::uint8_t pad71;
};

#pragma pack(pop)

static_assert(sizeof(TNBaseDataRec) == 72);
static_assert(offsetof(TNBaseDataRec, Length) == 8);
static_assert(offsetof(TNBaseDataRec, BarLength) == 12);
static_assert(offsetof(TNBaseDataRec, GirderWidth) == 16);
static_assert(offsetof(TNBaseDataRec, GirderDepth) == 20);
static_assert(offsetof(TNBaseDataRec, GirderBottom) == 24);
static_assert(offsetof(TNBaseDataRec, GirderVolume) == 28);
static_assert(offsetof(TNBaseDataRec, ExcavLength) == 32);
static_assert(offsetof(TNBaseDataRec, GLLevel) == 36);
static_assert(offsetof(TNBaseDataRec, Place) == 40);

}  // namespace vorn
