#pragma once
// The project header (TBukkenRec), stored whole as "Bukken.vrn".

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TBukkenRec {
  ShortString<40> Build;             // project name
  ShortString<40> Code;              // site
  std::uint8_t reserved82[2];
  float AreaK;                       // building area m2
  float AreaN;                       // total floor area m2
  float AreaS;                       // construction area m2
  std::int32_t Kaisu1;               // basement floors
  std::int32_t Kaisu2;               // above-ground floors
  std::int32_t Kaisu3;               // penthouse floors
  std::int32_t Year;
  std::int32_t Month;
  std::int32_t Day;
  ShortString<20> Man;               // person in charge
  std::uint8_t reserved141[3];
  float KaiDaka[300];                // story height of floor k at index k
  float GLine[22];                   // ground level of GL row r at index r
  std::int32_t reserved1432;
};

#pragma pack(pop)

static_assert(sizeof(TBukkenRec) == 1436);
static_assert(offsetof(TBukkenRec, Build) == 0);
static_assert(offsetof(TBukkenRec, Code) == 41);
static_assert(offsetof(TBukkenRec, AreaK) == 84);
static_assert(offsetof(TBukkenRec, AreaN) == 88);
static_assert(offsetof(TBukkenRec, AreaS) == 92);
static_assert(offsetof(TBukkenRec, Kaisu1) == 96);
static_assert(offsetof(TBukkenRec, Kaisu2) == 100);
static_assert(offsetof(TBukkenRec, Kaisu3) == 104);
static_assert(offsetof(TBukkenRec, Year) == 108);
static_assert(offsetof(TBukkenRec, Month) == 112);
static_assert(offsetof(TBukkenRec, Day) == 116);
static_assert(offsetof(TBukkenRec, Man) == 120);
static_assert(offsetof(TBukkenRec, KaiDaka) == 144);
static_assert(offsetof(TBukkenRec, GLine) == 1344);
static_assert(offsetof(TBukkenRec, reserved1432) == 1432);

}  // namespace vorn
