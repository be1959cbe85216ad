#pragma once
// Void-slab entries of the member lists ("VoidLstNew2.vrn"). Six bands describe
// the voids and bars per zone: 短辺 "A,D", "B,C", "A,D(外端）", 長辺 "C,D", "B,A",
// "C,D(外端）".

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TVoidBand {
  std::int32_t VoidCount;  // ピッチ内ボイド数
  platform::text::ShortString<9> GroupCaption;
  std::uint8_t Unused14[2];
  float VoidWidth;    // ボイド巾
  float VoidSpacing;  // ボイド間隔
  TVoidBarLine BarLines[3];  // top bars (上筋), bottom bars (下筋), not used
};
static_assert(sizeof(TVoidBand) == 228);
static_assert(offsetof(TVoidBand, VoidCount) == 0);
static_assert(offsetof(TVoidBand, GroupCaption) == 4);
static_assert(offsetof(TVoidBand, VoidWidth) == 16);
static_assert(offsetof(TVoidBand, VoidSpacing) == 20);
static_assert(offsetof(TVoidBand, BarLines) == 24);

struct TVoidLstRec {
  platform::text::ShortString<6> Name;  // VS… by default
  std::uint8_t Pad7;
  float Thickness;           // 版厚m
  std::int32_t VoidType;     // void former type 1..12, 0 none
  float VoidW, VoidL, VoidD; // former sizes, m
  float VoidStart;           // ボイド配置始めｍ
  std::int32_t InputPitch;   // pitch the bar input refers to, mm
  TVoidBand Groups[6];
  platform::text::ShortString<1> RangeLetters[9];  // edRange1..9
  platform::text::ShortString<10> EndTopA, EndTopB, EndTopC, EndTopD;
  platform::text::ShortString<10> EndBottomA, EndBottomB, EndBottomC, EndBottomD;
  std::uint8_t Unused1510[106];
  float BelowKind;  // sub-base setting 1..15
  float GravelBed;  // stored only
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad1627;
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  TLstAddPart AddPart;
};
static_assert(sizeof(TVoidLstRec) == 3528);
static_assert(offsetof(TVoidLstRec, Name) == 0);
static_assert(offsetof(TVoidLstRec, Thickness) == 8);
static_assert(offsetof(TVoidLstRec, VoidType) == 12);
static_assert(offsetof(TVoidLstRec, VoidW) == 16);
static_assert(offsetof(TVoidLstRec, VoidL) == 20);
static_assert(offsetof(TVoidLstRec, VoidD) == 24);
static_assert(offsetof(TVoidLstRec, VoidStart) == 28);
static_assert(offsetof(TVoidLstRec, InputPitch) == 32);
static_assert(offsetof(TVoidLstRec, Groups) == 36);
static_assert(offsetof(TVoidLstRec, RangeLetters) == 1404);
static_assert(offsetof(TVoidLstRec, EndTopA) == 1422);
static_assert(offsetof(TVoidLstRec, EndTopD) == 1455);
static_assert(offsetof(TVoidLstRec, EndBottomA) == 1466);
static_assert(offsetof(TVoidLstRec, EndBottomD) == 1499);
static_assert(offsetof(TVoidLstRec, Unused1510) == 1510);
static_assert(offsetof(TVoidLstRec, BelowKind) == 1616);
static_assert(offsetof(TVoidLstRec, GravelBed) == 1620);
static_assert(offsetof(TVoidLstRec, CalcConcrete) == 1624);
static_assert(offsetof(TVoidLstRec, CalcForm) == 1625);
static_assert(offsetof(TVoidLstRec, CalcSoil) == 1626);
static_assert(offsetof(TVoidLstRec, FormKind) == 1628);
static_assert(offsetof(TVoidLstRec, ConcreteKind) == 1632);
static_assert(offsetof(TVoidLstRec, AddPart) == 1636);

}  // namespace vorn
