/*
 * Fixes the byte layout of the records that are saved to disk, together with the codes and family
 * numbers used with them. The structs are packed and carry their padding as named fields, so the
 * layout does not depend on compiler alignment. The static_asserts pin sizes and offsets: a
 * changed field, string capacity or table count that shifts the layout stops the build. Totals and
 * quantities are held as text, while codes, floors and counts are binary integers.
 */
#pragma once
// Level records and the summary records of a run: TLevel1Rec (one printable
// quantity line), TLevel2Rec (the totals of one member name with its kind and
// floor), TBukkenMainRec (BukkenMain.vrn), TCalcConditionRec
// (CalcCondition.vrn) and TCalcCondition2Rec (CalcCondition2.vrn).

#include <cstddef>
#include <cstdint>

#include "calc/core/calc_records.h"
#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)

// A ShortString<N> takes N + 1 bytes, as the offsets show: KindName<10> runs from 4 to 14.
struct TLevel1Rec {
  std::int32_t KindCode;
  ShortString<10> KindName;
  // Padding fields are named after their own offset: this byte sits at 15 and brings Floor to 16,
  // a multiple of four. Keep the numbers in step when the layout changes.
  std::uint8_t pad15;
  std::int32_t Floor;
  ShortString<10> FloorText;
  std::uint8_t pad31;
  // Holds a Lvl1ItemCode value, which tells what kind of line this is.
  std::int32_t ItemCode;
  ShortString<20> Name1;
  ShortString<20> Name2;
  ShortString<4> Name3;
  ShortString<100> FormulaText;
  ShortString<30> Quantity;
  ShortString<30> Result;
  // For columns, Lvl_FileWrite cuts this field at the first "%" between its two level-1 files.
  ShortString<30> Remark;
  std::uint8_t pad277[3];
};

// Fixed size whatever the member uses: the six total tables take up nearly all of the 7900 bytes,
// and unused entries are saved too.
struct TLevel2Rec {
  std::int32_t KindCode;
  ShortString<10> KindName;
  std::uint8_t pad15;
  std::int32_t Floor;
  ShortString<10> FloorText;
  ShortString<6> Name;
  // Name ends at offset 37, so two bytes are needed to start MemberCount at 40.
  std::uint8_t pad38[2];
  std::int32_t MemberCount;
  ShortString<20> ConTotal[kKindCount];
  ShortString<20> KataTotal[kKindCount];
  ShortString<20> EarthTotal[kEarthCount];
  ShortString<20> BarTotal[kBarRowCount];  // in kg when IsKgOutput, else in m
  ShortString<20> WeldTotal[kWeldCount];
  ShortString<20> SubBaseTotal[kSubBaseExtraCount];
  std::uint8_t pad7898[2];
};

// Sets the length of FloorNames, so another value would move FloorCount and change the file size.
inline constexpr int kMaxFloorSlots = 100;  // floors 1..100 of the summary

// The tables for bars, welds and floors are numbered from 1 but stored from 0; concrete and
// formwork kinds are stored at their own number.
struct TBukkenMainRec {
  ShortString<40> ProjectName;
  ShortString<1> RebarUnit;                      // "1" kg, "0" m
  ShortString<6> ConcreteNames[kKindCount];      // concrete type names 0..99
  ShortString<8> KataNames[kKindCount];          // formwork kind names 0..99
  ShortString<40> BuildingArea;
  ShortString<40> TotalFloorArea;
  ShortString<40> ConstructionArea;
  ShortString<4> BarNames[kBarRowCount];         // bar row r at r - 1
  ShortString<20> BarWeights[kBarRowCount];
  ShortString<20> LossRates[kBarRowCount];
  ShortString<10> GasNames[kWeldCount];          // weld entry w at w - 1
  ShortString<10> FloorNames[kMaxFloorSlots];    // floor f at f - 1
  std::uint8_t pad8193[3];
  // Read the floor names only up to this count; FloorNames has its full 100 slots in the file
  // regardless.
  std::int32_t FloorCount;
};

