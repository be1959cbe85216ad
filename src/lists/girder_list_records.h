#pragma once
// Girder entries of the member lists with the strip footing under each girder
// ("GirderLstNew2.vrn", "NunoLst.vrn"). A is the outer end (外端), B the centre
// (中央), C the inner end (内端).

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TGirderLstRec {
  platform::text::ShortString<6> Name;  // FG… on floor 1, G… above, by default
  std::uint8_t Pad7;
  float WidthA, DepthA, StpWidthA, StpHeightA;
  float TopLevel;                           // 梁天
  platform::text::ShortString<10> HaunchA;  // ﾊﾝﾁ長 (L) at A, as text
  std::uint8_t Pad39;
  float WidthB, DepthB, StpWidthB, StpHeightB;
  float WidthC, DepthC, StpWidthC, StpHeightC;
  platform::text::ShortString<10> HaunchC;
  std::uint8_t Pad83;
  TLstBarRow TopBarA, TopBarB, TopBarC;           // 上端筋
  TLstBarRow BottomBarA, BottomBarB, BottomBarC;  // 下端筋
  TLstBarRow WebBar;                              // 腹筋
  TLstBarRow TieBarA, TieBarB, TieBarC;           // 巾止め
  TLstBarRow StpBarA, StpBarB, StpBarC;           // ＳＴＰ
  TLstBarRow SubStpBarA, SubStpBarB, SubStpBarC;  // 補助STP
  std::int32_t StrShape;  // 0 標準, 1 ラッキョ, 2 スパイラル, 3 １点溶接, 4 ２点溶接
  float BelowKind;        // sub-base setting 1..15
  float GravelBed;        // stored only
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad547;
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  TLstAddPart AddPart;
};
static_assert(sizeof(TGirderLstRec) == 2448);
static_assert(offsetof(TGirderLstRec, Name) == 0);
static_assert(offsetof(TGirderLstRec, WidthA) == 8);
static_assert(offsetof(TGirderLstRec, DepthA) == 12);
static_assert(offsetof(TGirderLstRec, StpWidthA) == 16);
static_assert(offsetof(TGirderLstRec, StpHeightA) == 20);
static_assert(offsetof(TGirderLstRec, TopLevel) == 24);
static_assert(offsetof(TGirderLstRec, HaunchA) == 28);
static_assert(offsetof(TGirderLstRec, WidthB) == 40);
static_assert(offsetof(TGirderLstRec, DepthB) == 44);
static_assert(offsetof(TGirderLstRec, StpWidthB) == 48);
static_assert(offsetof(TGirderLstRec, StpHeightB) == 52);
static_assert(offsetof(TGirderLstRec, WidthC) == 56);
static_assert(offsetof(TGirderLstRec, DepthC) == 60);
static_assert(offsetof(TGirderLstRec, StpWidthC) == 64);
static_assert(offsetof(TGirderLstRec, StpHeightC) == 68);
static_assert(offsetof(TGirderLstRec, HaunchC) == 72);
static_assert(offsetof(TGirderLstRec, TopBarA) == 84);
static_assert(offsetof(TGirderLstRec, TopBarB) == 112);
static_assert(offsetof(TGirderLstRec, TopBarC) == 140);
static_assert(offsetof(TGirderLstRec, BottomBarA) == 168);
static_assert(offsetof(TGirderLstRec, BottomBarB) == 196);
static_assert(offsetof(TGirderLstRec, BottomBarC) == 224);
static_assert(offsetof(TGirderLstRec, WebBar) == 252);
static_assert(offsetof(TGirderLstRec, TieBarA) == 280);
static_assert(offsetof(TGirderLstRec, TieBarB) == 308);
static_assert(offsetof(TGirderLstRec, TieBarC) == 336);
static_assert(offsetof(TGirderLstRec, StpBarA) == 364);
static_assert(offsetof(TGirderLstRec, StpBarB) == 392);
static_assert(offsetof(TGirderLstRec, StpBarC) == 420);
static_assert(offsetof(TGirderLstRec, SubStpBarA) == 448);
static_assert(offsetof(TGirderLstRec, SubStpBarB) == 476);
static_assert(offsetof(TGirderLstRec, SubStpBarC) == 504);
static_assert(offsetof(TGirderLstRec, StrShape) == 532);
static_assert(offsetof(TGirderLstRec, BelowKind) == 536);
static_assert(offsetof(TGirderLstRec, GravelBed) == 540);
static_assert(offsetof(TGirderLstRec, CalcConcrete) == 544);
static_assert(offsetof(TGirderLstRec, CalcForm) == 545);
static_assert(offsetof(TGirderLstRec, CalcSoil) == 546);
static_assert(offsetof(TGirderLstRec, FormKind) == 548);
static_assert(offsetof(TGirderLstRec, ConcreteKind) == 552);
static_assert(offsetof(TGirderLstRec, AddPart) == 556);

// The strip footing (布基礎) under a girder, one per girder entry.
struct TNunoLstRec {
  platform::text::ShortString<6> StripFootingName;  // "なし" for none
};
static_assert(sizeof(TNunoLstRec) == 7);
static_assert(offsetof(TNunoLstRec, StripFootingName) == 0);

// The text that marks a girder without strip footing.
inline constexpr const char kNoStripFooting[] = "なし";

}  // namespace vorn
