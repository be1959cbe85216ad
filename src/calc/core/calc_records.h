#pragma once
// The records every member driver fills for one placed member: the quantity
// lines (TCalcLineRec), the long detail texts (TSubRec), the totals per member
// name (TBuzaiRec) and the bar-count entries (THonsuNumberRec). All of them go
// to files unchanged, so their layout is the file layout.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

// Capacities of the line block and of the totals record.
inline constexpr int kAddLineCount = 110;     // additional concrete / formwork lines 0..109
inline constexpr int kListAddLineCount = 10;  // lines 0..9 come from the member list
inline constexpr int kBarLineCount = 151;     // bar lines 0..150
inline constexpr int kAddBarLineCount = 10;   // additional rebar lines 0..9
inline constexpr int kSubBaseExtraCount = 7;  // further sub-base items 4..10
inline constexpr int kKindCount = 100;        // concrete / formwork kind index 0..99
inline constexpr int kBarRowCount = 100;      // bar rows 1..100
inline constexpr int kWeldCount = 57;         // pressure-weld entries 1..57
inline constexpr int kEarthCount = 10;

#pragma pack(push, 1)

// One earthwork or sub-base item of a line block.
struct TItemBlock {
  ShortString<100> Formula;
  ShortString<20> Qty;
  ShortString<10> Result;
};

struct TCalcLineRec {
  ShortString<6> Name;
  ShortString<100> Heading;
  std::int32_t ConKind;
  ShortString<100> ConFormula;
  ShortString<20> ConQty;
  ShortString<10> ConResult;
  std::uint8_t pad245[3];
  std::int32_t AddConKind[kAddLineCount];
  ShortString<100> AddConFormula[kAddLineCount];
  ShortString<20> AddConQty[kAddLineCount];
  ShortString<10> AddConResult[kAddLineCount];
  ShortString<12> AddConName[kAddLineCount];
  std::int32_t KataKind;
  ShortString<100> KataFormula;
  ShortString<20> KataQty;
  ShortString<10> KataResult;
  std::uint8_t pad16885[3];
  std::int32_t AddKataKind[kAddLineCount];
  ShortString<100> AddKataFormula[kAddLineCount];
  ShortString<20> AddKataQty[kAddLineCount];
  ShortString<10> AddKataResult[kAddLineCount];
  ShortString<12> AddKataName[kAddLineCount];
  TItemBlock Sute;        // 捨コン
  TItemBlock SuteKata;    // 捨コン型枠
  TItemBlock Jigyo;       // 地業
  TItemBlock Rapple;      // ラップルコンクリ
  TItemBlock RappleKata;  // ラップル型枠
  ShortString<100> SubBaseFormula[kSubBaseExtraCount];  // items 4..10 at 0..6
  ShortString<20> SubBaseQty[kSubBaseExtraCount];
  ShortString<10> SubBaseResult[kSubBaseExtraCount];
  TItemBlock Nekiri;      // 根伐
  TItemBlock Morido;      // 盛土
  TItemBlock Sukitori;    // 鋤取
  TItemBlock Umemodoshi;  // 埋戻
  TItemBlock Zando;       // 残土
  ShortString<20> BarName[kBarLineCount];
  ShortString<4> BarSize[kBarLineCount];
  ShortString<100> BarFormula[kBarLineCount];
  ShortString<20> BarQty[kBarLineCount];
  ShortString<10> BarJoints[kBarLineCount];
  ShortString<10> BarResult[kBarLineCount];
  ShortString<4> AddBarSize[kAddBarLineCount];
  ShortString<100> AddBarFormula[kAddBarLineCount];
  ShortString<20> AddBarQty[kAddBarLineCount];
  ShortString<10> AddBarResult[kAddBarLineCount];
  ShortString<12> AddBarName[kAddBarLineCount];
  ShortString<10> AddBarJoints[kAddBarLineCount];
  std::uint8_t pad62939;
};

struct TSubRec {
  ShortString<200> ConDetail;
  ShortString<200> KataDetail;
};