// Flags are single bytes and modes 32-bit integers. The six flags end at offset 13, hence the two
// padding bytes before YoboriPattern at 16.
struct TCalcConditionRec {
  std::int32_t ShiyoSource;
  std::int32_t PanelMinusMode;
  std::uint8_t IsKgOutput;
  std::uint8_t IsKisoConApart;
  std::uint8_t IsSuteKata;
  std::uint8_t IsOpenInside;
  std::uint8_t IsUpKata;
  std::uint8_t IsLossRate;
  std::uint8_t pad14[2];
  std::int32_t YoboriPattern;
};

// Lvl_FileWrite sets the three Written fields and WrittenMark just before it saves this block, so
// they are part of the saved bytes.
struct TCalcCondition2Rec {
  std::uint8_t IsOpenLackMinus;
  std::uint8_t pad1[3];
  std::int32_t EarthMode;
  float StrJoint;
  std::int32_t Written1;  // 1 once the file was written
  std::int32_t Written2;
  std::int32_t Written3;
  // Keeps WrittenMark at offset 40; with its two bytes and the 14 reserved ones after it the
  // record ends at 56.
  std::uint8_t reserved24[16];
  ShortString<1> WrittenMark;  // "1" once the file was written
  std::uint8_t reserved42[14];
};

#pragma pack(pop)

// The offsets matter as well as the size: two swapped fields of equal length would leave 280
// unchanged, yet old files would be read wrongly.
static_assert(sizeof(TLevel1Rec) == 280);
static_assert(offsetof(TLevel1Rec, KindCode) == 0);
static_assert(offsetof(TLevel1Rec, KindName) == 4);
static_assert(offsetof(TLevel1Rec, Floor) == 16);
static_assert(offsetof(TLevel1Rec, FloorText) == 20);
static_assert(offsetof(TLevel1Rec, ItemCode) == 32);
static_assert(offsetof(TLevel1Rec, Name1) == 36);
static_assert(offsetof(TLevel1Rec, Name2) == 57);
static_assert(offsetof(TLevel1Rec, Name3) == 78);
static_assert(offsetof(TLevel1Rec, FormulaText) == 83);
static_assert(offsetof(TLevel1Rec, Quantity) == 184);
static_assert(offsetof(TLevel1Rec, Result) == 215);
static_assert(offsetof(TLevel1Rec, Remark) == 246);

static_assert(sizeof(TLevel2Rec) == 7900);
static_assert(offsetof(TLevel2Rec, KindCode) == 0);
static_assert(offsetof(TLevel2Rec, KindName) == 4);
static_assert(offsetof(TLevel2Rec, Floor) == 16);
static_assert(offsetof(TLevel2Rec, FloorText) == 20);
static_assert(offsetof(TLevel2Rec, Name) == 31);
static_assert(offsetof(TLevel2Rec, MemberCount) == 40);
static_assert(offsetof(TLevel2Rec, ConTotal) == 44);
// ConTotal has 100 entries of 21 bytes: 44 + 2100 = 2144. A different kKindCount fails here.
static_assert(offsetof(TLevel2Rec, KataTotal) == 2144);
static_assert(offsetof(TLevel2Rec, EarthTotal) == 4244);
static_assert(offsetof(TLevel2Rec, BarTotal) == 4454);
static_assert(offsetof(TLevel2Rec, WeldTotal) == 6554);
// 57 weld entries of 21 bytes: 6554 + 1197 = 7751. Seven sub-base entries then reach 7898, and the
// padding completes 7900.
static_assert(offsetof(TLevel2Rec, SubBaseTotal) == 7751);

