#pragma once
// The composite rule records: beam-thickening rules (TMashiBasisV2Rec,
// TMashiBasisV2SubRec) and structural-slit specifications (TSlitShiyoRec),
// with their built-in defaults.

#include <cstddef>
#include <cstdint>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// 梁打増補強要領. The text fields hold numbers as typed.
struct TMashiBasisV2Rec {
  ShortString<5> MinThick;     // mm of thickening from which its bars are counted
  ShortString<5> WidthLimit;   // beam width in mm up to which CountNarrow applies
  ShortString<5> ShoulderBar;  // shoulder-bar designation (ShoulderRule 0)
  ShortString<5> CountNarrow;
  ShortString<5> CountWide;
  ShortString<5> CutAnchorD;   // anchorage where the thickening stops, bar diameters
  ShortString<5> OneDirTopD;
  ShortString<5> OneDirSideD;
  ShortString<5> TwoDirD1;
  ShortString<5> TwoDirD2;
  ShortString<5> WidePitch;    // mm; an "@" is ignored
  std::uint8_t Reserved66[2];
  std::int32_t ShoulderRule;   // 0 fixed, 1 one size below the main bar, 2 same, 3 two below
  std::uint8_t WideByCount;    // 1 CountWide bars, 0 bars at WidePitch
  std::uint8_t Reserved73[3];
};

// The metres terms of the thickening rules ("a", "b" or a number).
struct TMashiBasisV2SubRec {
  ShortString<5> CutAnchorM;
  ShortString<5> OneDirTopM;
  ShortString<5> OneDirSideM;
  ShortString<5> TwoDirM;
  ShortString<5> ResetToD;     // "1": designations taken over become "D" + diameter
  std::uint8_t Reserved30[30];
};

// 構造スリット仕様, one of eight fixed records.
struct TSlitShiyoRec {
  std::int32_t SlitZero;       // スリット巾 edit, mm (printed only)
  ShortString<3> Code;         // "S1V" ... "D2H"
  std::uint8_t Reserved8[20];
  std::int32_t Anchor;         // anchorage of the crossing wall bars
  TLstBarRow Dowel;            // 差し筋
  TLstBarRow BarA;             // 補強筋Ａ, always a count
  TLstBarRow BarB;             // 補強筋Ｂ
  ShortString<100> DowelFormula;
  ShortString<100> BarAFormula;
  ShortString<100> BarBFormula;
  std::uint8_t BarBSamePitch;  // 1: bars B take the wall's crossing bars' count or pitch
  std::int32_t DowelLayers;    // double-bar records: 0 シングル, 1 ダブル; single-bar: -1 after a save
};

#pragma pack(pop)

static_assert(sizeof(TMashiBasisV2Rec) == 76);
static_assert(offsetof(TMashiBasisV2Rec, WidthLimit) == 6);
static_assert(offsetof(TMashiBasisV2Rec, ShoulderBar) == 12);
static_assert(offsetof(TMashiBasisV2Rec, CountNarrow) == 18);
static_assert(offsetof(TMashiBasisV2Rec, CountWide) == 24);
static_assert(offsetof(TMashiBasisV2Rec, CutAnchorD) == 30);
static_assert(offsetof(TMashiBasisV2Rec, OneDirTopD) == 36);
static_assert(offsetof(TMashiBasisV2Rec, OneDirSideD) == 42);
static_assert(offsetof(TMashiBasisV2Rec, TwoDirD1) == 48);
static_assert(offsetof(TMashiBasisV2Rec, TwoDirD2) == 54);
static_assert(offsetof(TMashiBasisV2Rec, WidePitch) == 60);
static_assert(offsetof(TMashiBasisV2Rec, ShoulderRule) == 68);
static_assert(offsetof(TMashiBasisV2Rec, WideByCount) == 72);

static_assert(sizeof(TMashiBasisV2SubRec) == 60);
static_assert(offsetof(TMashiBasisV2SubRec, OneDirTopM) == 6);
static_assert(offsetof(TMashiBasisV2SubRec, OneDirSideM) == 12);
static_assert(offsetof(TMashiBasisV2SubRec, TwoDirM) == 18);
static_assert(offsetof(TMashiBasisV2SubRec, ResetToD) == 24);
static_assert(offsetof(TMashiBasisV2SubRec, Reserved30) == 30);

static_assert(sizeof(TSlitShiyoRec) == 424);
static_assert(offsetof(TSlitShiyoRec, Code) == 4);
static_assert(offsetof(TSlitShiyoRec, Reserved8) == 8);
static_assert(offsetof(TSlitShiyoRec, Anchor) == 28);
static_assert(offsetof(TSlitShiyoRec, Dowel) == 32);
static_assert(offsetof(TSlitShiyoRec, BarA) == 60);
static_assert(offsetof(TSlitShiyoRec, BarB) == 88);
static_assert(offsetof(TSlitShiyoRec, DowelFormula) == 116);
static_assert(offsetof(TSlitShiyoRec, BarAFormula) == 217);
static_assert(offsetof(TSlitShiyoRec, BarBFormula) == 318);
static_assert(offsetof(TSlitShiyoRec, BarBSamePitch) == 419);
static_assert(offsetof(TSlitShiyoRec, DowelLayers) == 420);

inline constexpr int kSlitShiyoCount = 8;

// Code of record 0 ... 7: "S1V", "S2V", "S1H", "S2H", "D1V", "D2V", "D1H", "D2H".
const char* SlitShiyoCode(int index);

TMashiBasisV2Rec DefaultMashiBasisV2();
TMashiBasisV2SubRec DefaultMashiBasisV2Sub();
TSlitShiyoRec DefaultSlitShiyo(int index);

}  // namespace vorn
