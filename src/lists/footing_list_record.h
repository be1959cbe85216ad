#pragma once
// Footing entries of the member lists ("FootingLstNew2.vrn").

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TFootingLstRec {
  platform::text::ShortString<6> Name;  // begins with f or F
  std::uint8_t Pad7;
  std::int32_t Shape;  // 1..5 (0 is shown as 1)
  float SizeX, SizeY, SizeZ;
  float CutAX, CutAY;  // corner cut a (左上): 横, 縦
  float CutBX, CutBY;  // b (右上)
  float CutCX, CutCY;  // c (左下)
  float CutDX, CutDY;  // d (右下)
  float H1;            // ﾍﾞｰｽ高
  float H2;            // 傾斜高
  float H3;            // SL-ﾍﾞｰｽ底
  TLstBarRow BaseBarX;    // 横ベース
  TLstBarRow BaseBarY;    // 縦ベース
  TLstBarRow SkirtBarX;   // 横ハカマ
  TLstBarRow SkirtBarY;   // 縦ハカマ
  TLstBarRow DiamondBar;  // ダイヤ
  TLstBarRow HoopBar;     // フープ
  float BelowKind;        // sub-base setting 1..15
  float GravelBed;        // further sub-base values, stored only
  float Rubble;
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad251;
  std::int32_t FormKind;      // 0-based item of the formwork kinds
  std::int32_t ConcreteKind;  // 0-based item of the concrete kinds
  TFootingAddPart AddPart;
};
static_assert(sizeof(TFootingLstRec) == 2152);
static_assert(offsetof(TFootingLstRec, Name) == 0);
static_assert(offsetof(TFootingLstRec, Shape) == 8);
static_assert(offsetof(TFootingLstRec, SizeX) == 12);
static_assert(offsetof(TFootingLstRec, SizeY) == 16);
static_assert(offsetof(TFootingLstRec, SizeZ) == 20);
static_assert(offsetof(TFootingLstRec, CutAX) == 24);
static_assert(offsetof(TFootingLstRec, CutAY) == 28);
static_assert(offsetof(TFootingLstRec, CutBX) == 32);
static_assert(offsetof(TFootingLstRec, CutBY) == 36);
static_assert(offsetof(TFootingLstRec, CutCX) == 40);
static_assert(offsetof(TFootingLstRec, CutCY) == 44);
static_assert(offsetof(TFootingLstRec, CutDX) == 48);
static_assert(offsetof(TFootingLstRec, CutDY) == 52);
static_assert(offsetof(TFootingLstRec, H1) == 56);
static_assert(offsetof(TFootingLstRec, H2) == 60);
static_assert(offsetof(TFootingLstRec, H3) == 64);
static_assert(offsetof(TFootingLstRec, BaseBarX) == 68);
static_assert(offsetof(TFootingLstRec, BaseBarY) == 96);
static_assert(offsetof(TFootingLstRec, SkirtBarX) == 124);
static_assert(offsetof(TFootingLstRec, SkirtBarY) == 152);
static_assert(offsetof(TFootingLstRec, DiamondBar) == 180);
static_assert(offsetof(TFootingLstRec, HoopBar) == 208);
static_assert(offsetof(TFootingLstRec, BelowKind) == 236);
static_assert(offsetof(TFootingLstRec, GravelBed) == 240);
static_assert(offsetof(TFootingLstRec, Rubble) == 244);
static_assert(offsetof(TFootingLstRec, CalcConcrete) == 248);
static_assert(offsetof(TFootingLstRec, CalcForm) == 249);
static_assert(offsetof(TFootingLstRec, CalcSoil) == 250);
static_assert(offsetof(TFootingLstRec, FormKind) == 252);
static_assert(offsetof(TFootingLstRec, ConcreteKind) == 256);
static_assert(offsetof(TFootingLstRec, AddPart) == 260);

}  // namespace vorn
