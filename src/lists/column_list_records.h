#pragma once
// Column and pedestal entries of the member lists with their hoop sheets and
// additional main bars ("ColumnLstNew2.vrn", "HoopLstNew2.vrn",
// "ColumnAddLstNew.vrn", "BColumnLstNew2.vrn", "HoopLstNew2B.vrn",
// "BColumnAddLstNew.vrn").

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

// Tie-bar range codes kept in the Times slot of a column's CHoopOuterBar row;
// a value below 100 counts as 100.
inline constexpr std::int32_t kHabaRangeWhole = 100;  // 柱全域
inline constexpr std::int32_t kHabaRangeCHoop = 101;  // Cﾌｰﾌﾟの範囲のみ
inline constexpr std::int32_t kHabaRangeGHoop = 102;  // Gﾌｰﾌﾟの範囲のみ

struct TColumnLstRec {
  platform::text::ShortString<6> Name;  // begins with c or C
  std::uint8_t Pad7;
  std::int32_t Shape;  // 1..4 (0 is shown as 1)
  float SizeX, SizeY, SizeZ;
  float HoopX, HoopY;
  TLstBarRow MainBarA;         // 主筋Ａ
  TLstBarRow MainBarB;         // 主筋Ｂ
  TLstBarRow FootBar;          // 柱脚補強
  TLstBarRow HeadBar;          // 柱頭補強
  TLstBarRow CHoopOuterBar;    // Cﾌｰﾌﾟ(外周のみ); Times = tie-bar range code
  TLstBarRow GHoopOuterBar;    // Gﾌｰﾌﾟ(外周のみ)
  TLstBarRow DiamondBar;       // ダイヤ
  TLstBarRow TieBarX;          // 横巾止
  TLstBarRow TieBarY;          // 縦巾止
  TLstBarRow PedestalHoopBar;  // ｷｿ柱ﾌｰﾌﾟ
  std::int32_t BCHaba;         // tie bars in the pedestal part: 0 はい, 1 いいえ
  std::int32_t HoopShape;      // C shape * 100 + G shape; 10 or less an older single code
  std::uint8_t CalcConcrete, CalcForm;
  std::uint8_t Pad322[2];
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  TLstAddPart AddPart;
};
static_assert(sizeof(TColumnLstRec) == 2224);
static_assert(offsetof(TColumnLstRec, Name) == 0);
static_assert(offsetof(TColumnLstRec, Shape) == 8);
static_assert(offsetof(TColumnLstRec, SizeX) == 12);
static_assert(offsetof(TColumnLstRec, SizeY) == 16);
static_assert(offsetof(TColumnLstRec, SizeZ) == 20);
static_assert(offsetof(TColumnLstRec, HoopX) == 24);
static_assert(offsetof(TColumnLstRec, HoopY) == 28);
static_assert(offsetof(TColumnLstRec, MainBarA) == 32);
static_assert(offsetof(TColumnLstRec, MainBarB) == 60);
static_assert(offsetof(TColumnLstRec, FootBar) == 88);
static_assert(offsetof(TColumnLstRec, HeadBar) == 116);
static_assert(offsetof(TColumnLstRec, CHoopOuterBar) == 144);
static_assert(offsetof(TColumnLstRec, GHoopOuterBar) == 172);
static_assert(offsetof(TColumnLstRec, DiamondBar) == 200);
static_assert(offsetof(TColumnLstRec, TieBarX) == 228);
static_assert(offsetof(TColumnLstRec, TieBarY) == 256);
static_assert(offsetof(TColumnLstRec, PedestalHoopBar) == 284);
static_assert(offsetof(TColumnLstRec, BCHaba) == 312);
static_assert(offsetof(TColumnLstRec, HoopShape) == 316);
static_assert(offsetof(TColumnLstRec, CalcConcrete) == 320);
static_assert(offsetof(TColumnLstRec, CalcForm) == 321);
static_assert(offsetof(TColumnLstRec, FormKind) == 324);
static_assert(offsetof(TColumnLstRec, ConcreteKind) == 328);
static_assert(offsetof(TColumnLstRec, AddPart) == 332);

// Six hoop lines per column: 1-2 C hoop (柱脚・Cフープ), 3-4 G hoop (柱頭・Gフープ),
// 5-6 pedestal hoop (基礎柱フープ). All zero is a valid empty sheet.
struct THoopLstRec {
  THoopLine Lines[6];
};
static_assert(sizeof(THoopLstRec) == 240);
static_assert(offsetof(THoopLstRec, Lines) == 0);