// Member counts from which a totals record is an adjustment record.
inline constexpr std::int32_t kDeductionCount = 99999;   // girder deduction, also foundation
inline constexpr std::int32_t kDeductionCount1 = 99991;  // foundation-girder deduction
inline constexpr std::int32_t kDeductionCount2 = 99992;  // girder deduction
inline constexpr std::int32_t kDeductionCount3 = 99993;  // beam deduction (filed with the girders)

struct TBuzaiRec {
  ShortString<6> Name;
  std::uint8_t pad7;
  std::int32_t MemberCount;
  ShortString<20> ConTotal[kKindCount];    // concrete kind 0..99
  ShortString<20> KataTotal[kKindCount];   // formwork kind 0..99
  // 捨コン, 捨コン型枠, 地業, ラップルコンクリ, ラップル型枠, 根伐, 盛土, 鋤取, 埋戻, 残土
  ShortString<20> EarthTotal[kEarthCount];
  ShortString<20> BarTotal[kBarRowCount];  // bar row r at r - 1
  ShortString<20> WeldTotal[kWeldCount];   // weld entry w at w - 1
  ShortString<20> SubBaseTotal[kSubBaseExtraCount];  // items 4..10 at 0..6
  std::uint8_t pad7866[2];
};

struct THonsuNumberRec {
  ShortString<10> Name;
  std::uint8_t pad11;
  std::int32_t BarRow;
  std::int32_t BarCount;
  std::int32_t TokenNo;
  ShortString<30> LineName;
  ShortString<100> Place;
};

#pragma pack(pop)

static_assert(sizeof(TItemBlock) == 133);
static_assert(offsetof(TItemBlock, Qty) == 101);
static_assert(offsetof(TItemBlock, Result) == 122);

static_assert(sizeof(TCalcLineRec) == 62940);
static_assert(offsetof(TCalcLineRec, Name) == 0);
static_assert(offsetof(TCalcLineRec, Heading) == 7);
static_assert(offsetof(TCalcLineRec, ConKind) == 108);
static_assert(offsetof(TCalcLineRec, ConFormula) == 112);
static_assert(offsetof(TCalcLineRec, ConQty) == 213);
static_assert(offsetof(TCalcLineRec, ConResult) == 234);
static_assert(offsetof(TCalcLineRec, AddConKind) == 248);
static_assert(offsetof(TCalcLineRec, AddConFormula) == 688);
static_assert(offsetof(TCalcLineRec, AddConQty) == 11798);
static_assert(offsetof(TCalcLineRec, AddConResult) == 14108);
static_assert(offsetof(TCalcLineRec, AddConName) == 15318);
static_assert(offsetof(TCalcLineRec, KataKind) == 16748);
static_assert(offsetof(TCalcLineRec, KataFormula) == 16752);
static_assert(offsetof(TCalcLineRec, KataQty) == 16853);
static_assert(offsetof(TCalcLineRec, KataResult) == 16874);
static_assert(offsetof(TCalcLineRec, AddKataKind) == 16888);
static_assert(offsetof(TCalcLineRec, AddKataFormula) == 17328);
static_assert(offsetof(TCalcLineRec, AddKataQty) == 28438);
static_assert(offsetof(TCalcLineRec, AddKataResult) == 30748);
static_assert(offsetof(TCalcLineRec, AddKataName) == 31958);
static_assert(offsetof(TCalcLineRec, Sute) == 33388);
static_assert(offsetof(TCalcLineRec, SuteKata) == 33521);
static_assert(offsetof(TCalcLineRec, Jigyo) == 33654);
static_assert(offsetof(TCalcLineRec, Rapple) == 33787);
static_assert(offsetof(TCalcLineRec, RappleKata) == 33920);
static_assert(offsetof(TCalcLineRec, SubBaseFormula) == 34053);
static_assert(offsetof(TCalcLineRec, SubBaseQty) == 34760);
static_assert(offsetof(TCalcLineRec, SubBaseResult) == 34907);
static_assert(offsetof(TCalcLineRec, Nekiri) == 34984);
static_assert(offsetof(TCalcLineRec, Morido) == 35117);
static_assert(offsetof(TCalcLineRec, Sukitori) == 35250);
static_assert(offsetof(TCalcLineRec, Umemodoshi) == 35383);
static_assert(offsetof(TCalcLineRec, Zando) == 35516);
static_assert(offsetof(TCalcLineRec, BarName) == 35649);
static_assert(offsetof(TCalcLineRec, BarSize) == 38820);
static_assert(offsetof(TCalcLineRec, BarFormula) == 39575);
static_assert(offsetof(TCalcLineRec, BarQty) == 54826);
static_assert(offsetof(TCalcLineRec, BarJoints) == 57997);
static_assert(offsetof(TCalcLineRec, BarResult) == 59658);
static_assert(offsetof(TCalcLineRec, AddBarSize) == 61319);
static_assert(offsetof(TCalcLineRec, AddBarFormula) == 61369);
static_assert(offsetof(TCalcLineRec, AddBarQty) == 62379);
static_assert(offsetof(TCalcLineRec, AddBarResult) == 62589);
static_assert(offsetof(TCalcLineRec, AddBarName) == 62699);
static_assert(offsetof(TCalcLineRec, AddBarJoints) == 62829);
static_assert(offsetof(TCalcLineRec, pad62939) == 62939);

