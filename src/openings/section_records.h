#pragma once
// Section records of the formula window: stair ("StepKind.vrn"), parapet
// ("ParaKindV1..3.vrn") and balcony ("BalconyKindV1..3.vrn") sections, each
// with its bar rows (TSectionBarRow).

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TSectionBarRow {
  std::int32_t Bar1;        // BarNames row, 0 none
  std::int32_t Bar2;        // second (alternating) bar, 0 none
  std::int32_t Value1;      // count of Bar1 (count kind 0) or pitch in mm (1)
  std::int32_t Value2;      // count of Bar2
  std::uint8_t CountKind;   // 0 count, 1 pitch
  std::uint8_t Pad17[3];
  std::int32_t BarMode;     // 0 no bar, 1 one bar, 2 two bars
  ShortString<5> Anchor1;   // 定着１ ("40d", "0.3m")
  ShortString<5> Anchor2;   // 定着２
};

struct TStepKindRec {
  ShortString<6> Name;
  std::uint8_t Pad7;
  float SlabThick;        // A段S厚
  float Tread;            // B踏面
  float Riser;            // C蹴上
  float LandingThick;     // D踊S厚
  float Reserved24;
  float Width;            // 階段巾
  float LandingMainLen;   // 踊長主
  float LandingDistLen;   // 踊長配
  float Reserved40;
  float HandrailThick;    // A.手摺厚
  float HandrailHeight;   // B.手摺高
  float HandrailLength;   // 手摺長
  std::int32_t Steps;     // 階段数
  std::int32_t StringerFaces;  // サ型面
  // 上主筋, 下主筋, 稲妻筋, 段鼻筋, 段補強, 段受筋, 踊場上主筋, 踊場下主筋,
  // 踊場上配力筋, 踊場下配力筋, 手摺外縦筋, 手摺内縦筋, 手摺外横筋, 手摺内横筋, 手摺端止筋
  TSectionBarRow Bars[15];
};

struct TParaKindRec {
  ShortString<6> Name;
  std::uint8_t Pad7;
  float A;            // wall thickness
  float B;            // wall height
  float C;            // projection of the アゴ
  float D;            // drop of the アゴ's top
  float E;            // thickness of the アゴ at its tip
  float TotalLength;  // 全長
  // 外側縦筋, 内側縦筋, 縦補強筋, 外側横筋, 内側横筋, 横補強筋
  TSectionBarRow Bars[6];
};

struct TBalconyKindRec {
  ShortString<6> Name;
  std::uint8_t Pad7;
  float A, B, C, D, E, F;
  float WallLength;       // 壁全長
  float FloorOpening;     // 床開口㎡
  float WallOpening;      // 壁開口㎡
  // 床主上, 床主下, 床主補, 床配上, 床配下, 床配補, 壁縦外, 壁縦内, 壁縦補, 壁横外, 壁横内, 壁横補
  TSectionBarRow Bars[12];
};

#pragma pack(pop)

static_assert(sizeof(TSectionBarRow) == 36);
static_assert(offsetof(TSectionBarRow, Value1) == 8);
static_assert(offsetof(TSectionBarRow, Value2) == 12);
static_assert(offsetof(TSectionBarRow, CountKind) == 16);
static_assert(offsetof(TSectionBarRow, BarMode) == 20);
static_assert(offsetof(TSectionBarRow, Anchor1) == 24);
static_assert(offsetof(TSectionBarRow, Anchor2) == 30);

static_assert(sizeof(TStepKindRec) == 604);
static_assert(offsetof(TStepKindRec, SlabThick) == 8);
static_assert(offsetof(TStepKindRec, Reserved24) == 24);
static_assert(offsetof(TStepKindRec, Width) == 28);
static_assert(offsetof(TStepKindRec, LandingMainLen) == 32);
static_assert(offsetof(TStepKindRec, LandingDistLen) == 36);
static_assert(offsetof(TStepKindRec, HandrailThick) == 44);
static_assert(offsetof(TStepKindRec, HandrailLength) == 52);
static_assert(offsetof(TStepKindRec, Steps) == 56);
static_assert(offsetof(TStepKindRec, StringerFaces) == 60);
static_assert(offsetof(TStepKindRec, Bars) == 64);

static_assert(sizeof(TParaKindRec) == 248);
static_assert(offsetof(TParaKindRec, A) == 8);
static_assert(offsetof(TParaKindRec, TotalLength) == 28);
static_assert(offsetof(TParaKindRec, Bars) == 32);

static_assert(sizeof(TBalconyKindRec) == 476);
static_assert(offsetof(TBalconyKindRec, A) == 8);
static_assert(offsetof(TBalconyKindRec, WallLength) == 32);
static_assert(offsetof(TBalconyKindRec, FloorOpening) == 36);
static_assert(offsetof(TBalconyKindRec, WallOpening) == 40);
static_assert(offsetof(TBalconyKindRec, Bars) == 44);

inline constexpr char kStepKindFile[] = "StepKind.vrn";
// "ParaKindV" + k + ".vrn" and "BalconyKindV" + k + ".vrn" of miscellaneous part k (1 ... 3).
std::string ParaKindFileName(int k);
std::string BalconyKindFileName(int k);

}  // namespace vorn
