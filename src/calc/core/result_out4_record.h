/*
 * Describes the totals file as one packed block of equal text cells, so a value's place follows
 * from the cell size and the counts alone. The tables by kind and item come first, then the totals
 * per item, per kind and overall. The assertions below the struct tie this layout to fixed byte
 * offsets.
 */
#pragma once
// TResultOut4Rec: the image of the totals file ResultOut4.vrn, every cell a
// string[30] decimal text. Kinds are the 15 level-2 families.

#include <cstddef>

#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"

namespace vorn {

#pragma pack(push, 1)

struct TResultOut4Rec {
  using Cell = ShortString<30>;
  // A cell takes 31 bytes, a length byte and 30 characters, so this table fills 15 * 100 * 31 =
  // 46500 bytes, which is where BuiKata begins.
  Cell BuiCon[kLevel2KindCount][kKindCount];     // by kind, concrete item 0..99
  Cell BuiKata[kLevel2KindCount][kKindCount];    // by kind, formwork item 0..99
  Cell BuiReBar[kLevel2KindCount][kBarRowCount]; // by kind, bar row 1..100
  Cell BuiWeld[kLevel2KindCount][kWeldCount];    // by kind, weld item 1..57
  // The index order is turned round here: item first, then kind. Cell [2][3] lies 2 * 15 + 3 = 33
  // cells, or 1023 bytes, into the table.
  Cell BuiEarth[kEarthCount][kLevel2KindCount];  // by earthwork item, kind
  Cell GrandEarth[kEarthCount];
  Cell ItemCon[kKindCount];
  Cell ItemKata[kKindCount];
  Cell ItemReBarQty[kBarRowCount];
  Cell ItemReBarKg[kBarRowCount];
  Cell ItemReBarT[kBarRowCount];
  Cell ItemReBarLossT[kBarRowCount];
  Cell ItemReBarLossKg[kBarRowCount];
  Cell ItemWeld[kWeldCount];
  Cell KindCon[kLevel2KindCount];
  Cell KindKata[kLevel2KindCount];
  Cell KindReBar[kLevel2KindCount];
  Cell KindWeld[kLevel2KindCount];
  Cell GrandCon;
  Cell GrandKata;
  Cell GrandReBarKg;
  Cell GrandReBarNetKg;
  Cell GrandReBarT;
  Cell GrandReBarLossT;
  Cell GrandReBarLossKg;
  Cell GrandWeld;
};

#pragma pack(pop)

// The size equals 6340 cells of 31 bytes; a changed count or cell length shifts it and stops the
// build.
static_assert(sizeof(TResultOut4Rec) == 196540);
static_assert(offsetof(TResultOut4Rec, BuiKata) == 46500);
static_assert(offsetof(TResultOut4Rec, BuiReBar) == 93000);
static_assert(offsetof(TResultOut4Rec, BuiWeld) == 139500);
static_assert(offsetof(TResultOut4Rec, BuiEarth) == 166005);
static_assert(offsetof(TResultOut4Rec, GrandEarth) == 170655);
static_assert(offsetof(TResultOut4Rec, ItemCon) == 170965);
static_assert(offsetof(TResultOut4Rec, ItemKata) == 174065);
static_assert(offsetof(TResultOut4Rec, ItemReBarQty) == 177165);
static_assert(offsetof(TResultOut4Rec, ItemReBarKg) == 180265);
static_assert(offsetof(TResultOut4Rec, ItemReBarT) == 183365);
static_assert(offsetof(TResultOut4Rec, ItemReBarLossT) == 186465);
static_assert(offsetof(TResultOut4Rec, ItemReBarLossKg) == 189565);
static_assert(offsetof(TResultOut4Rec, ItemWeld) == 192665);
static_assert(offsetof(TResultOut4Rec, KindCon) == 194432);
static_assert(offsetof(TResultOut4Rec, KindKata) == 194897);
static_assert(offsetof(TResultOut4Rec, KindReBar) == 195362);
static_assert(offsetof(TResultOut4Rec, KindWeld) == 195827);
static_assert(offsetof(TResultOut4Rec, GrandCon) == 196292);
static_assert(offsetof(TResultOut4Rec, GrandWeld) == 196509);

}  // namespace vorn
