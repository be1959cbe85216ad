#pragma once
// Mat-slab and slab entries of the member lists and their companion records
// ("RPlateLstNew2.vrn" / "RPlateVoidLstNew2.vrn", "SlabLstNew2.vrn" /
// "SlabVoidLstNew2.vrn"). The slab bar grid has four zones; the main record
// holds zones 1-3 of the main rows, the companion the rest.

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TSlabLstRec {
  platform::text::ShortString<6> Name;  // FS… mat slab, S… slab; VS… a void slab
  std::uint8_t Pad7;
  float Thickness;  // 厚ｍ
  TLstBarRow ShortTop1, ShortTop2, ShortTop3;           // 短.上 zones 1..3
  TLstBarRow ShortBottom1, ShortBottom2, ShortBottom3;  // 短.下
  TLstBarRow LongTop1, LongTop2, LongTop3;              // 長.上
  TLstBarRow LongBottom1, LongBottom2, LongBottom3;     // 長.下
  TLstBarRow ShortShoulder;                             // 短.肩
  TLstBarRow LongShoulder;                              // 長.肩
  std::uint8_t Mochi;  // モチアミ配筋
  std::uint8_t BendShort, BendLong, BendShortRev, BendLongRev;
  std::uint8_t Pad409[3];
  float BelowKind;  // sub-base setting 1..15
  float GravelBed;  // stored only
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad423;
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  TLstAddPart AddPart;
};
static_assert(sizeof(TSlabLstRec) == 2324);
static_assert(offsetof(TSlabLstRec, Name) == 0);
static_assert(offsetof(TSlabLstRec, Thickness) == 8);
static_assert(offsetof(TSlabLstRec, ShortTop1) == 12);
static_assert(offsetof(TSlabLstRec, ShortTop2) == 40);
static_assert(offsetof(TSlabLstRec, ShortTop3) == 68);
static_assert(offsetof(TSlabLstRec, ShortBottom1) == 96);
static_assert(offsetof(TSlabLstRec, ShortBottom2) == 124);
static_assert(offsetof(TSlabLstRec, ShortBottom3) == 152);
static_assert(offsetof(TSlabLstRec, LongTop1) == 180);
static_assert(offsetof(TSlabLstRec, LongTop2) == 208);
static_assert(offsetof(TSlabLstRec, LongTop3) == 236);
static_assert(offsetof(TSlabLstRec, LongBottom1) == 264);
static_assert(offsetof(TSlabLstRec, LongBottom2) == 292);
static_assert(offsetof(TSlabLstRec, LongBottom3) == 320);
static_assert(offsetof(TSlabLstRec, ShortShoulder) == 348);
static_assert(offsetof(TSlabLstRec, LongShoulder) == 376);
static_assert(offsetof(TSlabLstRec, Mochi) == 404);
static_assert(offsetof(TSlabLstRec, BendShort) == 405);
static_assert(offsetof(TSlabLstRec, BendLong) == 406);
static_assert(offsetof(TSlabLstRec, BendShortRev) == 407);
static_assert(offsetof(TSlabLstRec, BendLongRev) == 408);
static_assert(offsetof(TSlabLstRec, BelowKind) == 412);
static_assert(offsetof(TSlabLstRec, GravelBed) == 416);
static_assert(offsetof(TSlabLstRec, CalcConcrete) == 420);
static_assert(offsetof(TSlabLstRec, CalcForm) == 421);
static_assert(offsetof(TSlabLstRec, CalcSoil) == 422);
static_assert(offsetof(TSlabLstRec, FormKind) == 424);
static_assert(offsetof(TSlabLstRec, ConcreteKind) == 428);
static_assert(offsetof(TSlabLstRec, AddPart) == 432);

// A second count line ("*" line of the slab grid): values only, the bar sizes
// are those of the row above.
struct TValuePair {
  std::int32_t Value1;
  std::int32_t Value2;
};
static_assert(sizeof(TValuePair) == 8);

