#pragma once
// One wall-opening size with its outline (TFixSizeRec, 164 bytes), the record
// of "ComplexFixSize.vrn". The outline is centred on the opening; units m.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TFixSizeRec {
  std::int32_t Reserved0;
  std::int32_t ShapeCode;          // 1 ... 16
  ShortString<6> SizeName;         // name used to match placed openings
  std::uint8_t Pad15;
  std::int32_t OutlinePointCount;  // 3 ... 8
  float OutlineX[8];
  float OutlineY[8];
  float HalfWidth;                 // W / 2
  float HalfHeight;                // H / 2 (= HalfWidth without H)
  float MinX;
  float MaxX;
  float MinY;
  float MaxY;
  std::uint8_t Reserved108[4];
  ShortString<6> ListName;         // name in the opening list
  ShortString<2> ShapeText;        // "1" ... "16"
  ShortString<6> SizeA;            // ａ (W)
  ShortString<6> SizeB;            // ｂ (H)
  ShortString<6> SizeC;
  ShortString<6> SizeD;
  ShortString<6> SizeE;
  ShortString<6> SizeWallGirder;   // wall girder of the opening type
};

#pragma pack(pop)

static_assert(sizeof(TFixSizeRec) == 164);
static_assert(offsetof(TFixSizeRec, ShapeCode) == 4);
static_assert(offsetof(TFixSizeRec, SizeName) == 8);
static_assert(offsetof(TFixSizeRec, OutlinePointCount) == 16);
static_assert(offsetof(TFixSizeRec, OutlineX) == 20);
static_assert(offsetof(TFixSizeRec, OutlineY) == 52);
static_assert(offsetof(TFixSizeRec, HalfWidth) == 84);
static_assert(offsetof(TFixSizeRec, HalfHeight) == 88);
static_assert(offsetof(TFixSizeRec, MinX) == 92);
static_assert(offsetof(TFixSizeRec, MaxX) == 96);
static_assert(offsetof(TFixSizeRec, MinY) == 100);
static_assert(offsetof(TFixSizeRec, MaxY) == 104);
static_assert(offsetof(TFixSizeRec, ListName) == 112);
static_assert(offsetof(TFixSizeRec, ShapeText) == 119);
static_assert(offsetof(TFixSizeRec, SizeA) == 122);
static_assert(offsetof(TFixSizeRec, SizeB) == 129);
static_assert(offsetof(TFixSizeRec, SizeC) == 136);
static_assert(offsetof(TFixSizeRec, SizeD) == 143);
static_assert(offsetof(TFixSizeRec, SizeE) == 150);
static_assert(offsetof(TFixSizeRec, SizeWallGirder) == 157);

}  // namespace vorn