static_assert(sizeof(TSubRec) == 402);
static_assert(offsetof(TSubRec, ConDetail) == 0);
static_assert(offsetof(TSubRec, KataDetail) == 201);

static_assert(sizeof(TBuzaiRec) == 7868);
static_assert(offsetof(TBuzaiRec, Name) == 0);
static_assert(offsetof(TBuzaiRec, MemberCount) == 8);
static_assert(offsetof(TBuzaiRec, ConTotal) == 12);
static_assert(offsetof(TBuzaiRec, KataTotal) == 2112);
static_assert(offsetof(TBuzaiRec, EarthTotal) == 4212);
static_assert(offsetof(TBuzaiRec, BarTotal) == 4422);
static_assert(offsetof(TBuzaiRec, WeldTotal) == 6522);
static_assert(offsetof(TBuzaiRec, SubBaseTotal) == 7719);

static_assert(sizeof(THonsuNumberRec) == 156);
static_assert(offsetof(THonsuNumberRec, Name) == 0);
static_assert(offsetof(THonsuNumberRec, BarRow) == 12);
static_assert(offsetof(THonsuNumberRec, BarCount) == 16);
static_assert(offsetof(THonsuNumberRec, TokenNo) == 20);
static_assert(offsetof(THonsuNumberRec, LineName) == 24);
static_assert(offsetof(THonsuNumberRec, Place) == 55);

// Checked access to the totals of a TBuzaiRec by the numbers callers use.
// A number outside the table throws TCalcCapacityError naming the member,
// so no caller can write into a neighbouring table (weld entry 0 would be
// the last bar row).
ShortString<20>& ConTotalOf(TBuzaiRec& rec, int kind);      // 0..99
ShortString<20>& KataTotalOf(TBuzaiRec& rec, int kind);     // 0..99
ShortString<20>& BarTotalOf(TBuzaiRec& rec, int barRow);    // 1..100
ShortString<20>& WeldTotalOf(TBuzaiRec& rec, int entry);    // 1..57
ShortString<20>& SubBaseTotalOf(TBuzaiRec& rec, int item);  // 4..10

// Sets every total of the record (concrete, formwork, earthwork, bars, welds,
// further sub-base items) to "0.00", the start of a new name's totals.
void BuzaiTotals_Zero(TBuzaiRec& rec);

// Throws TCalcCapacityError naming the member unless the index is an
// additional concrete or formwork line 0..109 of a TCalcLineRec.
void CheckAddLine(int index, std::string_view memberName);

}  // namespace vorn
