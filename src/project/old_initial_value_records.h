#pragma once
// The shorter layouts of the input initial values and of the project
// specification that earlier editions wrote; only the converters read them.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// "RangeMax.vrn", 344 bytes.
struct TRangeMaxOldRec {
  ShortString<4> BarNames[21];       // bar rows 0 ... 20
  std::uint8_t reserved105[3];
  float BarWeights[21];
  ShortString<8> KataNames[5];       // formwork kinds 1 ... 5
  std::uint8_t reserved237[3];
  float BlindingThickness[5];        // 基礎下, 梁下, 耐圧版下, スラブ下, 壁下
  float GravelThickness[5];          // the same positions
  std::uint8_t Tail[64];             // laid out as TRangeMaxRec bytes 1864 ... 1927
};

// "RangeMaxNew.vrn", 360 bytes: the older record, the joint flags, 2 bytes.
struct TRangeMaxNewRec {
  TRangeMaxOldRec Old;
  std::uint8_t Jot[14];
  std::uint8_t reserved358[2];
};

// "ReinBarType.vrn", 220 bytes: grades of bar rows 1 ... 20.
struct TBarKikakuOldTable {
  ShortString<10> Items[20];
};

// "ShiyoType.vrn", 7236 bytes: concrete type names 1 ... 5, then the same
// eighteen blocks of 100 int32 as the current specification record.
struct TShiyoTypeOldRec {
  ShortString<6> ConTypeNames[5];
  std::uint8_t reserved35;
  std::int32_t Blocks[18][100];
};

#pragma pack(pop)

static_assert(sizeof(TRangeMaxOldRec) == 344);
static_assert(offsetof(TRangeMaxOldRec, BarWeights) == 108);
static_assert(offsetof(TRangeMaxOldRec, KataNames) == 192);
static_assert(offsetof(TRangeMaxOldRec, BlindingThickness) == 240);
static_assert(offsetof(TRangeMaxOldRec, GravelThickness) == 260);
static_assert(offsetof(TRangeMaxOldRec, Tail) == 280);
static_assert(sizeof(TRangeMaxNewRec) == 360);
static_assert(offsetof(TRangeMaxNewRec, Jot) == 344);
static_assert(sizeof(TBarKikakuOldTable) == 220);
static_assert(sizeof(TShiyoTypeOldRec) == 7236);
static_assert(offsetof(TShiyoTypeOldRec, Blocks) == 36);

}  // namespace vorn
