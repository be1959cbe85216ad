#pragma once
// The input initial values: bar table, formwork kinds, web-bar rule and joint
// flags (TRangeMaxRec, "RangeMaxNew2.vrn"), the bar grades (BarKikaku,
// "ReinBarTypeNew2.vrn") and the sub-base items (TRangeBelowRec,
// "RangeBelowItem.vrn"). Each is stored whole as one block.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TRangeMaxRec {
  ShortString<4> BarNames[101];      // bar row 0 ... 100; row 0 is "no bar"
  std::uint8_t reserved505[3];
  float BarWeights[101];             // kg/m per bar row
  ShortString<8> KataNames[101];     // formwork kinds 1 ... 100 at index 0 ... 99; slot 101 unused
  std::uint8_t reserved1821[3];
  float BlindingThickness[5];        // older layout: blinding thickness per position
  float ListExtra[6];
  float Mm[3];                       // web-bar rule: lower depth bound of rows 1 ... 3
  float Mx[2];                       // upper depth bound of rows 1, 2
  std::int32_t KeiH[4];              // bar row of the web bars, rows 1 ... 4
  std::int32_t HonH[4];              // number of web bars, rows 1 ... 4
  std::int32_t HabaD;                // bar row of the tie bars
  std::int32_t HabaH;                // tie-bar pitch
  std::uint8_t Jot[14];              // automatic joints of list-added bars
  std::uint8_t reserved1942[2];
};

// One bar grade per bar row 1 ... 100, stored at Items[row - 1]. The index
// operator takes the bar row, as every caller names it.
struct TBarKikakuTable {
  ShortString<10> Items[100];

  ShortString<10>& operator[](int row) { return Items[row - 1]; }
  const ShortString<10>& operator[](int row) const { return Items[row - 1]; }
};

// One position row of the sub-base items: item numbers and thicknesses of
// entries 1 ... 10 (index 0 ... 9).
struct TRangeBelowPart {
  std::int32_t Items[10];
  float Thickness[10];
};

struct TRangeBelowRec {
  ShortString<10> Names[10];         // items 1 ... 10 at index 0 ... 9
  std::int32_t Units[10];            // 2 = m2, 3 = m3
  TRangeBelowPart Parts[15];         // positions 1 ... 15 at index 0 ... 14
};

#pragma pack(pop)

static_assert(sizeof(TRangeMaxRec) == 1944);
static_assert(offsetof(TRangeMaxRec, BarNames) == 0);
static_assert(offsetof(TRangeMaxRec, BarWeights) == 508);
static_assert(offsetof(TRangeMaxRec, KataNames) == 912);
static_assert(offsetof(TRangeMaxRec, BlindingThickness) == 1824);
static_assert(offsetof(TRangeMaxRec, ListExtra) == 1844);
static_assert(offsetof(TRangeMaxRec, Mm) == 1868);
static_assert(offsetof(TRangeMaxRec, Mx) == 1880);
static_assert(offsetof(TRangeMaxRec, KeiH) == 1888);
static_assert(offsetof(TRangeMaxRec, HonH) == 1904);
static_assert(offsetof(TRangeMaxRec, HabaD) == 1920);
static_assert(offsetof(TRangeMaxRec, HabaH) == 1924);
static_assert(offsetof(TRangeMaxRec, Jot) == 1928);

static_assert(sizeof(TBarKikakuTable) == 1100);

static_assert(sizeof(TRangeBelowPart) == 80);
static_assert(sizeof(TRangeBelowRec) == 1350);
static_assert(offsetof(TRangeBelowRec, Names) == 0);
static_assert(offsetof(TRangeBelowRec, Units) == 110);
static_assert(offsetof(TRangeBelowRec, Parts) == 150);

}  // namespace vorn