static_assert(sizeof(TBukkenMainRec) == 8200);
static_assert(offsetof(TBukkenMainRec, ProjectName) == 0);
static_assert(offsetof(TBukkenMainRec, RebarUnit) == 41);
static_assert(offsetof(TBukkenMainRec, ConcreteNames) == 43);
static_assert(offsetof(TBukkenMainRec, KataNames) == 743);
static_assert(offsetof(TBukkenMainRec, BuildingArea) == 1643);
static_assert(offsetof(TBukkenMainRec, TotalFloorArea) == 1684);
static_assert(offsetof(TBukkenMainRec, ConstructionArea) == 1725);
static_assert(offsetof(TBukkenMainRec, BarNames) == 1766);
static_assert(offsetof(TBukkenMainRec, BarWeights) == 2266);
static_assert(offsetof(TBukkenMainRec, LossRates) == 4366);
static_assert(offsetof(TBukkenMainRec, GasNames) == 6466);
static_assert(offsetof(TBukkenMainRec, FloorNames) == 7093);
// 100 floor names of 11 bytes end at 7093 + 1100 = 8193; three padding bytes lead to 8196.
static_assert(offsetof(TBukkenMainRec, FloorCount) == 8196);

static_assert(sizeof(TCalcConditionRec) == 20);
static_assert(offsetof(TCalcConditionRec, ShiyoSource) == 0);
static_assert(offsetof(TCalcConditionRec, PanelMinusMode) == 4);
static_assert(offsetof(TCalcConditionRec, IsKgOutput) == 8);
static_assert(offsetof(TCalcConditionRec, IsKisoConApart) == 9);
static_assert(offsetof(TCalcConditionRec, IsSuteKata) == 10);
static_assert(offsetof(TCalcConditionRec, IsOpenInside) == 11);
static_assert(offsetof(TCalcConditionRec, IsUpKata) == 12);
static_assert(offsetof(TCalcConditionRec, IsLossRate) == 13);
static_assert(offsetof(TCalcConditionRec, YoboriPattern) == 16);

static_assert(sizeof(TCalcCondition2Rec) == 56);
static_assert(offsetof(TCalcCondition2Rec, IsOpenLackMinus) == 0);
static_assert(offsetof(TCalcCondition2Rec, EarthMode) == 4);
static_assert(offsetof(TCalcCondition2Rec, StrJoint) == 8);
static_assert(offsetof(TCalcCondition2Rec, Written1) == 12);
static_assert(offsetof(TCalcCondition2Rec, Written2) == 16);
static_assert(offsetof(TCalcCondition2Rec, Written3) == 20);
static_assert(offsetof(TCalcCondition2Rec, WrittenMark) == 40);

// Lvl1ItemCode: the kind of a level-1 line.
namespace Lvl1ItemCode {
// Marks the header line of a block rather than a quantity.
inline constexpr std::int32_t Header = 0;
inline constexpr std::int32_t Concrete = 101;
inline constexpr std::int32_t AddConcrete = 102;
inline constexpr std::int32_t Formwork = 201;
inline constexpr std::int32_t AddFormwork = 202;
inline constexpr std::int32_t Sute = 301;
inline constexpr std::int32_t SuteKata = 401;
inline constexpr std::int32_t Jigyo = 501;
// Item 4 gives 502 and item 10 gives 508, so 503 to 508 are taken although no constant names them.
inline constexpr std::int32_t SubBaseItem4 = 502;  // item q (4..10) has 498 + q
inline constexpr std::int32_t Rapple = 601;
inline constexpr std::int32_t RappleKata = 701;
inline constexpr std::int32_t Nekiri = 801;
inline constexpr std::int32_t Morido = 901;
inline constexpr std::int32_t Sukitori = 1001;
inline constexpr std::int32_t Umemodoshi = 1101;
inline constexpr std::int32_t Zando = 1201;
inline constexpr std::int32_t Bar = 2101;
inline constexpr std::int32_t AddBar = 2102;
}  // namespace Lvl1ItemCode

// The 15 level-2 families, in the order of the aggregation tables.
enum TLevel2Kind : std::int32_t {
  // The values run from 0 to 14 without gaps and serve as indexes into the stem tables of the
  // level files; a new family needs an entry at the same position there.
  kLvl2F = 0, kLvl2BC, kLvl2R, kLvl2FG, kLvl2FB, kLvl2C, kLvl2G, kLvl2B,
  kLvl2S, kLvl2Do, kLvl2W, kLvl2STR, kLvl2Z1, kLvl2Z2, kLvl2Z3,
};
// Kept by hand: it must stay one more than kLvl2Z3, the last value.
inline constexpr int kLevel2KindCount = 15;

}  // namespace vorn