// Main bars C and D of a column or pedestal, one per entry.
struct TColumnAddLstRec {
  TLstBarRow MainBarC;  // 主筋Ｃ
  TLstBarRow MainBarD;  // 主筋Ｄ
};
static_assert(sizeof(TColumnAddLstRec) == 56);
static_assert(offsetof(TColumnAddLstRec, MainBarC) == 0);
static_assert(offsetof(TColumnAddLstRec, MainBarD) == 28);

// Pedestal (基礎柱): the column layout through ConcreteKind, then the top and
// the main-bar rise. FootBar, HeadBar, CHoopOuterBar, PedestalHoopBar and
// BCHaba are not used; GHoopOuterBar is the pedestal's ﾌｰﾌﾟ(外周のみ).
struct TBColumnLstRec {
  platform::text::ShortString<6> Name;
  std::uint8_t Pad7;
  std::int32_t Shape;
  float SizeX, SizeY, SizeZ;
  float HoopX, HoopY;
  TLstBarRow MainBarA;
  TLstBarRow MainBarB;
  TLstBarRow FootBar;
  TLstBarRow HeadBar;
  TLstBarRow CHoopOuterBar;
  TLstBarRow GHoopOuterBar;
  TLstBarRow DiamondBar;
  TLstBarRow TieBarX;
  TLstBarRow TieBarY;
  TLstBarRow PedestalHoopBar;
  std::int32_t BCHaba;
  std::int32_t HoopShape;
  std::uint8_t CalcConcrete, CalcForm;
  std::uint8_t Pad322[2];
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  float TopLevel;     // kNotSet: up to the top of the foundation girder, else height above SL, m
  float MainBarRise;  // kNotSet: up to the pedestal top, else rise above it, m
  TLstAddPart AddPart;
};
static_assert(sizeof(TBColumnLstRec) == 2232);
static_assert(offsetof(TBColumnLstRec, Name) == 0);
static_assert(offsetof(TBColumnLstRec, Shape) == 8);
static_assert(offsetof(TBColumnLstRec, SizeX) == 12);
static_assert(offsetof(TBColumnLstRec, SizeY) == 16);
static_assert(offsetof(TBColumnLstRec, SizeZ) == 20);
static_assert(offsetof(TBColumnLstRec, HoopX) == 24);
static_assert(offsetof(TBColumnLstRec, HoopY) == 28);
static_assert(offsetof(TBColumnLstRec, MainBarA) == 32);
static_assert(offsetof(TBColumnLstRec, MainBarB) == 60);
static_assert(offsetof(TBColumnLstRec, FootBar) == 88);
static_assert(offsetof(TBColumnLstRec, HeadBar) == 116);
static_assert(offsetof(TBColumnLstRec, CHoopOuterBar) == 144);
static_assert(offsetof(TBColumnLstRec, GHoopOuterBar) == 172);
static_assert(offsetof(TBColumnLstRec, DiamondBar) == 200);
static_assert(offsetof(TBColumnLstRec, TieBarX) == 228);
static_assert(offsetof(TBColumnLstRec, TieBarY) == 256);
static_assert(offsetof(TBColumnLstRec, PedestalHoopBar) == 284);
static_assert(offsetof(TBColumnLstRec, BCHaba) == 312);
static_assert(offsetof(TBColumnLstRec, HoopShape) == 316);
static_assert(offsetof(TBColumnLstRec, CalcConcrete) == 320);
static_assert(offsetof(TBColumnLstRec, CalcForm) == 321);
static_assert(offsetof(TBColumnLstRec, FormKind) == 324);
static_assert(offsetof(TBColumnLstRec, ConcreteKind) == 328);
static_assert(offsetof(TBColumnLstRec, TopLevel) == 332);
static_assert(offsetof(TBColumnLstRec, MainBarRise) == 336);
static_assert(offsetof(TBColumnLstRec, AddPart) == 340);

// Pedestal hoop sheet: lines 5 and 6 of a column's sheet.
struct TBHoopLstRec {
  THoopLine Lines[2];
};
static_assert(sizeof(TBHoopLstRec) == 80);
static_assert(offsetof(TBHoopLstRec, Lines) == 0);

}  // namespace vorn
