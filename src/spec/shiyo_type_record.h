#pragma once
// Concrete types and the specification of every part and floor
// ("ShiyoTypeNew.vrn", one record, 7908 bytes).

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

// Parts p = 1..9 of ConKind and SpecNo.
inline constexpr int kShiyoPartFooting = 1;      // 基礎
inline constexpr int kShiyoPartPedestal = 2;     // 基礎柱
inline constexpr int kShiyoPartColumn = 3;       // 柱
inline constexpr int kShiyoPartFGirder = 4;      // 地中梁
inline constexpr int kShiyoPartGirder = 5;       // 梁
inline constexpr int kShiyoPartMatSlab = 6;      // 耐圧版
inline constexpr int kShiyoPartSlabOnGrade = 7;  // 土間
inline constexpr int kShiyoPartSlab = 8;         // スラブ
inline constexpr int kShiyoPartWall = 9;         // 壁
inline constexpr int kShiyoPartCount = 9;
inline constexpr int kShiyoFloorSlots = 100;

struct TShiyoTypeRec {
  // Name n (input symbol n, 1..100) at index n-1; the 101st slot stays empty.
  platform::text::ShortString<6> ConTypeNames[101];
  std::uint8_t Pad707;
  // [part-1][floor-1]: concrete type number - 1.
  std::int32_t ConKind[kShiyoPartCount][kShiyoFloorSlots];
  // [part-1][floor-1]: specification number - 1 (0..4).
  std::int32_t SpecNo[kShiyoPartCount][kShiyoFloorSlots];
};
static_assert(sizeof(TShiyoTypeRec) == 7908);
static_assert(offsetof(TShiyoTypeRec, ConTypeNames) == 0);
static_assert(offsetof(TShiyoTypeRec, ConKind) == 708);
static_assert(offsetof(TShiyoTypeRec, SpecNo) == 4308);

}  // namespace vorn