// Companion of every mat-slab and slab entry.
struct TVoidSlabLstRec {
  // Byte 0: slab companion the void-slab flag; mat-slab companion a
  // calculation switch of the mat slab. Byte 1: mat-slab companion the
  // void-slab flag. Use VoidSlabFlag() for the void flag of either kind.
  std::uint8_t Flag0;
  std::uint8_t Flag1;
  std::uint8_t Pad2[2];
  TLstBarRow ShortTop4, ShortBottom4, LongTop4, LongBottom4;  // zone 4
  TValuePair VoidCounts1[8];  // "*" under 短.上 zones 1..4, under 短.下 zones 1..4
  TLstBarRow ShortTie1, ShortTie2, ShortTie3, ShortTie4;  // st巾止 after 短.下
  TValuePair VoidCounts2[8];  // "*" under 長.上 zones 1..4, under 長.下 zones 1..4
  TLstBarRow LongTie1, LongTie2, LongTie3, LongTie4;      // st巾止 after 長.下
  platform::text::ShortString<10> EndTopA, EndTopB;        // 端部の設定上筋 a, b
  platform::text::ShortString<10> EndBottomA, EndBottomB;  // 端部の設定下筋 a, b
  platform::text::ShortString<1> OpenPos[5];               // openings 1..5: A..D
  std::uint8_t Pad522[2];
  float OpenX[5];  // Ｘｻｲｽﾞ
  float OpenY[5];  // Ｙｻｲｽﾞ
  std::uint8_t OpenDeductConcrete[5];
  std::uint8_t OpenDeductForm[5];
  std::uint8_t OpenDeductRebar[5];
  std::uint8_t Pad579;
};
static_assert(sizeof(TVoidSlabLstRec) == 580);
static_assert(offsetof(TVoidSlabLstRec, Flag0) == 0);
static_assert(offsetof(TVoidSlabLstRec, Flag1) == 1);
static_assert(offsetof(TVoidSlabLstRec, ShortTop4) == 4);
static_assert(offsetof(TVoidSlabLstRec, ShortBottom4) == 32);
static_assert(offsetof(TVoidSlabLstRec, LongTop4) == 60);
static_assert(offsetof(TVoidSlabLstRec, LongBottom4) == 88);
static_assert(offsetof(TVoidSlabLstRec, VoidCounts1) == 116);
static_assert(offsetof(TVoidSlabLstRec, ShortTie1) == 180);
static_assert(offsetof(TVoidSlabLstRec, ShortTie2) == 208);
static_assert(offsetof(TVoidSlabLstRec, ShortTie3) == 236);
static_assert(offsetof(TVoidSlabLstRec, ShortTie4) == 264);
static_assert(offsetof(TVoidSlabLstRec, VoidCounts2) == 292);
static_assert(offsetof(TVoidSlabLstRec, LongTie1) == 356);
static_assert(offsetof(TVoidSlabLstRec, LongTie2) == 384);
static_assert(offsetof(TVoidSlabLstRec, LongTie3) == 412);
static_assert(offsetof(TVoidSlabLstRec, LongTie4) == 440);
static_assert(offsetof(TVoidSlabLstRec, EndTopA) == 468);
static_assert(offsetof(TVoidSlabLstRec, EndTopB) == 479);
static_assert(offsetof(TVoidSlabLstRec, EndBottomA) == 490);
static_assert(offsetof(TVoidSlabLstRec, EndBottomB) == 501);
static_assert(offsetof(TVoidSlabLstRec, OpenPos) == 512);
static_assert(offsetof(TVoidSlabLstRec, OpenX) == 524);
static_assert(offsetof(TVoidSlabLstRec, OpenY) == 544);
static_assert(offsetof(TVoidSlabLstRec, OpenDeductConcrete) == 564);
static_assert(offsetof(TVoidSlabLstRec, OpenDeductForm) == 569);
static_assert(offsetof(TVoidSlabLstRec, OpenDeductRebar) == 574);

// The void-slab flag of a companion: byte 1 for mat slabs, byte 0 for slabs.
inline std::uint8_t& VoidSlabFlag(TVoidSlabLstRec& rec, bool matSlab) {
  return matSlab ? rec.Flag1 : rec.Flag0;
}
inline std::uint8_t VoidSlabFlag(const TVoidSlabLstRec& rec, bool matSlab) {
  return matSlab ? rec.Flag1 : rec.Flag0;
}

}  // namespace vorn
